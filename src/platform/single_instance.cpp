// The single-instance guard as an flock on a file in the runtime folder.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace k36::platform {

namespace {

std::string absoluteEnvironmentFolder(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::string();
  return value;
}

// Creating the file fails where it belongs to another user in a sticky folder
// such as /tmp; opening the existing one is then still enough to lock it.
UniqueFd openLockFile(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644));
  if (!fd.valid()) fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return fd;
}

int lockExclusively(int fd) {
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

std::string runtimeFolder() {
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    std::string folder = absoluteEnvironmentFolder(name);
    if (!folder.empty()) return folder;
  }
  return "/tmp";
}

SingleInstanceLock::SingleInstanceLock(std::string folder)
    : m_path(std::move(folder) + "/" + kInstanceLockFileName) {}

SingleInstanceLock SingleInstanceLock::lockFileIn(std::string folder) {
  return SingleInstanceLock(std::move(folder));
}

bool SingleInstanceLock::acquire() {
  if (held()) return true;
  UniqueFd fd = openLockFile(m_path);
  if (!fd.valid()) return true;
  const int error = lockExclusively(fd.get());
  if (error == EWOULDBLOCK) return false;
  if (error == 0) m_guard = std::move(fd);
  return true;
}

}  // namespace k36::platform
