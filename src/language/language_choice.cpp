// Matching the user's interface languages against the module languages.
#include "language/language_choice.h"

#include <algorithm>
#include <cctype>

namespace k36 {
namespace {

// "fr-CH", "FR_ch" and "fr" all name "fr".
std::string primaryLanguage(const std::string& tag) {
  // Stops at the first separator, so "fr-CH" gives "fr". A tag that is empty or starts with a
  // separator gives an empty code, and addOnce passes over it because no module code is empty.
  std::string primary;
  for (const char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return primary;
}

// Codes not in kModuleLanguages are dropped, and a language already listed keeps its earlier
// place.
void addOnce(const std::string& code, std::vector<ModuleLanguage>& order) {
  const auto known = std::find_if(kModuleLanguages.begin(), kModuleLanguages.end(),
                                  [&](const ModuleLanguage& l) { return code == l.code; });
  if (known == kModuleLanguages.end()) return;
  const bool listed = std::any_of(order.begin(), order.end(),
                                  [&](const ModuleLanguage& l) { return code == l.code; });
  if (!listed) order.push_back(*known);
}

}  // namespace

std::vector<ModuleLanguage> moduleOrder(const std::string& asked,
                                        const std::vector<std::string>& uiLanguages) {
  std::vector<ModuleLanguage> order;
  addOnce(primaryLanguage(asked), order);
  for (const std::string& tag : uiLanguages) addOnce(primaryLanguage(tag), order);
  // This last pass appends every module not yet listed, so each known language ends up in the
  // list. Asked "" with interface languages {"es-ES", "de"} gives es, de, en, fr.
  for (const ModuleLanguage& language : kModuleLanguages) addOnce(language.code, order);
  return order;
}

bool isModuleLanguage(const std::string& code) {
  return std::any_of(kModuleLanguages.begin(), kModuleLanguages.end(),
                     [&](const ModuleLanguage& l) { return code == l.code; });
}

}  // namespace k36
