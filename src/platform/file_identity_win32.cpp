// File identity by volume and file index, falling back to full paths compared
// without regard to case for files that do not exist yet.
#include <windows.h>

#include "platform/file_identity.h"
#include "platform/unique_handle.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

struct FileId {
  DWORD volume = 0;
  DWORD high = 0;
  DWORD low = 0;
};

// Opening with no access at all still reaches the file's identity, even of a
// file another program holds exclusively.
bool fileId(const std::wstring& path, FileId& id) {
  const UniqueHandle file(
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return false;
  id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return true;
}

bool fullPath(const std::wstring& path, std::wstring& full) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return false;
  full.assign(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return false;
  full.resize(length);
  return true;
}

}  // namespace

bool sameFile(const std::string& first, const std::string& second) {
  if (first == second) return true;
  const std::wstring a = widenUtf8(first);
  const std::wstring b = widenUtf8(second);
  if (a.empty() || b.empty()) return false;
  FileId idA;
  FileId idB;
  if (fileId(a, idA) && fileId(b, idB))
    return idA.volume == idB.volume && idA.high == idB.high && idA.low == idB.low;
  std::wstring fullA;
  std::wstring fullB;
  return fullPath(a, fullA) && fullPath(b, fullB) &&
         ::CompareStringOrdinal(fullA.c_str(), static_cast<int>(fullA.size()), fullB.c_str(),
                                static_cast<int>(fullB.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace k36::platform
