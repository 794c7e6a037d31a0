// Which language module to try first: the user's languages, then a fixed order.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace k36 {

struct ModuleLanguage {
  const char* code;      // "de"
  const char* fileStem;  // "Deutsch": "Deutsch.rcc" on Linux, "Deutsch.dll" on Windows
  const char* name;      // "German"
};

// The modules the program knows, in the order it falls back to them.
inline constexpr std::array<ModuleLanguage, 4> kModuleLanguages{{
    {"de", "Deutsch", "German"},
    {"en", "Englisch", "English"},
    {"fr", "Franzoesisch", "French"},
    {"es", "Spanisch", "Spanish"},
}};

// Shown when no module loads: without one there is no text in any language
// but this one.
inline constexpr const char* kNoModuleText = "Language-DLL '*.dll' not found";

// The module languages in the order to try them: the one asked for by name
// (a code such as "fr"), then those the user's interface languages name
// ("fr-CH", "es_ES", "de"), in their order, then the rest in the fixed order.
// Each language appears once; an unknown wish is passed over.
std::vector<ModuleLanguage> moduleOrder(const std::string& asked,
                                        const std::vector<std::string>& uiLanguages);

// Whether code ("de", "en", "fr", "es") names a known module.
bool isModuleLanguage(const std::string& code);

}  // namespace k36
