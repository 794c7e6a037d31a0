// Writing out and opening the help pages of a Windows language module.
#include "winui/help_files.h"

#include <shellapi.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/unique_handle.h"
#include "platform/win32_text.h"
#include "shared/resource_ids.h"
#include "winui/module_resources.h"

namespace k36::winui {
namespace {

// Spelled with forward slashes like the module's resource names; helpPagePath passes it through
// filePath, which gives "help\index.html".
const std::wstring kStartPage = L"help/index.html";

// Names come in capitals from the module, and paths the Windows way.
std::wstring filePath(std::wstring name) {
  // The name is lowered one character at a time and then its slashes are turned round, so
  // "HELP/INDEX.HTML" becomes "help\index.html".
  std::transform(name.begin(), name.end(), name.begin(), ::towlower);
  std::replace(name.begin(), name.end(), L'/', L'\\');
  return name;
}

// EnumResourceNamesW callback. names carries the address of the caller's vector. Integer
// identifiers are skipped because they have no name to write a file under. Returning TRUE keeps
// the enumeration going.
BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(name);
  return TRUE;
}

// The name is raised to capitals to match the module. The view points into the module's loaded
// resource, not into a copy. Any failure of find, load or lock gives nullopt.
std::optional<std::string_view> helpBytes(HMODULE module, const std::wstring& name) {
  std::wstring upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::towupper);
  HRSRC found = ::FindResourceW(module, upper.c_str(), kModuleHelpType);
  HGLOBAL loaded = found == nullptr ? nullptr : ::LoadResource(module, found);
  const void* bytes = loaded == nullptr ? nullptr : ::LockResource(loaded);
  if (bytes == nullptr) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), ::SizeofResource(module, found));
}

// True only when the file opens, is exactly bytes.size() long and has equal content. The size is
// checked first, so a file of another length is never read. Any failure counts as different.
bool holds(const std::wstring& path, std::string_view bytes) {
  platform::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file.valid() || !::GetFileSizeEx(file.get(), &size) ||
      size.QuadPart != static_cast<LONGLONG>(bytes.size()))
    return false;
  std::string content(bytes.size(), '\0');
  DWORD read = 0;
  return ::ReadFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &read,
                    nullptr) &&
         read == bytes.size() && content == bytes;
}

bool writeFile(const std::wstring& path, std::string_view bytes) {
  // An identical file is not opened for writing, so a second openHelp rewrites nothing. Otherwise
  // CREATE_ALWAYS truncates or creates the file.
  if (holds(path, bytes)) return true;
  platform::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file.valid() &&
         ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
         written == bytes.size();
}

// Creates folder and every folder above it that is missing.
bool makeFolders(const std::wstring& folder) {
  // The search starts at index 3 to pass over the drive root's backslash. It is called with a file
  // path, so the text after the last backslash is never made a folder: "C:\A\B\x.html" creates
  // "C:\A" and then "C:\A\B".
  for (std::size_t end = folder.find(L'\\', 3); end != std::wstring::npos;
       end = folder.find(L'\\', end + 1)) {
    const std::wstring part = folder.substr(0, end);
    if (!::CreateDirectoryW(part.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
  }
  return true;
}

}  // namespace

std::wstring helpFolder(const ResourceModule& module) {
  wchar_t temp[MAX_PATH + 1] = {};
  // The returned length excludes the terminating null, so folder holds just the path.
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
  std::wstring folder(temp, length);
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + L"K36 Vodex easy\\" + platform::widenUtf8(module.language().code) + L'\\';
}

bool writeHelpFiles(const ResourceModule& module, const std::wstring& folder) {
  std::vector<std::wstring> names;
  ::EnumResourceNamesW(module.handle(), kModuleHelpType, collectName,
                       reinterpret_cast<LONG_PTR>(&names));
  // A module without help pages fails here, so openHelp opens nothing.
  if (names.empty()) return false;
  for (const std::wstring& name : names) {
    const std::optional<std::string_view> bytes = helpBytes(module.handle(), name);
    const std::wstring path = folder + filePath(name);
    // The first failure stops the loop; files already written stay in place.
    if (!bytes || !makeFolders(path) || !writeFile(path, *bytes)) return false;
  }
  return true;
}

std::wstring helpPagePath(const ResourceModule& module, int context) {
  const std::wstring page = L"help/" + std::to_wstring(context) + L".html";
  // The lookup uses the resource's slash form. Context 10100 with its own page gives
  // "help\10100.html"; kHelpStart or a context with no page gives the start page.
  const bool own = context != kHelpStart && helpBytes(module.handle(), page);
  return filePath(own ? page : kStartPage);
}

bool openHelp(HWND owner, const ResourceModule& module, int context) {
  const std::wstring folder = helpFolder(module);
  // Every call writes the pages out again before opening one; unchanged files are skipped inside
  // writeFile.
  if (!writeHelpFiles(module, folder)) return false;
  const std::wstring page = folder + helpPagePath(module, context);
  // Success is any value above 32.
  return reinterpret_cast<INT_PTR>(
             ::ShellExecuteW(owner, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

}  // namespace k36::winui
