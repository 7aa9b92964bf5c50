#ifndef FENWOLD_TESTS_SUPPORT_ANONYMOUS_FILES_REFUSED_POSIX_H_
#define FENWOLD_TESTS_SUPPORT_ANONYMOUS_FILES_REFUSED_POSIX_H_

// A process in which the system makes no anonymous files, as on a file
// system without them: the way a test sees a file target stage its bytes in
// a named file, through what the program itself does there.

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

namespace fenwold::testing {

// From now on, in this process and the processes it starts, an openat that
// asks for an anonymous file (O_TMPFILE) fails with EOPNOTSUPP, as it does on
// a file system that has none; every other call is untouched. It cannot be
// undone: call it in a child process (child_process.h). False when the
// system refuses the filter.
inline bool RefuseAnonymousFiles() {
  constexpr unsigned kTmpFileBit = O_TMPFILE & ~O_DIRECTORY;
  // The low word of the flags, the third argument (a little-endian machine).
  constexpr unsigned kFlagsAt = offsetof(seccomp_data, args) + 2 * sizeof(__u64);
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsAt),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpFileBit, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_SUPPORT_ANONYMOUS_FILES_REFUSED_POSIX_H_
