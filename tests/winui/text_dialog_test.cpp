// The allowed-characters dialog shows exactly the characters a text element
// may hold, in every language module. The same cases as the Linux dialog's.
#include "winui/text_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "model/text_element.h"
#include "platform/win32_text.h"
#include "shared/string_ids.h"
#include "winui/dialog_driver.h"
#include "winui/module_paths.h"
#include "winui/property_dialogs.h"

namespace k36::winui {
namespace {

constexpr DialogRequest kText{PropertyDialog::Text, kStrTitleText};

std::set<wchar_t> charactersOf(const std::wstring& text) {
  return {text.begin(), text.end()};
}

// The signs line separates its signs by blanks; the blank is one of the
// characters too, so the lines together hold the set and nothing else.
TEST(TextDialogTest, ShowsTheTextCharacterSetInEveryLanguage) {
  const std::set<wchar_t> allowed = charactersOf(platform::widenCp1252(textCharacterSet()));
  for (const ModuleLanguage& language : kModuleLanguages) {
    SCOPED_TRACE(language.code);
    const std::optional<ResourceModule> module = test::loadModule(language);
    ASSERT_TRUE(module);
    std::wstring shown;
    test::DialogDriver user;
    user.when(module->text(kStrTitleText), [&shown](HWND dialog) {
      for (const int line : {kCtlAllowedCharsLetters, kCtlAllowedCharsDigits, kCtlAllowedCharsSigns,
                             kCtlAllowedCharsAccented})
        shown += test::itemText(dialog, line);
      test::press(dialog, kCtlOk);
    });
    Palette palette;
    runPropertyDialog(nullptr, *module, kText, palette);
    EXPECT_EQ(charactersOf(shown), allowed);
  }
}

TEST(TextDialogTest, GermanTitleAndCaptions) {
  const std::optional<ResourceModule> module = test::loadModule(kModuleLanguages[0]);
  ASSERT_TRUE(module);
  test::DialogDriver user;
  user.when(L"Erlaubte Zeichen Text", [](HWND dialog) {
    EXPECT_EQ(test::itemText(dialog, kCtlAllowedCharsGroup), L"Erlaubte Zeichen");
    EXPECT_EQ(test::itemText(dialog, kCtlAllowedCharsSigns),
              L"+ - * . , : $ & / @ \u20AC \u00A3 \u00A5");
    EXPECT_EQ(test::itemText(dialog, kCtlAllowedCharsAccented),
              L"\u00C1\u00C4\u00C0\u00C5\u00C6\u00C7\u00C9\u00C8\u00CA\u00CD\u00D1\u00D3\u00D6"
              L"\u00D8\u00DA\u00DC ");
    test::press(dialog, kCtlOk);
  });
  TextDialog dialog(*module);
  dialog.setTitle(module->text(kStrTitleText));
  EXPECT_EQ(dialog.runModal(nullptr), IDOK);
}

}  // namespace
}  // namespace k36::winui
