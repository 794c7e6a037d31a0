// Scratch files and promise checks for the fuzz targets.
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace k36::fuzz {
namespace {

// Prefers /dev/shm when it is a directory; the error_code overload turns a failed check into a
// plain false instead of an exception, so the system temporary directory is used then.
std::string scratchParent() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path().string();
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = scratchParent() + "/k36-fuzz-XXXXXX";
  // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so pattern holds the
  // real path afterwards; without a folder no target can run, hence the abort.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("k36 fuzz: scratch folder");
    std::abort();
  }
  m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

void writeScratchFile(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool written = fd >= 0;
  // write may accept fewer bytes than asked, so the loop drops the written prefix and retries; a
  // zero or negative result ends it with written false.
  while (written && !content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    written = n > 0;
    if (written) content.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fd >= 0) ::close(fd);
  require(written, "the scratch file can be written");
}

void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "k36 fuzz: broken promise: %s\n", promise);
  std::abort();
}

}  // namespace k36::fuzz
