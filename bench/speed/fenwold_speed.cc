// fenwold_speed: one measured step in a fresh process, for scripts/bench-speed.
//
//   fenwold_speed read FILE      reads FILE's bytes into memory as the case
//                                loader does: one read into a buffer of the
//                                file's size, huge pages asked for
//   fenwold_speed open FILE      opens FILE as a case document in the built-in
//                                simulator
//   fenwold_speed run CMD ARG... runs CMD and waits for it
//
// read and open print the CPU milliseconds of the step alone (not the start
// or the end of the process); run prints the CPU milliseconds (user and
// system) of the whole child process, then its peak resident memory in KiB.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "sim/builtin_simulator.h"
#include "sim/failure.h"
#include "sim/large_memory.h"

namespace {

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string ReadBytes(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) throw fenwold::Failure(std::strerror(errno));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  fenwold::sim::AdviseHugePages(bytes.data(), bytes.capacity());
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n <= 0) throw fenwold::Failure("short read");
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return bytes;
}

int Run(char** argv) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp(argv[0], argv);
    std::perror(argv[0]);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return 1;
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  std::printf("%.3f %ld\n", ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "run" && argc > 2) return Run(argv + 2);
  if ((mode != "read" && mode != "open") || argc != 3) {
    std::fprintf(stderr, "usage: fenwold_speed read|open FILE, or fenwold_speed run CMD ARG...\n");
    return 2;
  }
  try {
    const double start = CpuMilliseconds();
    if (mode == "read") {
      const std::string bytes = ReadBytes(argv[2]);
      const double ms = CpuMilliseconds() - start;
      std::printf("%.3f %zu\n", ms, bytes.size());
    } else {
      // Held until the time is taken: freeing the case is not part of opening it.
      const auto opened = fenwold::sim::OpenCaseFile(argv[2]);
      const double ms = CpuMilliseconds() - start;
      std::printf("%.3f\n", ms);
    }
  } catch (const fenwold::Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
