// The temporary file through which every rewrite reaches its target.
#include "platform/temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/file_access.h"
#include "platform/locked_open.h"

namespace k36::platform {
namespace {

// Keeps ".<name>.tmp-XXXXXX" within the 255 bytes a file name may have.
constexpr std::size_t kMaxNameInTempName = 200;
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr mode_t kAssumedUmask = 022;
// A remover may take a new file for a stale one in the moment before its
// creator holds it; the creator then starts again with another name.
constexpr int kCreateAttempts = 4;

// ".<name>.tmp-", which the six random characters of mkostemp follow.
std::string tempNamePrefix(const std::string& target) {
  const std::string folder = folderPart(target);
  return "." + target.substr(folder.size(), kMaxNameInTempName) + ".tmp-";
}

bool isRandomPart(std::string_view text) {
  if (text.size() != kRandomPart.size()) return false;
  for (const char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether path still names the file open at fd: a remover may have unlinked it.
bool stillNames(const std::string& path, int fd) {
  struct stat named {};
  struct stat open {};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && sameFile(named, open);
}

// Creates the file from the pattern and holds it; an invalid fd on failure.
UniqueFd createHeld(std::string& path) {
  UniqueFd fd(::mkostemp(path.data(), O_CLOEXEC));
  if (!fd.valid()) return fd;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && stillNames(path, fd.get())) return fd;
  // Taken by a remover: unlinked already, or about to be.
  fd.reset();
  return fd;
}

// Removes the file at path when it is a stale temporary file: a regular
// file (never a link) that nobody holds, still the one the path names.
bool removeIfLeft(const std::string& path) {
  struct stat info {};
  // Looked at before it is opened: opening a device or a FIFO may act or wait.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const UniqueFd fd(
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNames(path, fd.get()))
    return false;
  return ::unlink(path.c_str()) == 0;
}

// Read from /proc because umask() can only be read by changing it, which
// would race with any other thread creating a file meanwhile.
mode_t processUmask() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "Umask:") {
      std::string octal;
      status >> octal;
      return static_cast<mode_t>(std::strtoul(octal.c_str(), nullptr, 8));
    }
  }
  return kAssumedUmask;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without this the rename may reach the disk after a power cut undoes it; a
// failure here cannot undo the rename either, so it is not reported.
void syncFolder(const std::string& target) {
  const std::string folder = folderPart(target);
  const UniqueFd fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

TempFile::TempFile(const std::string& target) : m_target(target) {
  const std::string pattern =
      folderPart(target) + tempNamePrefix(target) + std::string(kRandomPart);
  for (int attempt = 0; attempt < kCreateAttempts && !m_fd.valid(); ++attempt) {
    m_path = pattern;
    m_fd = createHeld(m_path);
  }
  if (!m_fd.valid()) m_path.clear();  // nothing of ours to remove
}

TempFile::~TempFile() {
  m_fd.reset();
  if (!m_committed && !m_path.empty()) ::unlink(m_path.c_str());
}

bool TempFile::write(std::string_view content) {
  return writeAll(m_fd.get(), content);
}

bool TempFile::takeAttributesOf(const struct stat& original) {
  // Keeps a file that root rewrites owned by its user.
  if (::fchown(m_fd.get(), original.st_uid, original.st_gid) != 0) {
    // Only root may give a file away; anyone else owns the rewrite, as they
    // would own a file they create.
  }
  return ::fchmod(m_fd.get(), original.st_mode & 07777) == 0;
}

bool TempFile::takeNewFileMode() {
  return ::fchmod(m_fd.get(), 0666 & ~processUmask()) == 0;
}

bool TempFile::commit() {
  if (::fsync(m_fd.get()) != 0) return false;
  if (::rename(m_path.c_str(), m_target.c_str()) != 0) return false;
  m_committed = true;
  syncFolder(m_target);
  return true;
}

// Each file is judged on its own lock: a rewrite of a target that does not
// exist yet holds no lock on the target.
int removeLeftTempFiles(const std::string& path) {
  std::string resolved;
  if (!resolveLinks(path, resolved)) return 0;
  const std::string folder = folderPart(resolved);
  const std::string prefix = tempNamePrefix(resolved);
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(
      ::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
  if (!listing) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        isRandomPart(name.substr(prefix.size())) && removeIfLeft(folder + std::string(name)))
      ++removed;
  }
  return removed;
}

}  // namespace k36::platform
