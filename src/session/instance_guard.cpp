// Taking the guard against a second copy, with its fall-back.
#include "session/instance_guard.h"

#include <utility>

#include "platform/file_access.h"
#include "storage/save_load.h"

namespace k36 {
namespace {

// The folder of the working copy, "" for the root; the current folder for a
// bare name.
std::string folderOf(const std::string& path) {
  std::size_t end = path.size();
  while (end > 0 && !platform::isPathSeparator(path[end - 1])) --end;
  return end == 0 ? "." : path.substr(0, end - 1);
}

}  // namespace

InstanceGuard::InstanceGuard(std::string runtimeFolder, std::string workingCopyPath)
    : m_runtimeFolder(std::move(runtimeFolder)), m_copyPath(std::move(workingCopyPath)) {}

GuardOutcome InstanceGuard::acquire() {
  if (m_lock) return GuardOutcome::Held;
  const GuardOutcome outcome = tryLock(platform::SingleInstanceLock(m_runtimeFolder));
  if (outcome != GuardOutcome::None) return outcome;
  // On a first run the guard comes before the working copy and its folders.
  SaveLoad::createFolders(m_copyPath);
  return tryLock(platform::SingleInstanceLock::lockFileIn(folderOf(m_copyPath)));
}

GuardOutcome InstanceGuard::tryLock(platform::SingleInstanceLock lock) {
  if (!lock.acquire()) return GuardOutcome::OtherCopy;
  if (!lock.held()) return GuardOutcome::None;
  m_lock.emplace(std::move(lock));
  return GuardOutcome::Held;
}

}  // namespace k36
