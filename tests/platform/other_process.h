// Child processes that put a file operation in the situations root cannot be
// kept out of by permissions: a file locked by someone else, a full disk.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace k36::test {

// Another process holding the file under an exclusive flock until this object
// goes. The constructor returns once the lock is taken (or has failed).
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    m_child = ::fork();
    if (m_child == 0) {
      ::close(ready[0]);
      ::close(release[1]);  // else the child never sees the parent let go
      holdLock(path, ready[1], release[0]);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_release = release[1];
    char locked = 0;
    m_locked = ::read(ready[0], &locked, 1) == 1 && locked == 1;
    ::close(ready[0]);
  }
  ~LockHolder() {
    if (m_release >= 0) ::close(m_release);
    if (m_child > 0) ::waitpid(m_child, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool locked() const { return m_locked; }

 private:
  [[noreturn]] static void holdLock(const std::string& path, int ready, int release) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
    char ignored = 0;
    // The read returns when the parent closes its end of the pipe.
    if (::write(ready, &locked, 1) != 1 || ::read(release, &ignored, 1) < 0) ::_exit(2);
    ::_exit(0);
  }

  pid_t m_child = -1;
  int m_release = -1;
  bool m_locked = false;
};

// Runs operation in a child process whose files cannot grow beyond maxBytes,
// which to a writer looks like a full disk, even as root. Gives operation's
// result (0 to 255), or -1 when the child did not end normally.
inline int runWithFileSizeLimit(rlim_t maxBytes, const std::function<int()>& operation) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit limit{maxBytes, maxBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(255);
    ::_exit(operation());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace k36::test
