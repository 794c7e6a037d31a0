// The guard that keeps a second copy of the program from running beside the
// first: on Windows the named mutex "Marquetto K36 Vodex", elsewhere an
// exclusive lock on a file of that name only the running program holds.
#pragma once

#include <string>

#ifdef _WIN32
#include "platform/unique_handle.h"
#else
#include "platform/unique_fd.h"
#endif

namespace k36::platform {

inline constexpr const char* kInstanceGuardName = "Marquetto K36 Vodex";
// The name of the lock file, after the guard's name.
inline constexpr const char* kInstanceLockFileName = "Marquetto K36 Vodex.lock";

// Where the guard lives. Windows: "", the user's session, where a mutex
// name without a prefix lies. Elsewhere the folder of the lock file:
// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp. Only absolute values count: a
// relative one would change with the current folder, and two copies started
// from different folders would never meet.
std::string runtimeFolder();

// Windows: the mutex "<folder>Marquetto K36 Vodex". Elsewhere an flock on
// "<folder>/Marquetto K36 Vodex.lock". The system drops either when its
// holder's handle closes, so a program that dies never leaves a stale guard
// behind. Move-only; the destructor releases the guard.
class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string folder);
  // The lock file "<folder>/Marquetto K36 Vodex.lock" on every system, for a
  // guard where the system's own cannot be had. On Windows the file is held
  // open without sharing: another holder's open is refused.
  static SingleInstanceLock lockFileIn(std::string folder);

  // False only when another holder has the lock. When the mutex or the lock
  // file cannot be made at all, nothing shows another copy running, and
  // nothing keeps one out either: held() tells.
  bool acquire();
  // Whether this guard holds the mutex or lock.
  bool held() const { return m_guard.valid(); }
  // The mutex's name or the lock file's path.
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
#ifdef _WIN32
  bool acquireLockFile();

  UniqueHandle m_guard;
  bool m_lockFile = false;  // a lock file rather than the mutex
#else
  UniqueFd m_guard;
#endif
};

}  // namespace k36::platform
