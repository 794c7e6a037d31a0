// The guard that keeps a second copy of the program from running beside the
// first: an exclusive lock on a file only the running program holds.
#pragma once

#include <string>

#include "platform/unique_fd.h"

namespace k36::platform {

// The name of the lock file, after the guard's name "Marquetto K36 Vodex".
inline constexpr const char* kInstanceLockFileName = "Marquetto K36 Vodex.lock";

// Where the lock file lies: $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp. Only
// absolute values count: a relative one would change with the current folder,
// and two copies started from different folders would never meet.
std::string runtimeFolder();

// An flock on "<folder>/Marquetto K36 Vodex.lock". The kernel drops it when
// the holder's descriptor closes, so a program that dies never leaves a
// stale guard behind. Move-only; the destructor releases the lock.
class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string folder);

  // False only when another holder has the lock. When the lock file cannot
  // be opened at all nothing shows another copy running, so the program may
  // start, unguarded: held() tells.
  bool acquire();
  bool held() const { return m_fd.valid(); }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
  UniqueFd m_fd;
};

}  // namespace k36::platform
