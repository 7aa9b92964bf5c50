// The batch tool with other users' permissions, and with its standard error closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/cli/tool_run.h"
#include "tests/datafile/child_process.h"
#include "tests/test_paths.h"

namespace fenwold::cli {
namespace {

using ::testing::HasSubstr;

// An existing output file in a folder where the user may create no file is
// written all the same, as the user could write that file.
TEST_F(ConvertToolTest, SavesOverAFileInAFolderTheUserCannotWrite) {
  const std::string hsc = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::filesystem::path out_dir = folder / "locked";
  std::filesystem::create_directory(out_dir);
  const std::string out = (out_dir / "out.trn").string();
  std::ofstream(out) << "earlier";
  const testing::Unprivileged user = testing::UnprivilegedUser();
  if (!user.available) GTEST_SKIP() << user.why;
  ASSERT_EQ(::chown(out.c_str(), user.uid, user.gid), 0);
  std::filesystem::permissions(
      out_dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const int status = testing::InChildAs(user, [&] {
    if (::access(out_dir.c_str(), W_OK) == 0) return 77;
    return Tool({hsc, "-o", out}).status;
  });
  std::filesystem::permissions(out_dir, std::filesystem::perms::owner_all);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "the folder stays writable for " << user.why;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitSaved) << status;
  EXPECT_THAT(testing::ReadFile(out), HasSubstr("CSM_ColName = T-1\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_dir), {}), 1);
}

// The tool itself, with standard error a pipe that no one reads: its messages
// are lost, but it converts and its exit status says so.
TEST_F(ConvertToolTest, AClosedStandardErrorDoesNotStopTheTool) {
  const std::string path = testing::WriteCase(folder, "small.hsc", testing::SmallColumn());
  const std::string out = (folder / "out.trn").string();
  const int status = testing::InChild([&] {
    int ends[2];
    if (::pipe(ends) != 0) return 125;
    ::close(ends[0]);
    ::dup2(ends[1], 2);
    ::execl(testing::ConvertToolPath(), "fenwold-convert", path.c_str(), "-o", out.c_str(),
            nullptr);
    return 127;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitSaved) << status;
  EXPECT_THAT(testing::ReadFile(out), HasSubstr("CSM_ColName = T-1\r\n"));
}

}  // namespace
}  // namespace fenwold::cli
