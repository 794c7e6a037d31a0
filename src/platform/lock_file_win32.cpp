// The hidden, self-removing lock file beside a file, locked with LockFileEx.
#include "platform/lock_file_win32.h"

namespace k36::platform {
namespace {

// A holder that is just closing leaves the lock file pending deletion for a
// moment, and an open then fails; a few retries reach the next lock file.
constexpr int kOpenAttempts = 4;

std::wstring lockPath(const std::wstring& target) {
  const std::wstring folder = folderOf(target);
  return folder + L"." + target.substr(folder.size()) + L".lock";
}

HANDLE openLockFile(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

bool lockWhole(HANDLE file) {
  OVERLAPPED at{};
  return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &at) != 0;
}

}  // namespace

std::wstring folderOf(const std::wstring& path) {
  const auto separator = path.find_last_of(L"\\/");
  if (separator != std::wstring::npos) return path.substr(0, separator + 1);
  // "C:name" lies in the current folder of drive C.
  if (path.size() >= 2 && path[1] == L':') return path.substr(0, 2);
  return {};
}

LockBeside lockBeside(const std::wstring& target, UniqueHandle& lock) {
  const std::wstring path = lockPath(target);
  DWORD error = ERROR_ACCESS_DENIED;
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    UniqueHandle file(openLockFile(path));
    if (file.valid()) {
      if (!lockWhole(file.get())) return LockBeside::Busy;
      lock = std::move(file);
      return LockBeside::Locked;
    }
    error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED) break;
  }
  if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) return LockBeside::NoFolder;
  return LockBeside::Refused;
}

}  // namespace k36::platform
