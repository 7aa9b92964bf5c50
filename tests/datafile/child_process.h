#ifndef FENWOLD_TESTS_DATAFILE_CHILD_PROCESS_H_
#define FENWOLD_TESTS_DATAFILE_CHILD_PROCESS_H_

// Running a piece of a test in a child process: to see what a signal leaves
// behind, or to act as a user without the right to write a folder (the tests
// may run as root, for whom permissions do not hold).

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace fenwold::testing {

// A user for whom a folder's permissions hold: this one, or nobody for root.
struct Unprivileged {
  bool available = false;
  uid_t uid = 0;
  gid_t gid = 0;
  std::string why;  // who it is, or why there is none
};

inline Unprivileged UnprivilegedUser() {
  if (::geteuid() != 0) return {true, ::getuid(), ::getgid(), "this user"};
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return {false, 0, 0, "running as root, and there is no user nobody"};
  return {true, nobody->pw_uid, nobody->pw_gid, "nobody"};
}

// Runs `body` in a child process as `user` (when it is another user) and
// returns the child's wait status; the child's exit code is body's result.
inline int InChildAs(const Unprivileged& user, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (user.uid != ::geteuid() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
      ::_exit(126);
    ::_exit(body());
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  return status;
}

inline int InChild(const std::function<int()>& body) {
  return InChildAs({true, ::geteuid(), ::getegid(), "this user"}, body);
}

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_DATAFILE_CHILD_PROCESS_H_
