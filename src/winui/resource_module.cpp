// Loading a Windows language module and answering for its texts and pictures.
#include "winui/resource_module.h"

#include <string_view>

#include "language/text_table_file.h"
#include "platform/win32_text.h"
#include "shared/resource_ids.h"
#include "winui/module_resources.h"

namespace k36::winui {
namespace {

// A string table block holds 16 texts; block n the numbers 16 (n - 1) on.
constexpr int kStringsPerBlock = 16;

// A view straight into the loaded module's resource, with no copy made; it stays valid only while
// the module stays loaded. If finding, loading or locking the resource fails, the result is
// nullopt.
std::optional<std::string_view> resourceBytes(HMODULE module, const wchar_t* name,
                                              const wchar_t* type) {
  HRSRC found = ::FindResourceW(module, name, type);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* bytes = loaded == nullptr ? nullptr : ::LockResource(loaded);
  if (bytes == nullptr) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), ::SizeofResource(module, found));
}

// Called by EnumResourceNamesW once per string block. Only blocks named by number are collected,
// and TRUE keeps the enumeration going.
BOOL CALLBACK collectBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR blocks) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<int>*>(blocks)->push_back(
        static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
  return TRUE;
}

}  // namespace

std::wstring moduleFileName(const ModuleLanguage& language) {
  return platform::widenUtf8(language.fileStem) + L".dll";
}

std::vector<std::string> userUiLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  // The first call, with no buffer, asks only for the length, which counts every terminating zero.
  // A failure of either call gives an empty list.
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length)) return {};
  std::wstring names(length, L'\0');
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
  // One name after the other, each ended by a zero, the list by another.
  std::vector<std::string> languages;
  // Walks the double-zero list: for example, "fr-FR\0de-DE\0\0" yields two names.
  for (const wchar_t* name = names.c_str(); *name != L'\0'; name += wcslen(name) + 1)
    languages.push_back(platform::narrowUtf8(name));
  return languages;
}

std::optional<ResourceModule> ResourceModule::loadPreferred(
    const std::vector<std::wstring>& folders, const std::vector<ModuleLanguage>& order) {
  // Languages form the outer loop, so a better language found in a later folder beats a lesser one
  // in the first folder.
  for (const ModuleLanguage& language : order) {
    for (const std::wstring& folder : folders) {
      std::optional<ResourceModule> module =
          load(folder + L"\\" + moduleFileName(language), language);
      if (module) return module;
    }
  }
  return std::nullopt;
}

std::optional<ResourceModule> ResourceModule::load(const std::wstring& path,
                                                   const ModuleLanguage& language) {
  // As data: no code of the file ever runs, and a module of the wrong
  // architecture loads as well as one of the right.
  OwnedModule module(::LoadLibraryExW(path.c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  // A missing or unreadable file gives nullopt.
  if (!module) return std::nullopt;
  ResourceModule loaded(std::move(module), language);
  // Both tables must read. On failure, the owner inside loaded frees the library when it goes out
  // of scope.
  if (!loaded.readTexts() || !loaded.readCaptions()) return std::nullopt;
  return loaded;
}

ResourceModule::ResourceModule(OwnedModule module, const ModuleLanguage& language)
    : m_module(std::move(module)), m_language(language) {}

bool ResourceModule::readTexts() {
  std::vector<int> blocks;
  ::EnumResourceNamesW(handle(), RT_STRING, collectBlock, reinterpret_cast<LONG_PTR>(&blocks));
  for (const int block : blocks) {
    // Block n covers IDs (n - 1) * 16 to n * 16 - 1; for example, block 3 covers 32 to 47. An ID
    // is kept only when its text is non-empty and converts to Windows-1252.
    for (int id = (block - 1) * kStringsPerBlock; id < block * kStringsPerBlock; ++id) {
      std::string bytes;
      // The core works in Windows-1252, which the tables are written in.
      if (platform::narrowCp1252(text(id), bytes) && !bytes.empty()) m_strings.set(id, bytes);
    }
  }
  // A module with no usable text is rejected.
  return !m_strings.all().empty();
}

bool ResourceModule::readCaptions() {
  const std::optional<std::string_view> table =
      resourceBytes(handle(), MAKEINTRESOURCEW(kModuleCaptionsData), RT_RCDATA);
  if (!table) return false;
  // Two numbers per entry, the dialog and the control. A single error line rejects the whole
  // table, and a repeated pair keeps its last text.
  const TextTable captions = parseTextTable(*table, 2);
  if (captions.errorLine != 0) return false;
  for (const TextTableEntry& entry : captions.entries)
    m_captions[{entry.numbers[0], entry.numbers[1]}] = platform::widenUtf8(entry.text);
  return true;
}

std::wstring ResourceModule::text(int id) const {
  // With no buffer the call hands out the text in place, of any length.
  const wchar_t* text = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the read-only resource text and
  // returns its length. That text is not zero-terminated, so the length bounds the copy; a missing
  // ID gives 0 and so an empty string.
  const int length =
      ::LoadStringW(handle(), static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

std::wstring ResourceModule::caption(int dialog, int control) const {
  // A dialog and control pair with no entry gives an empty caption.
  const auto found = m_captions.find({dialog, control});
  return found == m_captions.end() ? std::wstring() : found->second;
}

OwnedIcon ResourceModule::icon(int number, int size) const {
  // Loaded without LR_SHARED, so the icon belongs to the returned owner, which destroys it; a
  // failed load gives an empty owner.
  return OwnedIcon(static_cast<HICON>(
      ::LoadImageW(handle(), MAKEINTRESOURCEW(number), IMAGE_ICON, size, size, 0)));
}

OwnedCursor ResourceModule::cursor(int number) const {
  // With LR_DEFAULTSIZE and zero sizes, LoadImageW takes the system's cursor metrics.
  return OwnedCursor(static_cast<HCURSOR>(
      ::LoadImageW(handle(), MAKEINTRESOURCEW(number), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
}

OwnedBitmap ResourceModule::splash() const {
  // LR_CREATEDIBSECTION keeps the bitmap as a DIB section rather than converting it to the
  // screen's format.
  return OwnedBitmap(static_cast<HBITMAP>(::LoadImageW(handle(), MAKEINTRESOURCEW(kBitmapSplash),
                                                       IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace k36::winui
