// The temporary file through which every rewrite reaches its target.
#include "platform/temp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/locked_open.h"

namespace k36::platform {
namespace {

// Keeps ".<name>.tmp-XXXXXX" within the 255 bytes a file name may have.
constexpr std::size_t kMaxNameInTempName = 200;
constexpr mode_t kAssumedUmask = 022;

std::string tempPattern(const std::string& target) {
  const std::string folder = folderPart(target);
  const std::string name = target.substr(folder.size(), kMaxNameInTempName);
  return folder + "." + name + ".tmp-XXXXXX";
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

TempFile::TempFile(const std::string& target) : m_target(target), m_path(tempPattern(target)) {
  m_fd = UniqueFd(::mkostemp(m_path.data(), O_CLOEXEC));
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

}  // namespace k36::platform
