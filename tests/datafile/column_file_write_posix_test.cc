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

#include "datafile/column_file.h"
#include "sim/failure.h"
#include "tests/datafile/sample_column.h"
#include "tests/datafile/scratch_folder.h"
#include "tests/support/memory_print_target.h"
#include "tests/support/scripted_ui.h"

namespace fenwold {
namespace {

namespace fs = std::filesystem;

// The writer asks the save dialog once, and nothing else of the user.
const std::vector<ScriptedUi::Event> kSaveDialogOnly = {{"save", "TARNO File (*.trn)|*.trn"}};

class ColumnFileWrite : public testing::ScratchFolderTest {
 protected:
  // Writes `column` to the file the user answers with.
  static ColumnFileSave Write(const std::string& answer, const ColumnRecord& column) {
    ScriptedUi ui;  // answers the save dialog with `answer` (empty: cancel)
    ui.save_answers.push_back(answer);
    const ColumnFileSave save =
        WriteColumnFile(testing::MakeSummary(), column, 1, "Distillation", ui);
    // The writer asks the save dialog once, and nothing else of the user.
    EXPECT_EQ(ui.events, kSaveDialogOnly);
    return save;
  }

  // The sections as far as they can be written.
  static std::string Expected(const ColumnRecord& column) {
    MemoryPrintTarget target;
    try {
      WriteColumnSections(target, testing::MakeSummary(), column, 1, "Distillation");
    } catch (const Failure&) {
    }
    return target.contents();
  }
};

TEST_F(ColumnFileWrite, CancelSavesNothingAndTouchesNothing) {
  const ColumnFileSave save = Write("", testing::MakeColumn(2, 2, 0, 1, 1));
  EXPECT_FALSE(save.saved);
  EXPECT_EQ(save.path, "");
  EXPECT_EQ(save.cut_short, "");
  EXPECT_TRUE(Listing().empty());
}

TEST_F(ColumnFileWrite, ReplacesAnExistingFileAndKeepsItsPermissions) {
  const std::string path = dir_ + "/column.trn";
  std::ofstream(path) << std::string(100000, 'x');  // longer than the new file
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const ColumnRecord column = testing::MakeColumn(3, 2, 1, 1, 1);
  EXPECT_EQ(Write(path, column).path, path);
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
  EXPECT_EQ(Write(link, column).path, link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), Expected(column));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"link.trn", "real.trn"}));

  // A link to a file that does not exist yet: the file is created, the link kept.
  const std::string dangling = dir_ + "/dangling.trn";
  ASSERT_EQ(::symlink("new.trn", dangling.c_str()), 0);
  EXPECT_EQ(Write(dangling, column).path, dangling);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(dir_ + "/new.trn"), Expected(column));
}

TEST_F(ColumnFileWrite, AnyNameTheFolderCanHoldCanBeWritten) {
  const std::string path = dir_ + "/" + std::string(251, 'n') + ".trn";  // 255 bytes
  const ColumnRecord column = testing::MakeColumn(1, 1, 0, 0, 0);
  EXPECT_EQ(Write(path, column).path, path);
  EXPECT_EQ(Read(path), Expected(column));
  EXPECT_EQ(Listing().size(), 1u);
}

// A record beyond the file's tables: the file holds every line up to the
// first that cannot be written, is kept, and the writer says why in words.
TEST_F(ColumnFileWrite, ARecordBeyondTheTablesIsKeptUpToTheLimit) {
  ColumnRecord feed = testing::MakeColumn(2, 2, 0, 1, 1);
  feed.NumFeeds = 12;
  feed.Feeds.Redim(12);
  feed.Feeds.at(11).Kind = "MATERIAL";
  ColumnRecord product = testing::MakeColumn(2, 2, 0, 1, 1);
  product.NumProducts = 22;
  product.Products.Redim(22);
  product.Products.at(21).Kind = "MATERIAL";
  ColumnRecord pump_arounds = testing::MakeColumn(2, 2, 11, 1, 1);
  pump_arounds.NumPumpArounds = 12;
  ColumnRecord components = testing::MakeColumn(2, 101, 0, 1, 1);
  components.NumComponents = 102;
  ColumnRecord no_stages = testing::MakeColumn(0, 2, 0, 1, 1);
  no_stages.NumStages = 3;  // counted, but the table was never sized
  const struct {
    const char* name;
    const ColumnRecord& column;
    const char* why;
    const char* last_line;  // how the file ends
  } cases[] = {
      {"material feed at position 12", feed,
       "the feed at position 12 of the column is a material stream, and the file holds the "
       "stages of the first 11 feeds only.",
       "[### Feed Information]\r\nCSM_FeedName       =     1  , \r\n"},
      {"material product at position 22", product,
       "the product at position 22 of the column is a material stream, and the file holds the "
       "stages of the first 21 products only.",
       "[### Product Information]\r\nCSM_ProdName       =   1  , \r\n"},
      {"12 pump-arounds", pump_arounds,
       "the column has 12 pump-arounds, and the file holds 11 at most.",
       "CSM_P/AReturnLVEntropy =  11  ,    22  ,    32 \r\n"},
      {"102 components", components,
       "the column has 102 components, and the file holds 101 at most.",
       "CSM_CompName =  101 ,  Comp101\r\n"},
      {"stage table never sized", no_stages,
       "the stages of the column could not be read, so the file stops before them.",
       "CSM_HeatDuty =  2 ,   0 \r\n"},
  };
  for (const auto& c : cases) {
    const std::string path = dir_ + "/column.trn";
    std::ofstream(path) << "earlier";
    const ColumnFileSave save = Write(path, c.column);
    EXPECT_TRUE(save.saved) << c.name;
    EXPECT_EQ(save.path, path) << c.name;
    EXPECT_EQ(save.cut_short, c.why) << c.name;
    const std::string written = Read(path);
    EXPECT_EQ(written, Expected(c.column)) << c.name;
    EXPECT_TRUE(written.ends_with(c.last_line)) << c.name;
    EXPECT_EQ(written.find("[### Miscellaneous Information]"), std::string::npos) << c.name;
    EXPECT_EQ(Listing(), std::vector<std::string>{"column.trn"}) << c.name;
  }
}

// Every failure after a name was accepted: a Failure naming the path and the
// reason, the earlier file intact, no temporary file left. A name that is no
// regular file is refused as chosen, before ".TRN" could make another of it.
TEST_F(ColumnFileWrite, FailuresLeaveTheEarlierFileIntact) {
  const std::string earlier = "earlier contents\r\n";
  const ColumnRecord large = testing::MakeColumn(300, 101, 0, 0, 0);  // about 4 MB

  const struct {
    const char* name;
    std::string answer;
    const ColumnRecord* column;
    std::string message;
    long file_size_limit;  // > 0: the process may not write beyond it
  } cases[] = {
      {"write fails: file size limit", dir_ + "/b.trn", &large,
       "cannot write " + dir_ + "/b.trn: File too large", 100000},
      {"folder does not exist", dir_ + "/missing/c.trn", &large,
       "cannot write " + dir_ + "/missing/c.trn: No such file or directory", 0},
      {"name of a folder", dir_ + "/folder.trn", &large,
       "cannot write " + dir_ + "/folder.trn: Is a directory", 0},
      {"FIFO named without a full stop", dir_ + "/pipe", &large,
       "cannot write " + dir_ + "/pipe: it is not a regular file", 0},
  };
  ASSERT_TRUE(fs::create_directory(dir_ + "/folder.trn"));
  ASSERT_EQ(::mkfifo((dir_ + "/pipe").c_str(), 0600), 0);
  for (const auto& c : cases) {
    if (!fs::exists(c.answer) && fs::exists(fs::path(c.answer).parent_path()))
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
