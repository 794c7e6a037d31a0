// Which language module the program tries first for a user.
#include "language/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k36 {
namespace {

// Every code is followed by a blank, so a full order reads "de en fr es " with a trailing space,
// as the case strings are written.
std::string codes(const std::vector<ModuleLanguage>& order) {
  std::string joined;
  for (const ModuleLanguage& language : order) joined += std::string(language.code) + " ";
  return joined;
}

TEST(LanguageChoice, UserLanguagesComeFirstThenTheFixedOrder) {
  struct Case {
    std::string asked;
    std::vector<std::string> uiLanguages;
    std::string order;
  };
  // The cases show the rule: an asked code that is a module comes first, then each user language
  // whose part before '-', '_' or '.' names a module, in any case and once only, in the user's
  // order; "it", "C" and "xx" are skipped, and de en fr es fills the rest.
  const Case cases[] = {
      {"", {}, "de en fr es "},
      {"", {"fr-FR", "fr"}, "fr de en es "},
      {"", {"es_ES.UTF-8"}, "es de en fr "},
      {"", {"en-GB", "de-AT"}, "en de fr es "},
      {"", {"FR-ch"}, "fr de en es "},
      {"", {"it-IT", "it", "es"}, "es de en fr "},
      {"", {"it-IT", "pt-BR"}, "de en fr es "},
      {"", {"C"}, "de en fr es "},
      {"", {"en-US", "en"}, "en de fr es "},
      {"", {"de-CH", "fr-CH", "es"}, "de fr es en "},
      {"es", {"fr-FR"}, "es fr de en "},
      {"en", {"en-US"}, "en de fr es "},
      {"xx", {"fr-FR"}, "fr de en es "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codes(moduleOrder(c.asked, c.uiLanguages)), c.order)
        << c.asked << " / " << (c.uiLanguages.empty() ? "" : c.uiLanguages[0]);
  }
}

// Only the four lowercase two-letter codes count; upper case, region forms, names and the empty
// string are refused.
TEST(LanguageChoice, KnowsTheFourModuleLanguagesOnly) {
  for (const char* code : {"de", "en", "fr", "es"}) EXPECT_TRUE(isModuleLanguage(code)) << code;
  for (const char* code : {"", "DE", "it", "de-DE", "english"})
    EXPECT_FALSE(isModuleLanguage(code)) << code;
}

}  // namespace
}  // namespace k36
