// The language module the Windows window takes every text, caption, picture
// and help page from: a resource-only library loaded as data, chosen once
// at start-up and kept for the whole run.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/language_choice.h"
#include "model/string_table.h"
#include "winui/owned_handles.h"

namespace k36::winui {

// A number the module does not hold gives an empty text or a null picture.
// Move-only.
class ResourceModule {
 public:
  // Tries the languages in order, each in every folder in turn; the first
  // module whose texts and captions can be read whole wins.
  static std::optional<ResourceModule> loadPreferred(const std::vector<std::wstring>& folders,
                                                     const std::vector<ModuleLanguage>& order);
  static std::optional<ResourceModule> load(const std::wstring& path,
                                            const ModuleLanguage& language);

  HMODULE handle() const { return m_module.get(); }
  const ModuleLanguage& language() const { return m_language; }
  // The texts as the core wants them, in Windows-1252.
  const StringTable& strings() const { return m_strings; }
  std::wstring text(int id) const;
  std::wstring caption(int dialog, int control) const;

  // size x size pixels, drawn for that size where the module has it.
  OwnedIcon icon(int number, int size) const;
  // In the size the system wants for cursors on this screen.
  OwnedCursor cursor(int number) const;
  OwnedBitmap splash() const;

 private:
  ResourceModule(OwnedModule module, const ModuleLanguage& language);
  bool readTexts();
  bool readCaptions();

  OwnedModule m_module;
  ModuleLanguage m_language;
  StringTable m_strings;
  std::map<std::pair<int, int>, std::wstring> m_captions;
};

// "Deutsch.dll" for German.
std::wstring moduleFileName(const ModuleLanguage& language);

// The user's display languages, best first ("fr-FR", "de-DE").
std::vector<std::string> userUiLanguages();

}  // namespace k36::winui
