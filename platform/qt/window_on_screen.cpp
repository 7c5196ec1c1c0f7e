#include "platform/qt/window_on_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vb {

namespace {

// Passes a wheel turn over a control that does not have the focus to the
// scroll area's bar, so that a turn that scrolls the window picks nothing
// from a list or a spin box that passes under the pointer. A control with
// the focus takes the turn itself.
class WheelScrollsWindow : public QObject {
 public:
  explicit WheelScrollsWindow(QScrollArea* scroll) : QObject(scroll), bar_(scroll->verticalScrollBar()) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Wheel || control == nullptr || control->hasFocus()) return false;
    QCoreApplication::sendEvent(bar_, event);
    event->accept();
    return true;
  }

 private:
  QScrollBar* bar_;
};

// Moves what `holder` shows into a scroll area that fills it, at the size it
// has. The controls keep their layout or places, their names and their order
// (the order in which they are drawn and found, and the tab order), and the
// focus stays where it was. Contents in a layout keep their width, and may
// be as short as their layout lets them.
QScrollArea* ScrollContents(QWidget* holder) {
  QList<QWidget*> controls;
  for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) controls.append(child);
  }
  const QPointer<QWidget> focused = holder->focusWidget();
  auto* scroll = new QScrollArea(holder);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  auto* contents = new QWidget(scroll->viewport());
  if (holder->layout() != nullptr) {
    contents->setMinimumWidth(holder->width());
    contents->setLayout(holder->layout());
  } else {
    contents->setMinimumSize(holder->size());
  }
  for (QWidget* control : controls) {
    if (control->parentWidget() != contents) control->setParent(contents);
    control->raise();
  }
  // A control that takes the focus from the wheel would take the turns meant
  // for the window: the wheel scrolls the window over it until it is given
  // the focus by the keyboard or a click.
  auto* wheel = new WheelScrollsWindow(scroll);
  for (QWidget* control : contents->findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::WheelFocus || control->window() != holder->window()) continue;
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(wheel);
  }
  scroll->setWidget(contents);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  scroll->show();
  if (focused != nullptr) focused->setFocus();
  return scroll;
}

// Gives `window` `size`, less than its least size if need be; a side that
// could not be resized still cannot.
void Resize(QWidget* window, QSize size) {
  if (window->minimumWidth() == window->maximumWidth()) {
    window->setFixedWidth(size.width());
  } else {
    window->setMinimumWidth(std::min(window->minimumWidth(), size.width()));
  }
  if (window->minimumHeight() == window->maximumHeight()) {
    window->setFixedHeight(size.height());
  } else {
    window->setMinimumHeight(std::min(window->minimumHeight(), size.height()));
  }
  window->resize(size);
}

// The least height the scroll area gives `contents`: for a layout whose
// height depends on its width, the height it asks for at their least width.
int LeastHeight(const QWidget* contents) {
  const int least = std::max(contents->minimumHeight(), contents->minimumSizeHint().height());
  if (!contents->hasHeightForWidth()) return least;
  return std::max(least, contents->heightForWidth(contents->minimumWidth()));
}

QMargins FrameMargins(const QWidget* window) {
  return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

}  // namespace

void WindowOnScreen::Fit() {
  // A window the user made as large as the screen is the window manager's.
  if ((window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) return;
  margins_ = FrameMargins(window_);
  const QRect available = window_->screen()->availableGeometry();
  const QSize room = available.size().shrunkBy(margins_);
  if (scroll_ == nullptr) {
    if (window_->width() <= room.width() && window_->height() <= room.height()) return;
    needed_ = window_->size();
    auto* main_window = qobject_cast<QMainWindow*>(window_);
    QWidget* holder = main_window != nullptr ? main_window->centralWidget() : window_;
    beside_ = needed_.height() - holder->height();
    scroll_ = ScrollContents(holder);
  }
  // A scroll bar takes its room beside the contents, where there is room,
  // when even their least height does not fit.
  const int least = beside_ + LeastHeight(scroll_->widget());
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  QSize size = needed_.boundedTo(room);
  if (least > room.height()) size.setWidth(std::min(needed_.width() + bar, room.width()));
  if (size.width() < needed_.width()) size.setHeight(std::min(needed_.height() + bar, room.height()));
  Resize(window_, size);
  const QSize frame = size.grownBy(margins_);
  window_->move(std::clamp(window_->x(), available.left(), available.left() + available.width() - frame.width()),
                std::clamp(window_->y(), available.top(), available.top() + available.height() - frame.height()));
}

void WindowOnScreen::FrameMayHaveChanged() {
  if (window_->isVisible() && FrameMargins(window_) != margins_) Fit();
}

}  // namespace vb
