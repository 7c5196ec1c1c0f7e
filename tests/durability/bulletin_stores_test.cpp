// The bulletin tools' stores on the disk: a store replaced whole is synced
// before its rename and its folder after, an append is synced inside its
// put-back, approvals reach the disk before the submissions are emptied, and
// every record saved in place is synced; no store is emptied through a
// name that another account planted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "common/bulletin_record_file.h"
#include "common/bulletin_startup.h"
#include "common/news_record.h"
#include "news/news_editor.h"
#include "news/news_page.h"
#include "platform/temporary_names.h"
#include "platform/text.h"
#include "platform/vb_error.h"
#include "tasks/task_browser.h"
#include "tasks/task_csv.h"
#include "tasks/task_page.h"
#include "tasks/task_password.h"
#include "tasks/task_record.h"
#include "tasks/task_store.h"
#include "tests/durability/file_call_log.h"
#include "tests/news/news_fixture.h"
#include "tests/support/error_of.h"
#include "tests/support/no_file_override.h"
#include "tests/support/recording_opener.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_drives.h"
#include "tests/tasks/task_folder.h"

using news_test::kToolFolder;
using news_test::NewsSite;
using news_test::Records;
using testing_support::FileCallLog;
using testing_support::ReadFile;
using testing_support::ReplaceFault;
using testing_support::SyncFault;
namespace fs = std::filesystem;

namespace {

// The news tool started on `site`; its boxes are recorded there.
struct StartedNewsTool {
  explicit StartedNewsTool(NewsSite& site) {
    site.WriteIni();
    editor.Start();
    site.messages.clear();
  }
  news::NewsEditor editor{kToolFolder};
};

// What the news tool told last before it ended; "" when it did not end.
std::string EndingBox(NewsSite& site, const std::function<void()>& action) {
  try {
    action();
  } catch (const vb::EndProgram&) {
    return site.Texts().empty() ? "(no box)" : site.Texts().back();
  }
  return "";
}

// Runs the manager's export of the task store in `folder`.
template <tasks::TaskSelection selection>
void Export(const std::string& folder) {
  common::BulletinRecordFile store;
  store.Open(folder + "ovtask.dat", tasks::kTaskRecordLength);
  tasks::ExportTasks(folder, store, selection, "09/12/26");
}

TEST(BulletinStores, ReplacedFilesAreSyncedBeforeAndAfterTheirRename) {
  struct Case {
    const char* name;
    void (*replace)(const std::string& folder);
    const char* target;
  } cases[] = {
      {"compaction",
       [](const std::string& folder) {
         common::BulletinRecordFile store;
         store.Open(folder + "ovnews.dat", common::kNewsRecordLength);
         common::CompactRecordFile(store, folder, "ovnews");
       },
       "ovnews.dat"},
      {"export of all tasks", Export<tasks::TaskSelection::kAll>, "ovalltasks.csv"},
      {"export of the complete tasks", Export<tasks::TaskSelection::kCompleteTasks>, "ovcomptasks.csv"},
      {"export of the open tasks", Export<tasks::TaskSelection::kIncompleteTasks>, "ovincomptasks.csv"},
  };
  for (const Case& c : cases) {
    testing_support::TempDrives drives("D");
    const fs::path folder = drives.drive('D') / "f";
    testing_support::WriteFile(folder / "ovnews.dat", Records("1D", "AB"));
    testing_support::WriteFile(folder / "ovtask.dat", tasks_test::StoreOfStatuses("01D"));
    if (!fs::exists(folder / c.target)) testing_support::WriteFile(folder / c.target, "old");
    testing_support::RecordingOpener opener(drives.root());
    FileCallLog log;
    c.replace("D:\\f\\");
    EXPECT_EQ(ReplaceFault(log.Calls(), (folder / c.target).string()), "") << c.name;
  }
}

// A sync that fails after an append puts the store back as it was, and
// syncs it, so that the task submitted again, or the item approved again, is
// stored once; an approval stopped later is finished by the next start.
TEST(BulletinStores, AFailingSyncPutsTheAppendBack) {
  const std::string tasks_before = tasks_test::StoreOfStatuses("01");
  {
    tasks_test::TaskFolder tools;
    tools.Write("ovtask.dat", tasks_before);
    FileCallLog log;
    log.FailSyncOf(tools.file("ovtask.dat").string(), EIO, true);
    EXPECT_EQ(testing_support::ErrorOf([&] {
                tasks::AppendTaskRecord(tools.folder(), {"Printer", "Jams", "Jo", "09/12/26", "10.0.0.9",
                                                         "Hall", "Printer"});
              }),
              57);
    EXPECT_EQ(tools.Read("ovtask.dat"), tasks_before) << "task submission";
    EXPECT_EQ(SyncFault(log.Calls(), testing_support::LoggedPath(tools.file("ovtask.dat")), log.Calls().size()), "");
  }
  // A stopped approval, and what else is left before the next start: a note
  // proves what it finishes, or nothing is changed.
  constexpr size_t L = common::kNewsRecordLength;
  const std::string stored = Records("1111", "ABCD");  // 4,408 bytes
  const std::string waiting = Records("00", "EF");
  const auto sum = [](const std::string& records, size_t k) { return vb::Fnv1a64Hex(records.substr(k * L, L)); };
  using Left = std::function<void(NewsSite&)>;
  const auto note = [](const std::string& text) -> Left {
    return [text](NewsSite& s) { testing_support::WriteFile(s.Tool("ovnews.apr"), text + "\r\n"); };
  };
  const struct {
    const char* fails;  // the sync, or the write, of this file of the news folder; none: no approval
    bool write;
    Left left;
    bool appended;        // the store keeps the item E after A to D
    const char* changes;  // the file the next start changes; every other stays byte for byte
    bool after_processed = false;  // E waits after a processed submission, the last in the file
  } approvals[] = {
      {"ovnews.dat", false, nullptr, false, ""},
      {"ovnews.dat", true, nullptr, false, ""},
      {"submit/ovnewssub.dat", true, nullptr, true, "submit/ovnewssub.dat"},
      {"submit/ovnewssub.dat", true, nullptr, true, "submit/ovnewssub.dat", true},
      {"submit/ovnewssub.dat", true, [](NewsSite& s) { s.WriteSubmissions(Records("0", "G")); }, true, ""},
      {"submit/ovnewssub.dat", true, [](NewsSite& s) { fs::resize_file(s.Tool("ovnews.dat"), 5 * L - 1); }, false,
       "ovnews.dat"},  // the append cut short by its last byte
      {nullptr, false, note("1 4308"), false, ""},
      {nullptr, false, note("1 3306"), false, ""},
      {nullptr, false, note("1 0"), false, ""},
      {nullptr, false, note("2 3800"), false, ""},
      {nullptr, false, note("1 4308 " + sum(stored, 3) + " " + sum(waiting, 0)), false, ""},
      {nullptr, false, note("1 0 " + sum(stored, 0) + " " + sum(waiting, 0)), false, ""},
      {nullptr, false, note("0 3306 " + sum(stored, 3) + " " + sum(waiting, 0)), false, ""},
      {nullptr, false, note("2 3800 " + sum(waiting, 0) + " " + sum(waiting, 1)), false, ""},
      {nullptr, false, [](NewsSite& s) { fs::create_directory_symlink("submit", s.Tool("ovnews.apr")); }, false,
       ""},  // a link to a folder stops no start, and goes
      {nullptr, false,
       [&](NewsSite& s) {  // a note that a file there would prove: item D approved for E
         testing_support::WriteFile(s.Tool("note.txt"), "1 3306 " + sum(stored, 3) + " " + sum(waiting, 0) + "\r\n");
         fs::create_symlink("note.txt", s.Tool("ovnews.apr"));
       },
       false, ""},
      {nullptr, false,
       [&](NewsSite& s) {
         s.WriteSubmissions(common::DeletedItemRecord() + Records("0", "F"));
         note("1 3306 " + sum(stored, 3) + " " + vb::Fnv1a64Hex(common::DeletedItemRecord()))(s);
       },
       false, ""},
  };
  for (const auto& c : approvals) {
    SCOPED_TRACE(&c - approvals);
    NewsSite site;
    site.WriteIni();
    site.WriteStore(stored);
    site.WriteSubmissions(c.after_processed ? common::ProcessedSubmissionRecord() + Records("0", "E") : waiting);
    std::string stopped;  // the note a stopped approval left
    if (c.fails) {
      StartedNewsTool tool(site);
      FileCallLog log;
      if (c.write) log.FailWriteOf(site.Tool(c.fails).string(), EIO);
      if (!c.write) log.FailSyncOf(site.Tool(c.fails).string(), EIO, true);
      EXPECT_EQ(EndingBox(site, [&] { tool.editor.ApproveItem({"E", "Body of E", "Jo E", true}); }),
                "Error Code: 57 detected.");
      const std::string store = testing_support::LoggedPath(site.Tool("ovnews.dat"));
      if (!c.write) {
        EXPECT_EQ(SyncFault(log.Calls(), store, log.Calls().size()), "") << "the put-back is synced";
      }
      stopped = ReadFile(site.Tool("ovnews.apr"));
    }
    if (c.left) c.left(site);
    const std::string submissions = ReadFile(site.Submit("ovnewssub.dat"));
    {
      FileCallLog log;
      StartedNewsTool again(site);
      if (*c.changes) {
        EXPECT_EQ(SyncFault(log.Calls(), testing_support::LoggedPath(site.Tool(c.changes)), log.Calls().size()), "");
      }
    }
    const std::string store_after = stored + (c.appended ? Records("1", "E") : "");
    const std::string submissions_after = std::string(c.changes) == "submit/ovnewssub.dat"
                                              ? std::string(submissions).replace(c.after_processed ? L : 0, L,
                                                                                 common::ProcessedSubmissionRecord())
                                              : submissions;
    for (int start = 1; start <= (c.fails ? 2 : 1); ++start) {  // a second finish of one note changes nothing
      if (start == 2) {
        testing_support::WriteFile(site.Tool("ovnews.apr"), stopped);
        StartedNewsTool once_more(site);
      }
      EXPECT_EQ(ReadFile(site.Tool("ovnews.dat")), store_after);
      EXPECT_EQ(ReadFile(site.Submit("ovnewssub.dat")), submissions_after);
      EXPECT_FALSE(fs::exists(site.Tool("ovnews.apr")));
    }
  }
}

// The same item submitted twice is approved twice.
TEST(BulletinStores, ApprovalsAreSyncedBeforeTheSubmissionsAreEmptied) {
  NewsSite site;
  site.WriteSubmissions(Records("00", "AB") + Records("0", "B"));
  StartedNewsTool tool(site);
  FileCallLog log;
  tool.editor.ApproveItem({"A", "Body of A", "Jo A", true});
  tool.editor.ApproveItem({"B", "Body of B", "Jo B", true});
  tool.editor.ApproveItem({"B", "Body of B", "Jo B", true});
  EXPECT_FALSE(fs::exists(site.Tool("ovnews.apr")));
  const auto calls = log.Calls();
  const size_t emptied = testing_support::PositionOf(calls, "truncate", testing_support::LoggedPath(
                                                                            site.Submit("ovnewssub.dat").string()));
  ASSERT_LT(emptied, calls.size());
  EXPECT_EQ(SyncFault(calls, testing_support::LoggedPath(site.Tool("ovnews.dat").string()), emptied), "");
  EXPECT_EQ(NewsSite::Summary(site.Store()), "1A 1B 1B");
}

// Each record written in place is synced once written, and a sync that fails
// is told as the failed save it is.
TEST(BulletinStores, RecordsSavedInPlaceAreSynced) {
  struct Saved {
    std::string store;  // the file saved into
    std::string told;   // what a failing sync makes the tool tell
  };
  // Runs one save; with `failing`, every sync of the store fails.
  using Save = std::function<Saved(FileCallLog& log, bool failing)>;
  auto manager = [](void (*save)(tasks::TaskBrowser&)) -> Save {
    return [save](FileCallLog& log, bool failing) {
      tasks_test::TaskFolder tools;
      tools.Write("ovtask.dat", tasks_test::StoreOfStatuses("00"));
      common::BulletinRecordFile store;
      store.Open(tools.folder() + "ovtask.dat", tasks::kTaskRecordLength);
      tasks::TaskBrowser browser(store, common::ScanLiveRecords(store));
      browser.ShowCurrentTask();
      const std::string path = tools.file("ovtask.dat").string();
      if (failing) log.FailSyncOf(path, EIO);
      const int error = testing_support::ErrorOf([&] { save(browser); });
      return Saved{path, error ? "error " + std::to_string(error) : ""};
    };
  };
  auto news_tool = [](const char* submissions, const char* file, void (*save)(news::NewsEditor&)) -> Save {
    return [=](FileCallLog& log, bool failing) {
      NewsSite site;
      site.WriteStore(Records("11", "AB"));
      if (*submissions) site.WriteSubmissions(Records(submissions, "CD"));
      StartedNewsTool tool(site);
      const std::string path = site.Tool(file).string();
      if (failing) log.FailSyncOf(path, EIO);
      return Saved{path, EndingBox(site, [&] { save(tool.editor); })};
    };
  };
  const struct Case {
    const char* name;
    Save save;
    const char* told;
  } cases[] = {
      {"manager's save of the shown task",
       manager([](tasks::TaskBrowser& b) { b.SaveCurrentTask({true, "Edited", "Body", "Jo", "09/12/26", "10.0.0.9", "Hall",
                                                             "Printer", 1}); }),
       "error 57"},
      {"manager's delete", manager([](tasks::TaskBrowser& b) { b.DeleteShownTask(); }), "error 57"},
      {"news item saved on a move", news_tool("", "ovnews.dat", [](news::NewsEditor& e) {
         e.ShowOlder({"Edited", "Body", "Jo", true});
       }),
       "Error Code: 57 detected."},
      {"news item deleted", news_tool("", "ovnews.dat", [](news::NewsEditor& e) { e.DeleteItem(); }),
       "Error Code: 57 detected."},
      {"submission marked approved", news_tool("00", "submit/ovnewssub.dat", [](news::NewsEditor& e) {
         e.ApproveItem({"C", "Body of C", "Jo C", true});
       }),
       "Error Code: 57 detected."},
      {"submission deleted", news_tool("00", "submit/ovnewssub.dat", [](news::NewsEditor& e) { e.DeleteItem(); }),
       "Error Code: 57 detected."},
  };
  for (const Case& c : cases) {
    {
      FileCallLog log;
      const Saved saved = c.save(log, false);
      EXPECT_EQ(saved.told, "") << c.name;
      const auto calls = log.Calls();
      EXPECT_EQ(SyncFault(calls, testing_support::LoggedPath(saved.store), calls.size()), "") << c.name;
    }
    FileCallLog log;
    EXPECT_EQ(c.save(log, true).told, c.told) << c.name;
  }
}

// A hard link to the store, a symbolic link to it or a FIFO, planted under a
// name that a tool writes, leaves the store as it was, and the tool starts
// and publishes; another manager's leftover "ovtaskpw.tmp" (here one this
// account may not write) stops no save and is removed, and one that cannot
// be removed (a folder) is left alone; the new file of a killed replacement
// is swept by the next.
TEST(BulletinStores, NoStoreIsEmptiedThroughANamePlantedBesideIt) {
  enum Planted { kLink, kLeftover, kFolder, kSymlink, kFifo, kKilled };
  // A tool's step in its folder, with the store open as the tool holds it.
  using Tool = std::function<void(const std::string& folder, common::BulletinRecordFile& store)>;
  const Tool write_test = [](const std::string& folder, common::BulletinRecordFile&) {
    common::CheckFolderWriteAccess(common::kTaskSubmitterTool, folder);
  };
  const Tool save_password = [](const std::string& folder, common::BulletinRecordFile&) {
    tasks::WriteTaskPassword(folder, "pw");
  };
  const Tool start_and_publish_tasks = [](const std::string& folder, common::BulletinRecordFile& store) {
    common::RestoreCompactedStore(folder, "ovtask");
    tasks::UpdateTaskPage(folder, store);
  };
  const Tool start_and_publish_news = [](const std::string& folder, common::BulletinRecordFile& store) {
    common::RestoreCompactedStore(folder, "ovnews");
    news::CreateNewsPage(store, folder);
  };
  vb::TemporaryWriter killed = vb::ThisWriter();
  killed.pid = 99999999;  // above any process number the kernel gives
  const struct {
    const char* name;
    Planted planted;
    const char* store;
    Tool tool;
    const char* box;  // the title of the tool's last box, "" for none
  } cases[] = {
      {"test.tmp", kLink, "ovtask.dat", write_test, ""},
      {"test.tmp", kSymlink, "ovtask.dat", write_test, ""},
      {"test.tmp", kFifo, "ovtask.dat", write_test, ""},
      {"ovtask.new", kLink, "ovtask.dat", start_and_publish_tasks, "Success"},
      {"ovtask.new", kFifo, "ovtask.dat", start_and_publish_tasks, "Success"},
      {"ovnews.new", kLink, "ovnews.dat", start_and_publish_news, "Success"},
      {"ovnews.new", kSymlink, "ovnews.dat", start_and_publish_news, "Success"},
      {"ovtask.dat", kKilled, "ovtask.dat", start_and_publish_tasks, "Success"},
      {"ovtaskpw.tmp", kLink, "ovtask.dat", save_password, ""},
      {"ovtaskpw.tmp", kLeftover, "ovtask.dat", save_password, ""},
      {"ovtaskpw.tmp", kFolder, "ovtask.dat", save_password, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.planted));
    tasks_test::TaskFolder tools;
    const bool news = std::string(c.store) == "ovnews.dat";
    const std::string store = news ? Records("10", "AB") : tasks_test::StoreOfStatuses("01");
    tools.Write(c.store, store);
    const fs::path planted =
        tools.file(c.planted == kKilled ? vb::TemporaryNamePrefix(c.name, killed) + "Ab12Cd" : c.name);
    if (c.planted == kLink) fs::create_hard_link(tools.file(c.store), planted);
    if (c.planted == kSymlink) fs::create_symlink(tools.file(c.store), planted);
    if (c.planted == kFifo) ::mkfifo(planted.c_str(), 0666);
    if (c.planted == kKilled) tools.Write(planted.filename(), "half a copy");
    if (c.planted == kLeftover) tools.Write(c.name, "half a password");
    if (c.planted == kLeftover) fs::permissions(tools.file(c.name), fs::perms::owner_read);
    if (c.planted == kFolder) fs::create_directories(tools.file(c.name) / "x");
    testing_support::ScriptedMessages messages;
    testing_support::NoFileOverride as_staff;
    common::BulletinRecordFile held;
    held.Open(tools.folder() + c.store, news ? common::kNewsRecordLength : tasks::kTaskRecordLength);
    try {
      c.tool(tools.folder(), held);
    } catch (const vb::EndProgram&) {
    }
    EXPECT_EQ(messages.shown().empty() ? "" : messages.shown().back().title, c.box);
    EXPECT_TRUE(tools.Read(c.store) == store) << "the store changed";
    if (std::string(c.name) == "ovtaskpw.tmp") {
      EXPECT_EQ(tools.Read("ovtaskpw.dat"), tasks::PasswordFileImage("pw"));
      EXPECT_EQ(fs::exists(tools.file(c.name)), c.planted == kFolder);
    }
    if (c.planted == kKilled) {
      EXPECT_FALSE(fs::exists(planted));
    }
  }
}

}  // namespace
