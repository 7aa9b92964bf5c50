// fenwold-convert --record: the recording converts as the case did, with the
// same file, messages and exit status; it never replaces the case or the
// column data file, and a recording that cannot be written is said.

#include "cli/record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/tool_run.h"
#include "tests/convert/case_files.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Makes `folder` the working folder for as long as it lives.
class WorkingFolder {
 public:
  // Members are initialised before the body runs, so before_ holds the old working folder by the
  // time current_path is changed.
  explicit WorkingFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // Restoring here puts the old working folder back even when the test body returns early, so
  // relative names in later tests resolve as before.
  ~WorkingFolder() { std::filesystem::current_path(before_); }
  // Copying is deleted because a copy would restore the folder a second time, possibly after
  // another WorkingFolder had changed it.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path before_;
};

class RecordTest : public ::testing::Test {
 protected:
  // Every file a test writes or reads is placed in this folder.
  std::filesystem::path folder = testing::TestFolder();
  // The full name of `name` in the test's folder, as the string form the tool takes as an
  // argument.
  std::string Path(const char* name) const { return (folder / name).string(); }
};

TEST_F(RecordTest, TheRecordingConvertsWithTheSameFileMessagesAndStatus) {
  // Member "StreamPressure" of the first stream is replaced by a {"$fail": ...} object, and the
  // table below expects kExitIncomplete for it.
  Json incomplete = testing::SmallColumn();
  incomplete["/Flowsheet/Streams/0/StreamPressure"_json_pointer] = {{"$fail", "no pressure"}};
  Json invalid = testing::SmallColumn();
  // A CaseValid of 0 is expected to end the conversion with kExitEnded.
  invalid["CaseValid"] = 0;
  Json two = testing::SmallColumn();
  // A copy of the first operation, renamed T-2 and appended, gives the case two columns: without
  // -c the tool stops with kExitUsage, and with "-c T-2" it saves.
  Json t2 = two["/Flowsheet/Operations/0"_json_pointer];
  t2["name"] = "T-2";
  two["/Flowsheet/Operations"_json_pointer].push_back(t2);
  const struct {
    const char* label;
    Json doc;
    std::vector<std::string> extra;
    int status;
  } cases[] = {
      {"saved", testing::SmallColumn(), {}, kExitSaved},
      {"incomplete", incomplete, {}, kExitIncomplete},
      {"not valid", invalid, {}, kExitEnded},
      {"no column chosen", two, {}, kExitUsage},
      {"column chosen", two, {"-c", "T-2"}, kExitSaved},
  };
  // Each case converts twice, first the case while recording it and then the recording in place of
  // the case, with the same extra arguments, so status, messages and file can be compared.
  for (const auto& c : cases) {
    std::vector<std::string> first = {testing::WriteCase(folder, "case.hsc", c.doc), "-o",
                                      Path("first.trn"), "--record", Path("recorded.json")};
    std::vector<std::string> second = {Path("recorded.json"), "-o", Path("second.trn")};
    first.insert(first.end(), c.extra.begin(), c.extra.end());
    second.insert(second.end(), c.extra.begin(), c.extra.end());
    // Both outputs are removed first so that a file left by the previous case cannot be mistaken
    // for this one's.
    std::filesystem::remove(Path("first.trn"));
    std::filesystem::remove(Path("second.trn"));
    const ToolRun recorded = Tool(first);
    const ToolRun replayed = Tool(second);
    EXPECT_EQ(recorded.status, c.status) << c.label << "\n" << recorded.err;
    EXPECT_EQ(replayed.status, recorded.status) << c.label;
    EXPECT_EQ(replayed.err, recorded.err) << c.label;
    EXPECT_TRUE(testing::ReadFile(folder / "first.trn") == testing::ReadFile(folder / "second.trn"))
        << c.label;
  }
}

TEST_F(RecordTest, NeverReplacesTheCaseOrTheColumnDataFile) {
  const std::string case_path = testing::WriteCase(folder, "case.hsc", testing::SmallColumn());
  const std::string before = testing::ReadFile(case_path);
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* err;
  };
  // Each of these must stop with kExitUsage and leave the case file as it was.
  std::vector<Case> cases = {
      {"the case itself", {case_path, "--record", case_path}, "would replace the case file"},
      {"the case by another name",
       {case_path, "--record", (folder / "." / "case.hsc").string()},
       "the case file"},
      {"the output",
       {case_path, "-o", Path("out.trn"), "--record", Path("out.trn")},
       "would replace the column data file"},
      {"the output once .TRN is added",
       {case_path, "-o", Path("result"), "--record", Path("result.TRN")},
       "the column data file"},
      {"with --list, which converts nothing",
       {case_path, "--list", "--record", Path("listed.json")},
       "excludes"},
  };
  // Names relative to the working folder, for a column data file that does
  // not exist yet: both lead to the same new file.
  cases.push_back({"relative names of an output not there yet",
                   {case_path, "-o", "new.trn", "--record", "new.trn"},
                   "would replace the column data file"});
  // The relative "./new.trn" reaches the same file as the full name only because the working
  // folder is set below before any run.
  cases.push_back({"a relative name against the full one",
                   {case_path, "-o", Path("new.trn"), "--record", "./new.trn"},
                   "would replace the column data file"});
  // Windows lets only privileged users make links; elsewhere this always works.
  std::error_code no_link;
  // The error_code form reports a failure instead of throwing; if no link could be made, the link
  // cases are left out.
  std::filesystem::create_symlink(case_path, folder / "link.json", no_link);
  if (!no_link) {
    cases.push_back(
        {"a link to the case", {case_path, "--record", Path("link.json")}, "the case file"});
    // Links to files that do not exist yet: writing through them creates the
    // file they point to.
    std::filesystem::create_symlink("new.trn", folder / "r.json");
    cases.push_back({"the recording a dangling link to the output",
                     {case_path, "-o", "new.trn", "--record", "r.json"},
                     "would replace the column data file"});
    std::filesystem::create_symlink("later.json", folder / "via.trn");
    cases.push_back({"the output a dangling link to the recording",
                     {case_path, "-o", "via.trn", "--record", "later.json"},
                     "would replace the column data file"});
  }
  // Set after the cases are built and before any run, so every relative argument resolves in the
  // test's folder.
  const WorkingFolder in_folder(folder);
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.label;
    EXPECT_THAT(run.err, HasSubstr(c.err)) << c.label;
    EXPECT_TRUE(testing::ReadFile(case_path) == before) << c.label;
  }
  // None of these files may exist: none was created directly, through a link, or by --list.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.trn"));
  EXPECT_FALSE(std::filesystem::exists(folder / "new.trn"));
  EXPECT_FALSE(std::filesystem::exists(folder / "later.json"));
  EXPECT_FALSE(std::filesystem::exists(folder / "listed.json"));
}

TEST_F(RecordTest, SaysWhenNothingCouldBeRecordedOrWritten) {
  // The case file does not exist, so there is nothing to record and no recording file may appear.
  const ToolRun unopened = Tool({Path("missing.hsc"), "--record", Path("recorded.json")});
  EXPECT_EQ(unopened.status, kExitEnded);
  EXPECT_THAT(unopened.err, HasSubstr("No recording was written: the simulator opened no case.\n"));
  EXPECT_FALSE(std::filesystem::exists(folder / "recorded.json"));

  const std::string case_path = testing::WriteCase(folder, "case.hsc", testing::SmallColumn());
  // The conversion still saves its file, but the recording's folder does not exist, so the status
  // is kExitNotRecorded rather than kExitSaved.
  const ToolRun unwritable =
      Tool({case_path, "--record", (folder / "no such folder" / "recorded.json").string()});
  EXPECT_EQ(unwritable.status, kExitNotRecorded);
  EXPECT_THAT(unwritable.err, HasSubstr("File saved."));
  EXPECT_THAT(unwritable.err, HasSubstr("The recording was not written: cannot write "));
}

TEST_F(RecordTest, SaysWhereTheRecordingMayAnswerOtherwise) {
  // The column operation cannot be taken as one: the document fails that
  // with its own reason, which names another place.
  Json doc = testing::SmallColumn();
  // Setting $is of the column operation to ["stream"] makes "As columnOperation" fail; the
  // recording is still written, with a message naming where it may answer otherwise.
  doc["/Flowsheet/Operations/0/$is"_json_pointer] = Json::array({"stream"});
  const ToolRun run = Tool({testing::WriteCase(folder, "case.hsc", doc), "-o", Path("out.trn"),
                            "--record", Path("recorded.json")});
  EXPECT_THAT(run.err, HasSubstr("The recording may answer otherwise than the simulator did:\n"
                                 "  at \"/Flowsheet/"));
  EXPECT_THAT(run.err, HasSubstr("/0\": As columnOperation failed"));
  EXPECT_TRUE(std::filesystem::exists(folder / "recorded.json"));
}

}  // namespace
}  // namespace fenwold::cli
