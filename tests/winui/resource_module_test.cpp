// The language modules as built: chosen in the right order, and holding every
// text and caption of the tables they were built from.
#include "winui/resource_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "language/text_table_file.h"
#include "model/cp1252.h"
#include "platform/win32_text.h"
#include "shared/caption_ids.h"
#include "shared/resource_ids.h"
#include "support/temp_dir.h"
#include "winui/module_paths.h"

namespace k36::winui {
namespace {

// Reads a language's table from the resource folder's subfolder named by the language code.
// numbers is how many numbers each entry carries: 1 for strings, 2 for captions. An unreadable
// file reaches the parser as the text "(missing)".
TextTable readTable(const std::string& code, const char* file, std::size_t numbers) {
  const std::wstring path = test::resourceFolder() + L"\\" + platform::widenUtf8(code) + L"\\" +
                            platform::widenUtf8(file);
  return parseTextTable(test::fileBytes(path), numbers);
}

std::wstring windowsPath(const std::string& path) {
  std::wstring wide = platform::widenUtf8(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
}

// A folder holding copies of some of the built modules.
std::wstring folderWith(const test::TempDir& dir, std::initializer_list<int> languages) {
  // Copies each listed module from the build folder into dir, with FALSE letting a copy overwrite
  // an existing file. The folder then holds those modules and whatever dir held already.
  for (const int index : languages) {
    const std::wstring name = moduleFileName(kModuleLanguages[index]);
    ::CopyFileW((test::moduleFolder() + L"\\" + name).c_str(),
                (windowsPath(dir.path()) + L"\\" + name).c_str(), FALSE);
  }
  return windowsPath(dir.path());
}

TEST(ResourceModuleTest, ChoosesTheAskedLanguageThenTheUsersThenTheFixedOrder) {
  struct Case {
    std::string asked;
    std::vector<std::string> userLanguages;
    std::initializer_list<int> present;  // indexes into kModuleLanguages
    const char* expected;                // nullptr: none loads
  };
  // Traced: with fr-CH and es-ES and all four modules present, fr loads; without index 2, es
  // loads, so index 2 is fr. For it-IT and pt-BR no module exists and de is absent, so the fixed
  // order gives en. Asking for a missing en falls to the user's fr. An empty folder gives nothing.
  const Case cases[] = {
      {"", {}, {0, 1, 2, 3}, "de"},
      {"", {"fr-CH", "es-ES"}, {0, 1, 2, 3}, "fr"},
      {"", {"fr-CH", "es-ES"}, {0, 1, 3}, "es"},
      {"", {"it-IT", "pt-BR"}, {1, 2, 3}, "en"},
      {"es", {"fr-FR"}, {0, 1, 2, 3}, "es"},
      {"en", {"fr-FR"}, {2, 3}, "fr"},
      {"", {}, {3}, "es"},
      {"", {"de-DE"}, {}, nullptr},
  };
  for (const Case& c : cases) {
    // Each case gets its own temporary folder, so modules copied for earlier cases never take
    // part.
    test::TempDir dir;
    const std::optional<ResourceModule> module = ResourceModule::loadPreferred(
        {folderWith(dir, c.present)}, moduleOrder(c.asked, c.userLanguages));
    if (c.expected == nullptr) {
      EXPECT_FALSE(module) << "with no module present";
      continue;
    }
    ASSERT_TRUE(module) << "expected " << c.expected;
    EXPECT_STREQ(module->language().code, c.expected) << "asked '" << c.asked << "'";
  }
}

TEST(ResourceModuleTest, PassesOverAFileThatIsNoModule) {
  test::TempDir dir;
  // A file named Deutsch.dll that cannot be loaded as a resource library is passed over. English,
  // the only real module in the folder, loads instead.
  test::writeFile(dir.file("Deutsch.dll"), "MZ this is no resource library");
  const std::wstring folder = folderWith(dir, {1});
  const std::optional<ResourceModule> module =
      ResourceModule::loadPreferred({folder}, moduleOrder("", {}));
  ASSERT_TRUE(module);
  EXPECT_STREQ(module->language().name, "English");
}

// Started without --language, the program speaks the user's display
// language. Under wine that follows LANG: scripts/windows-test runs this case
// once per locale, with K36_DISPLAY_LANGUAGE the name wine must report
// ("fr-FR") and K36_DISPLAY_MODULE the module that must load ("fr"). Without
// them the display language is whatever the machine has, and nothing is known.
TEST(ResourceModuleTest, ChoosesTheModuleOfTheDisplayLanguage) {
  const char* display = std::getenv("K36_DISPLAY_LANGUAGE");
  const char* expected = std::getenv("K36_DISPLAY_MODULE");
  if (display == nullptr || expected == nullptr)
    GTEST_SKIP() << "K36_DISPLAY_LANGUAGE and K36_DISPLAY_MODULE are not set";
  // The first of the user's UI languages must be the one the script set. The module order is then
  // built from that list alone, with no language asked for.
  const std::vector<std::string> languages = userUiLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(languages.front(), display);
  const std::optional<ResourceModule> module =
      ResourceModule::loadPreferred({test::moduleFolder()}, moduleOrder("", languages));
  ASSERT_TRUE(module);
  EXPECT_STREQ(module->language().code, expected);
  // The transfer dialog's Cancel caption differs in each module, so it shows which module actually
  // loaded.
  const std::map<std::string, std::wstring> cancel{
      {"de", L"&Abbrechen"}, {"en", L"&Cancel"}, {"fr", L"&Annuler"}, {"es", L"&Cancelar"}};
  EXPECT_EQ(module->caption(kCapTransferCancel.dialog, kCapTransferCancel.control),
            cancel.at(expected));
}

TEST(ResourceModuleTest, HoldsEveryTextAndCaptionOfItsTables) {
  for (const ModuleLanguage& language : kModuleLanguages) {
    SCOPED_TRACE(language.code);
    const std::optional<ResourceModule> module =
        ResourceModule::load(test::moduleFolder() + L"\\" + moduleFileName(language), language);
    ASSERT_TRUE(module);
    const TextTable strings = readTable(language.code, "strings.txt", 1);
    // errorLine 0 means the table parsed without error. Each string entry's first number is its
    // text id.
    ASSERT_EQ(strings.errorLine, 0);
    for (const TextTableEntry& entry : strings.entries) {
      EXPECT_EQ(module->text(entry.numbers[0]), platform::widenUtf8(entry.text))
          << "text " << entry.numbers[0];
      // The core's string table holds the same texts converted to code page 1252. Where the
      // conversion gives nothing, "?" takes its place, so such a text fails the comparison instead
      // of matching by chance.
      EXPECT_EQ(module->strings().text(entry.numbers[0]), utf8ToCp1252(entry.text).value_or("?"))
          << "text " << entry.numbers[0] << " for the core";
    }
    // The sizes match, so the core holds no strings beyond those in the table.
    EXPECT_EQ(module->strings().all().size(), strings.entries.size());
    const TextTable captions = readTable(language.code, "captions.txt", 2);
    ASSERT_EQ(captions.errorLine, 0);
    for (const TextTableEntry& entry : captions.entries)
      EXPECT_EQ(module->caption(entry.numbers[0], entry.numbers[1]),
                platform::widenUtf8(entry.text))
          << "caption " << entry.numbers[0] << " " << entry.numbers[1];
    // 4711 is used as a number the tables do not hold. Unknown captions and texts come back as
    // empty strings.
    EXPECT_EQ(module->caption(kDlgMain, 4711), L"") << "a caption it does not hold";
    EXPECT_EQ(module->text(4711), L"") << "a text it does not hold";
  }
}

TEST(ResourceModuleTest, HoldsItsPicturesInTheSizesAskedFor) {
  const std::optional<ResourceModule> module = ResourceModule::load(
      test::moduleFolder() + L"\\" + moduleFileName(kModuleLanguages[0]), kModuleLanguages[0]);
  ASSERT_TRUE(module);
  for (const int number : {kIconApplication, kIconTrashClosed, kIconTransfer})
    for (const int size : {16, 24, 30, 45, 60}) {
      // Each icon is loaded at every requested pixel size, and the width of its colour bitmap must
      // equal that size.
      const OwnedIcon icon = module->icon(number, size);
      ASSERT_TRUE(icon) << "icon " << number << " at " << size;
      ICONINFO info{};
      ASSERT_TRUE(::GetIconInfo(icon.get(), &info));
      BITMAP bitmap{};
      ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
      EXPECT_EQ(bitmap.bmWidth, size) << "icon " << number;
      ::DeleteObject(info.hbmColor);
      ::DeleteObject(info.hbmMask);
    }
  for (const int number : {kCursorDragStarted, kCursorDoesNotFit, kCursorFits})
    EXPECT_TRUE(module->cursor(number)) << "cursor " << number;
  const OwnedBitmap splash = module->splash();
  ASSERT_TRUE(splash);
  BITMAP bitmap{};
  ::GetObjectW(splash.get(), sizeof bitmap, &bitmap);
  // The splash bitmap is 750 by 120 pixels.
  EXPECT_EQ(bitmap.bmWidth, 750);
  EXPECT_EQ(bitmap.bmHeight, 120);
  // An icon number the module does not hold yields an empty handle rather than an error.
  EXPECT_FALSE(module->icon(4711, 16)) << "a picture it does not hold";
}

}  // namespace
}  // namespace k36::winui
