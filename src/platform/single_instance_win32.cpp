// The single-instance guard as a named mutex in the user's session.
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

// Whoever created the mutex holds the guard; anyone who finds it there
// (or is refused it because a more privileged copy made it) sees the other
// copy running. Only a mutex that could not be made at all leaves the
// program unguarded.
bool SingleInstanceLock::acquire() {
  if (held()) return true;
  const std::wstring name = widenUtf8(m_path);
  UniqueHandle mutex(::CreateMutexW(nullptr, FALSE, name.c_str()));
  const DWORD error = ::GetLastError();
  if (mutex.valid() && error == ERROR_ALREADY_EXISTS) return false;
  if (!mutex.valid()) return error != ERROR_ACCESS_DENIED;
  m_guard = std::move(mutex);
  return true;
}

}  // namespace k36::platform
