// Whole-file reads under a lock and atomic whole-file rewrites.
#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/locked_open.h"
#include "platform/temp_file.h"

namespace k36::platform {
namespace {

// Any one of the owner, group or other write bits is enough.
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr std::size_t kReadChunk = 4096;

bool hasWriteBit(const struct stat& info) {
  return (info.st_mode & kAnyWriteBit) != 0;
}

// Reads at most limit bytes, in 4096-byte chunks. Reaching the limit or end of file both return
// true, so content may be cut short without that being reported as a failure. Reads interrupted by
// a signal are retried.
bool readAll(int fd, std::string& content, std::size_t limit) {
  content.clear();
  char buffer[kReadChunk];
  while (content.size() < limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit - content.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Opens the target of a rewrite under the lock. A rename needs only the
// folder's permission; opening for writing and asking for a write bit keeps
// a file that the user may not, or chose not to, write from being replaced.
LockedOpen lockForRewrite(const std::string& target, int accessFlags, UniqueFd& lock,
                          struct stat& info) {
  const LockedOpen opened = openLocked(target, accessFlags, lock, info);
  // A missing target passes through as Missing, so replaceFile can still create it.
  if (opened == LockedOpen::Opened && !hasWriteBit(info)) return LockedOpen::Failed;
  return opened;
}

// original is the file being replaced, or nullptr when the target is new.
bool writeReplacement(const std::string& target, std::string_view content,
                      const struct stat* original) {
  TempFile temp(target);
  if (!temp.isOpen() || !temp.write(content)) return false;
  // A replaced file's attributes are carried over to the temp file before the commit, so the new
  // file keeps them; a new file gets the new-file mode instead.
  const bool attributes = original ? temp.takeAttributesOf(*original) : temp.takeNewFileMode();
  return attributes && temp.commit();
}

bool folderAcceptsFiles(const std::string& path) {
  std::string target;
  // Links are resolved first, so the folder checked is the one that holds the real target.
  if (!resolveLinks(path, target)) return false;
  const std::string folder = folderPart(target);
  // An empty folder part means the current directory. W_OK and X_OK are both needed to add
  // entries, and AT_EACCESS checks them with the effective IDs.
  return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

ReadResult readFile(const std::string& path, std::string& content, std::size_t limit) {
  UniqueFd fd;
  struct stat info {};
  switch (openLocked(path, O_RDONLY, fd, info)) {
    case LockedOpen::Opened:
      return readAll(fd.get(), content, limit) ? ReadResult::Ok : ReadResult::Failed;
    case LockedOpen::Missing:
      return ReadResult::Missing;
    case LockedOpen::Failed:
      break;
  }
  return ReadResult::Failed;
}

bool replaceFile(const std::string& path, std::string_view content) {
  std::string target;
  // Resolving links first puts the temp file beside the real file, so the commit replaces that
  // file and not the link that named it.
  if (!resolveLinks(path, target)) return false;
  UniqueFd lock;
  struct stat info {};
  const LockedOpen opened = lockForRewrite(target, O_WRONLY, lock, info);
  if (opened == LockedOpen::Failed) return false;
  // Only Opened supplies the original's attributes; Missing passes nullptr and the file is written
  // as new.
  return writeReplacement(target, content, opened == LockedOpen::Opened ? &info : nullptr);
}

bool editFile(const std::string& path, const ContentEdit& edit) {
  std::string target;
  if (!resolveLinks(path, target)) return false;
  UniqueFd lock;
  struct stat info {};
  // editFile needs an existing file: Missing fails here, unlike in replaceFile.
  if (lockForRewrite(target, O_RDWR, lock, info) != LockedOpen::Opened) return false;
  std::string content;
  // Reads through the locked descriptor. A failed read or an edit that returns false stops before
  // anything is written.
  if (!readAll(lock.get(), content, kWholeFile) || !edit(content)) return false;
  return writeReplacement(target, content, &info);
}

bool isWritableFile(const std::string& path) {
  // O_NONBLOCK keeps the open from blocking on a FIFO, and S_ISREG then rejects anything that is
  // not a regular file.
  const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  return fd.valid() && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
         hasWriteBit(info) && folderAcceptsFiles(path);
}

// The result of mkdir is ignored, so an existing folder and a failure look alike; the umask still
// narrows the 0777 mode.
void createFolder(const std::string& path) {
  ::mkdir(path.c_str(), 0777);
}

}  // namespace k36::platform
