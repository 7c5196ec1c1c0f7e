// Keeps a window, frame and title bar included, within the available area of
// its screen: where its contents need more room, they scroll inside it.
#pragma once

#include <QMargins>
#include <QSize>

class QScrollArea;
class QWidget;

namespace vb {

class WindowOnScreen {
 public:
  explicit WindowOnScreen(QWidget* window) : window_(window) {}

  // Called as the window is shown, once it has the size its contents ask
  // for. A window that fits stays as it is; one that does not takes as much
  // of the available area as it needs, with its contents in a scroll area,
  // and moves so that all of it shows. Contents in a layout may be as short
  // as their layout lets them, rather than scroll. There the wheel scrolls
  // the window over a control until the control has the focus.
  void Fit();

  // Called as the window moves or resizes: once the window manager has
  // framed it, it fits again with the frame it now has.
  void FrameMayHaveChanged();

 private:
  QWidget* window_;
  QScrollArea* scroll_ = nullptr;
  QSize needed_;      // the size the contents asked for
  int beside_ = 0;    // the window's height beside its contents (a menu bar)
  QMargins margins_;  // the frame it last fitted with
};

}  // namespace vb
