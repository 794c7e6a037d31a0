// A temporary file beside a target, which either replaces the target by rename
// or disappears again: an error or a crash never leaves the target shortened.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace k36::platform {

// Stale copies left by a crash are named ".<target name>.tmp-XXXXXX": hidden,
// and never carrying the target's extension, so no file dialog or later run
// takes one for data. While it lives, the file is held under an exclusive
// flock, which the kernel drops when the process dies: a file of that name
// that nobody holds was left by a crash.
class TempFile {
 public:
  // Creates and holds the file in the target's folder; check isOpen().
  explicit TempFile(const std::string& target);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool isOpen() const { return m_fd.valid(); }
  bool write(std::string_view content);
  // The owner (best effort) and permission bits of the file it replaces.
  bool takeAttributesOf(const struct stat& original);
  // The bits a newly created file gets: 0666 less the process's umask.
  bool takeNewFileMode();
  // Flushes the content to disk, renames it over the target and flushes the
  // folder, so the new name survives a power cut too.
  bool commit();

 private:
  std::string m_target;
  std::string m_path;
  UniqueFd m_fd;
  bool m_committed = false;
};

}  // namespace k36::platform
