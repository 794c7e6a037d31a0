// Locked opening and link resolution for the whole-file operations.
#include "platform/locked_open.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace k36::platform {
namespace {

// A writer replaces the file by rename while it holds the lock, so between our
// open and our lock the path may come to name a new file; a few retries reach it.
constexpr int kOpenAttempts = 4;
// The kernel's own limit on links followed in one lookup.
constexpr int kMaxLinkHops = 40;

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool stillNamedBy(const std::string& path, const struct stat& info) {
  struct stat current {};
  return ::stat(path.c_str(), &current) == 0 && sameFile(current, info);
}

}  // namespace

LockedOpen openLocked(const std::string& path, int accessFlags, UniqueFd& fd, struct stat& info) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    // O_NONBLOCK keeps a FIFO planted at the path from hanging the open.
    UniqueFd candidate(::open(path.c_str(), accessFlags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!candidate.valid()) return errno == ENOENT ? LockedOpen::Missing : LockedOpen::Failed;
    if (::fstat(candidate.get(), &info) != 0 || !S_ISREG(info.st_mode)) return LockedOpen::Failed;
    if (::flock(candidate.get(), LOCK_EX | LOCK_NB) != 0) return LockedOpen::Failed;
    if (stillNamedBy(path, info)) {
      fd = std::move(candidate);
      return LockedOpen::Opened;
    }
  }
  return LockedOpen::Failed;
}

std::string folderPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool resolveLinks(const std::string& path, std::string& resolved) {
  std::string current = path;
  char target[PATH_MAX];
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length < 0) {
      // EINVAL: not a link; ENOENT: nothing there yet, the write creates it.
      if (errno != EINVAL && errno != ENOENT) return false;
      resolved = current;
      return true;
    }
    if (static_cast<std::size_t>(length) == sizeof target) return false;
    const std::string next(target, static_cast<std::size_t>(length));
    current = next.front() == '/' ? next : folderPart(current) + next;
  }
  return false;
}

}  // namespace k36::platform
