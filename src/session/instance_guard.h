// The guard against a second copy of the program for one run of the window:
// the system's own guard, else a lock file beside the working copy.
#pragma once

#include <optional>
#include <string>

#include "platform/single_instance.h"

namespace k36 {

enum class GuardOutcome {
  Held,       // this run holds a guard: it may write the working copy
  OtherCopy,  // another copy of the program holds it: this one must end
  None,       // no guard could be had: the run must not write the working copy
};

// Two copies meet at the runtime folder's guard; where that cannot be made
// (a missing or unwritable runtime folder, no mutex) they meet at the lock
// file in the working copy's folder, which every copy using that working
// copy can reach.
class InstanceGuard {
 public:
  InstanceGuard(std::string runtimeFolder, std::string workingCopyPath);

  GuardOutcome acquire();
  void release() { m_lock.reset(); }

 private:
  GuardOutcome tryLock(platform::SingleInstanceLock lock);

  std::string m_runtimeFolder;
  std::string m_copyPath;
  std::optional<platform::SingleInstanceLock> m_lock;
};

}  // namespace k36
