// The user's application data folder from the shell and the running
// program's own folder from its module.
#include <shlobj.h>
#include <windows.h>

#include "platform/user_folders.h"
#include "platform/win32_text.h"

namespace k36::platform {
namespace {

using Folder = std::optional<std::string>;

// The roaming application data folder, which follows the user from machine
// to machine, as the user's own settings and imprints should.
Folder roamingAppData() {
  PWSTR path = nullptr;
  const HRESULT found = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
  std::string folder = SUCCEEDED(found) && path != nullptr ? narrowUtf8(path) : std::string();
  ::CoTaskMemFree(path);
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder.empty() ? Folder() : Folder(folder);
}

Folder moduleFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return std::nullopt;
  const std::string folder = narrowUtf8(std::wstring_view(path).substr(0, separator + 1));
  return folder.empty() ? Folder() : Folder(folder);
}

}  // namespace

Folder SystemUserFolders::appDataFolder() {
  return roamingAppData();
}

Folder SystemUserFolders::configFolder() {
  return roamingAppData();
}

Folder SystemUserFolders::programFolder() {
  return moduleFolder();
}

}  // namespace k36::platform
