#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/file_target.h"
#include "sim/failure.h"
#include "tests/datafile/child_process.h"
#include "tests/datafile/scratch_folder.h"
#include "tests/support/anonymous_files_refused_posix.h"

namespace fenwold {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class FileTarget : public testing::ScratchFolderTest {
 protected:
  std::string Put(const std::string& name, const std::string& contents) const {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  static void WriteAll(const std::string& path, const std::string& contents,
                       const std::string& keep = {}) {
    FilePrintTarget target(path, keep);
    PrintLine(target, {TextItem(contents, Separator::kJoin)});
    target.Close();
  }
};

// Anything but a regular file is refused before anything is created, and
// stays as it was. (The case being converted is refused by every name in
// file_target_everywhere_test.cc.)
TEST_F(FileTarget, RefusesEverythingButARegularFile) {
  const std::string regular = Put("column.trn", "earlier");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.trn").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("fifo.trn", (dir_ + "/to-fifo.trn").c_str()), 0);
  const std::string cases[] = {dir_ + "/fifo.trn", dir_ + "/to-fifo.trn", "/dev/null"};
  const std::vector<std::string> before = Listing();
  for (const std::string& path : cases) {
    try {
      WriteAll(path, "new contents");
      ADD_FAILURE() << path << ": not refused";
    } catch (const Failure& f) {
      EXPECT_THAT(f.what(), HasSubstr("cannot write " + path + ": it is not a regular file"))
          << path;
    }
    EXPECT_EQ(Listing(), before) << path;
  }
  EXPECT_TRUE(fs::is_fifo(dir_ + "/fifo.trn"));
  EXPECT_NO_THROW(RefuseSpecialFile(regular));
  EXPECT_THROW(RefuseSpecialFile("/dev/full"), Failure);
}

// A conversion stopped by a signal during its write leaves the earlier file
// intact and nothing else, however the new contents were staged (in an
// anonymous file, or in a named one where the system makes no anonymous
// files); the signal still ends the program.
TEST_F(FileTarget, AKilledWriteLeavesNothingBehind) {
  const std::string path = Put("column.trn", "earlier");
  for (const bool anonymous_refused : {false, true}) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      const int status = testing::InChild([&] {
        if (anonymous_refused && !testing::RefuseAnonymousFiles()) return 2;
        FilePrintTarget target(path);
        PrintLine(target, {TextItem(std::string(100000, 'x'), Separator::kLineEnd)});
        target.Flush();
        // A named staging file is there to be removed: the earlier file and it.
        if (anonymous_refused && Listing().size() != 2) return 3;
        ::raise(signal);
        return 0;  // not reached when the signal ends the child
      });
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
          << "anonymous files refused: " << anonymous_refused << ", signal " << signal
          << ", status " << status;
      EXPECT_EQ(Listing(), std::vector<std::string>{"column.trn"}) << "signal " << signal;
      EXPECT_EQ(Read(path), "earlier");
    }
  }
}

// An output path as long as the system accepts, with a short file name: the
// staging file's longer name still fits, since it is named within the folder.
TEST_F(FileTarget, AnyPathTheSystemAcceptsIsWritten) {
  constexpr std::size_t kLongest = PATH_MAX - 2;  // 4,094 characters on Linux
  const std::string file = "/c.trn";
  std::string folder = dir_;
  while (kLongest - folder.size() - file.size() - 1 > 255) {
    folder += "/" + std::string(250, 'd');
    ASSERT_TRUE(fs::create_directory(folder)) << folder.size();
  }
  folder += "/" + std::string(kLongest - folder.size() - file.size() - 1, 'e');
  ASSERT_TRUE(fs::create_directory(folder));
  const std::string path = folder + file;
  ASSERT_EQ(path.size(), kLongest);
  // In this process, and in a child where the system makes no anonymous files
  // (so the staging file is named): the child's exit code says what failed.
  const auto created_then_replaced = [&] {
    for (const char* contents : {"first", "second"}) {
      FilePrintTarget target(path);
      PrintLine(target, {TextItem(contents, Separator::kJoin)});
      target.Close();
      std::ifstream in(path, std::ios::binary);
      if (std::string(std::istreambuf_iterator<char>(in), {}) != contents) return 1;
    }
    return 0;
  };
  EXPECT_EQ(created_then_replaced(), 0);
  const int status = testing::InChild([&] {
    if (!testing::RefuseAnonymousFiles()) return 2;
    try {
      return created_then_replaced();
    } catch (const Failure&) {
      return 3;
    }
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The ending signals are the program's own again once the file is written.
TEST_F(FileTarget, SignalsAreGivenBackAfterTheWrite) {
  auto* const previous = ::signal(SIGHUP, SIG_IGN);
  WriteAll(dir_ + "/a.trn", "a");
  EXPECT_EQ(::signal(SIGHUP, previous), SIG_IGN);
  WriteAll(dir_ + "/b.trn", "b");
  struct sigaction now {};
  ::sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// A folder where no file may be created: an existing writable file is
// written in place; a failure half-way says that it is now incomplete.
TEST_F(FileTarget, WritesInPlaceWhenTheFolderAllowsNoNewFile) {
  const std::string path = Put("column.trn", std::string(50000, 'o'));
  const std::string other = Put("other.trn", std::string(50000, 'o'));
  const testing::Unprivileged user = testing::UnprivilegedUser();
  if (!user.available) GTEST_SKIP() << user.why;
  ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0);
  ASSERT_EQ(::chown(other.c_str(), user.uid, user.gid), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);

  const int written = testing::InChildAs(user, [&] {
    if (::access(dir_.c_str(), W_OK) == 0) return 77;  // the folder is writable after all
    WriteAll(path, "new contents");
    return 0;
  });
  if (WEXITSTATUS(written) == 77) GTEST_SKIP() << "the folder stays writable for " << user.why;
  EXPECT_EQ(written, 0);
  EXPECT_EQ(Read(path), "new contents");

  const int failed = testing::InChildAs(user, [&] {
    struct rlimit limited = {1000, 1000};
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    try {
      WriteAll(other, std::string(5000, 'n'));
    } catch (const Failure& f) {
      const std::string reason = f.what();
      return reason.find("written in place and is now incomplete") != std::string::npos ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(failed, 0) << "1: no failure, 2: the message does not say the file is incomplete";
  EXPECT_EQ(Listing(), (std::vector<std::string>{"column.trn", "other.trn"}));
}

}  // namespace
}  // namespace fenwold
