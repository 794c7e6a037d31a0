// The single-instance guard as a named mutex in the user's session, or as a
// lock file held open without sharing where no mutex can be had.
#include <windows.h>

#include <utility>

#include "platform/single_instance.h"
#include "platform/win32_text.h"

namespace k36::platform {

std::string runtimeFolder() {
  return {};
}

SingleInstanceLock::SingleInstanceLock(std::string folder)
    : m_path(std::move(folder) + kInstanceGuardName) {}

SingleInstanceLock SingleInstanceLock::lockFileIn(std::string folder) {
  SingleInstanceLock lock({});
  lock.m_path = std::move(folder) + "\\" + kInstanceLockFileName;
  lock.m_lockFile = true;
  return lock;
}

// Whoever created the mutex holds the guard; anyone who finds it there
// (or is refused it because a more privileged copy made it) sees the other
// copy running. Only a mutex that could not be made at all leaves this guard
// unheld.
bool SingleInstanceLock::acquire() {
  if (held()) return true;
  if (m_lockFile) return acquireLockFile();
  const std::wstring name = widenUtf8(m_path);
  UniqueHandle mutex(::CreateMutexW(nullptr, FALSE, name.c_str()));
  const DWORD error = ::GetLastError();
  if (mutex.valid() && error == ERROR_ALREADY_EXISTS) return false;
  if (!mutex.valid()) return error != ERROR_ACCESS_DENIED;
  m_guard = std::move(mutex);
  return true;
}

// An open without sharing fails for everyone else while it lasts, and ends
// with the holder's process, so a copy that dies leaves no stale guard.
bool SingleInstanceLock::acquireLockFile() {
  const std::wstring path = widenUtf8(m_path);
  UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return ::GetLastError() != ERROR_SHARING_VIOLATION;
  m_guard = std::move(file);
  return true;
}

}  // namespace k36::platform
