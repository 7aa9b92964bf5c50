// Case documents that are no regular file: refused before anything is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"

namespace fenwold {
namespace {

// A named pipe made in a folder of this process and the device /dev/zero are each handed to
// OpenCaseFile. Each must throw a Failure that quotes the path and says it is not a regular file;
// getting past the open counts as an error.
TEST(OpenCaseFileSpecial, AFifoOrADeviceFailsNamingThePath) {
  // The process id in the folder name keeps concurrent runs of this test apart.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("fenwold-special-case-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "fifo.hsc").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    try {
      sim::OpenCaseFile(path);
      ADD_FAILURE() << path << ": opened";
    } catch (const Failure& f) {
      const std::string reason = f.what();
      EXPECT_NE(reason.find("\"" + path + "\": cannot be read: it is not a regular file"),
                std::string::npos)
          << reason;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fenwold
