#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convert/scripted_ui.h"
#include "datafile/column_file.h"
#include "sim/failure.h"
#include "tests/datafile/sample_column.h"

namespace fenwold {
namespace {

namespace fs = std::filesystem;

// The writer asks the save dialog once, and nothing else of the user.
const std::vector<ScriptedUi::Event> kSaveDialogOnly = {{"save", "TARNO File (*.trn)|*.trn"}};

// A fresh folder, without a full stop in its path, removed afterwards.
class ColumnFileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/fenwold-datafile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes `column` to the file the user answers with; returns the status.
  Integer Write(const std::string& answer, const ColumnRecord& column) {
    ScriptedUi ui;  // answers the save dialog with `answer` (empty: cancel)
    ui.save_answers.push_back(answer);
    Integer status = 99;
    try {
      WriteColumnFile(testing::MakeSummary(), column, 1, "Distillation", ui, status);
    } catch (...) {
      last_status_ = status;
      throw;
    }
    // The writer asks the save dialog once, and nothing else of the user.
    EXPECT_EQ(ui.events, kSaveDialogOnly);
    return status;
  }

  static std::string Expected(const ColumnRecord& column) {
    MemoryPrintTarget target;
    WriteColumnSections(target, testing::MakeSummary(), column, 1, "Distillation");
    return target.contents();
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The names in the folder, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
  Integer last_status_ = 99;
};

TEST_F(ColumnFileWrite, CancelGivesMinusOneAndTouchesNothing) {
  ScriptedUi ui;  // no answer: the dialog is cancelled
  Integer status = 99;
  WriteColumnFile(testing::MakeSummary(), testing::MakeColumn(2, 2, 0, 1, 1), 1, "Distillation", ui,
                  status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(ui.events, kSaveDialogOnly);
  EXPECT_TRUE(Listing().empty());
}

TEST(ColumnFileName, TrnExtensionOnlyWithoutAnyFullStop) {
  const struct {
    const char* chosen;
    const char* used;
  } cases[] = {
      {"/home/user/out", "/home/user/out.TRN"},
      {"out", "out.TRN"},
      {"/home/user/out.trn", "/home/user/out.trn"},  // own extension kept
      {"/home/user/out.txt", "/home/user/out.txt"},
      {"/home/user.name/out", "/home/user.name/out"},  // full stop in a folder name
      {"/home/user/out.", "/home/user/out."},          // name ending in a full stop
      {"./out", "./out"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithTrnExtension(c.chosen), c.used) << c.chosen;
}

TEST_F(ColumnFileWrite, WritesTheSectionsUnderTheTrnName) {
  const ColumnRecord column = testing::MakeDepropaniser();
  EXPECT_EQ(Write(dir_ + "/out", column), 0);
  EXPECT_EQ(Listing(), std::vector<std::string>{"out.TRN"});
  EXPECT_EQ(Read(dir_ + "/out.TRN"), Expected(column));
}

TEST_F(ColumnFileWrite, ReplacesAnExistingFileAndKeepsItsPermissions) {
  const std::string path = dir_ + "/column.trn";
  std::ofstream(path) << std::string(100000, 'x');  // longer than the new file
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const ColumnRecord column = testing::MakeColumn(3, 2, 1, 1, 1);
  EXPECT_EQ(Write(path, column), 0);
  EXPECT_EQ(Read(path), Expected(column));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Listing(), std::vector<std::string>{"column.trn"});
}

TEST_F(ColumnFileWrite, ReplacesTheFileALinkPointsTo) {
  const std::string target = dir_ + "/real.trn", link = dir_ + "/link.trn";
  std::ofstream(target) << "old";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  const ColumnRecord column = testing::MakeColumn(1, 1, 0, 0, 0);
  EXPECT_EQ(Write(link, column), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), Expected(column));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"link.trn", "real.trn"}));

  // A link to a file that does not exist yet: the file is created, the link kept.
  const std::string dangling = dir_ + "/dangling.trn";
  ASSERT_EQ(::symlink("new.trn", dangling.c_str()), 0);
  EXPECT_EQ(Write(dangling, column), 0);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(dir_ + "/new.trn"), Expected(column));
}

TEST_F(ColumnFileWrite, AnyNameTheFolderCanHoldCanBeWritten) {
  const std::string path = dir_ + "/" + std::string(251, 'n') + ".trn";  // 255 bytes
  const ColumnRecord column = testing::MakeColumn(1, 1, 0, 0, 0);
  EXPECT_EQ(Write(path, column), 0);
  EXPECT_EQ(Read(path), Expected(column));
  EXPECT_EQ(Listing().size(), 1u);
}

// Every failure after a name was accepted: a Failure naming the path and the
// reason, status 0, the earlier file intact, no temporary file left.
TEST_F(ColumnFileWrite, FailuresLeaveTheEarlierFileIntact) {
  const std::string earlier = "earlier contents\r\n";
  ColumnRecord bad_feed = testing::MakeColumn(2, 2, 0, 1, 0);
  bad_feed.NumFeeds = 12;
  bad_feed.Feeds.Redim(12);
  bad_feed.Feeds.at(11).Kind = "MATERIAL";
  const ColumnRecord large = testing::MakeColumn(300, 101, 0, 0, 0);  // about 4 MB

  const struct {
    const char* name;
    std::string answer;
    const ColumnRecord* column;
    std::string message;
    long file_size_limit;  // > 0: the process may not write beyond it
  } cases[] = {
      {"material feed at position 11", dir_ + "/a.trn", &bad_feed,
       "cannot write " + dir_ + "/a.trn: subscript out of range: FeedStage(11)", 0},
      {"write fails: file size limit", dir_ + "/b.trn", &large,
       "cannot write " + dir_ + "/b.trn: File too large", 100000},
      {"folder does not exist", dir_ + "/missing/c.trn", &large,
       "cannot write " + dir_ + "/missing/c.trn: No such file or directory", 0},
      {"name of a folder", dir_ + "/folder.trn", &large,
       "cannot write " + dir_ + "/folder.trn: Is a directory", 0},
  };
  ASSERT_TRUE(fs::create_directory(dir_ + "/folder.trn"));
  for (const auto& c : cases) {
    if (!fs::is_directory(c.answer) && fs::exists(fs::path(c.answer).parent_path()))
      std::ofstream(c.answer, std::ios::binary) << earlier;
    const std::vector<std::string> before = Listing();
    struct rlimit saved;
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto* saved_handler = ::signal(SIGXFSZ, SIG_IGN);
    if (c.file_size_limit > 0) {
      struct rlimit limited = saved;
      limited.rlim_cur = static_cast<rlim_t>(c.file_size_limit);
      ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    try {
      Write(c.answer, *c.column);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()).substr(0, c.message.size()), c.message) << c.name;
      EXPECT_EQ(last_status_, 0) << c.name;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, saved_handler);
    EXPECT_EQ(Listing(), before) << c.name;  // no temporary file left
    if (fs::is_regular_file(c.answer)) {
      EXPECT_EQ(Read(c.answer), earlier) << c.name;
    }
  }
}

}  // namespace
}  // namespace fenwold
