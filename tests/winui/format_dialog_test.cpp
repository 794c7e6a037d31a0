// The time and date dialogs driven through the window's entry point: presets,
// the own-format box and its status line, OK, Cancel and the close box, and
// the format the palette keeps. The same cases as the Linux dialogs'.
#include "winui/format_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cp1252.h"
#include "platform/win32_text.h"
#include "shared/string_ids.h"
#include "winui/dialog_driver.h"
#include "winui/module_paths.h"
#include "winui/property_dialogs.h"

namespace k36::winui {
namespace {

using test::isChecked;
using test::isEnabled;
using test::itemText;
using test::press;

// The stored text of the first time preset, the one a new palette starts with.
const std::string kPreset1 = "h1+h2+\":\"+m1+m2";
const std::string kPreset2 = "am1+am2+ah1+ah2+\":\"+m1+m2";
// Differs from the first preset only in its "." literal, so it matches no preset and counts as an
// own format.
const std::string kOwn = "h1+h2+\".\"+m1+m2";
// The status line's colours: red for a wrong rest, blue for an incomplete text or an accepted one.
constexpr COLORREF kRed = RGB(255, 50, 50);
constexpr COLORREF kBlue = RGB(50, 50, 255);
constexpr DialogRequest kTime{PropertyDialog::Time, kStrTitleTime};
constexpr DialogRequest kDate1{PropertyDialog::Date, kStrTitleDate1};
constexpr DialogRequest kDate2{PropertyDialog::Date, kStrTitleDate2};

// The radio button comes first because the box stays disabled until the own format is chosen; the
// text then goes in one WM_CHAR per character, so the dialog checks it after each key.
void typeOwnFormat(HWND dialog, std::wstring_view text) {
  press(dialog, kOwnFormatControl);
  test::typeText(dialog, kCtlOwnFormatBox, text);
}

// The palette keeps expressions as Windows-1252 bytes; widening them allows a comparison with the
// box's text.
std::wstring widened(const std::string& cp1252) {
  return platform::widenCp1252(cp1252);
}

// The palette lives as long as the test, so a second run in the same test opens with whatever the
// first one kept.
class FormatDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog the request names, as the main window would, with act
  // playing the user.
  void run(const DialogRequest& request, const test::DialogDriver::Action& act) {
    // Made before the modal dialog starts, so its timer fires inside the dialog's message loop; if
    // the dialog never shows, its destructor fails the test.
    test::DialogDriver user;
    // The title is taken from the German module, so the driver waits for the text the dialog
    // really shows.
    user.when(test::germanModule().text(request.titleId), act);
    runPropertyDialog(nullptr, test::germanModule(), request, palette);
  }

  Palette palette;
};

TEST_F(FormatDialogTest, OpensWithTheTitleAndTheFirstPreset) {
  run(kTime, [](HWND dialog) {
    EXPECT_EQ(test::windowTitle(dialog), L"Eigenschaften Uhrzeit");
    EXPECT_TRUE(isChecked(dialog, kCtlPreset1));
    EXPECT_FALSE(isChecked(dialog, kOwnFormatControl));
    EXPECT_FALSE(isEnabled(dialog, kCtlOwnFormatBox));
    EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), L"");
    EXPECT_EQ(itemText(dialog, kCtlFormatStatus), L"");
    press(dialog, kCtlOk);
  });
  EXPECT_EQ(palette.timeFormat.presetControl, kCtlPreset1);
  EXPECT_EQ(palette.timeFormat.expression, kPreset1);
}

// OK keeps the last accepted format, whatever the box holds; it is never
// locked. The time dialog checks with the time's rules, the date dialog with
// the date's.
TEST_F(FormatDialogTest, OwnFormatVerdicts) {
  struct Case {
    const char* name;
    DialogRequest request;
    std::wstring typed;
    std::wstring status;
    COLORREF colour;
    int choice;
    std::wstring format;
  };
  const std::wstring time1 = widened(kPreset1);
  const std::wstring date1 = widened(std::string(datePresets().front().expression));
  // A case whose typing never reaches an accepted text keeps the opening choice, preset 1 with its
  // expression. In "rest cut to five" the wrong rest "+h1+h2" is shown by its first five
  // characters, "+h1+h".
  const Case cases[] = {
      {"a preset's text is still an own format", kTime, time1, L"", kBlue, kOwnFormatControl,
       time1},
      {"wrong rest, red", kTime, L"h1+h3", L"3 - ist falsch!", kRed, kCtlPreset1, time1},
      {"incomplete, blue", kTime, L"h1+h", L"unvollst\u00E4ndig", kBlue, kCtlPreset1, time1},
      {"rest cut to five", kTime, L"+h1+h2", L"+h1+h - ist falsch!", kRed, kCtlPreset1, time1},
      {"euro sign in a literal", kTime, L"h1+h2+\"\u20AC\"", L"", kBlue, kOwnFormatControl,
       L"h1+h2+\"\u20AC\""},
      // On the way, "h1+h2" was accepted; the format stays at that.
      {"character without Windows-1252 form", kTime, L"h1+h2+\"\u2192\"", L"\u2192\" - ist falsch!",
       kRed, kOwnFormatControl, L"h1+h2"},
      {"date: trailing join after a group", kDate1, L"d1+d2+", L"", kBlue, kOwnFormatControl,
       L"d1+d2+"},
      {"date: year group unfinished", kDate1, L"y1+y2", L"unvollst\u00E4ndig", kBlue, kCtlPreset1,
       date1},
      {"date: time token", kDate1, L"h1+h2", L"h1+h2 - ist falsch!", kRed, kCtlPreset1, date1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens from a fresh palette, whose time and date formats start at their first
    // preset.
    palette = Palette();
    run(c.request, [&c](HWND dialog) {
      typeOwnFormat(dialog, c.typed);
      EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), c.typed);
      EXPECT_EQ(itemText(dialog, kCtlFormatStatus), c.status);
      // An empty status line has no colour worth checking.
      if (!c.status.empty()) {
        EXPECT_EQ(test::textColour(dialog, kCtlFormatStatus), c.colour);
      }
      EXPECT_TRUE(isChecked(dialog, kOwnFormatControl));
      EXPECT_FALSE(isChecked(dialog, kCtlPreset1));
      // OK stays enabled even under a red verdict, so a wrong text never keeps the user in the
      // dialog.
      EXPECT_TRUE(isEnabled(dialog, kCtlOk));
      press(dialog, kCtlOk);
    });
    const FormatSetting& kept =
        c.request.dialog == PropertyDialog::Time ? palette.timeFormat : palette.dateFormat;
    EXPECT_EQ(kept.presetControl, c.choice);
    EXPECT_EQ(widened(kept.expression), c.format);
  }
}

// Counts the paint messages a control receives.
LRESULT CALLBACK countPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR count) {
  // The reference data is the address of the caller's counter, handed over when the subclass is
  // installed.
  if (message == WM_PAINT) ++*reinterpret_cast<int*>(count);
  return ::DefSubclassProc(window, message, wParam, lParam);
}

// The status line is drawn while the user types, not when typing pauses.
TEST_F(FormatDialogTest, StatusLineIsRepaintedAtEveryKey) {
  run(kTime, [](HWND dialog) {
    press(dialog, kOwnFormatControl);
    HWND status = ::GetDlgItem(dialog, kCtlFormatStatus);
    int paints = 0;
    // Subclass id 1 pairs this installation with the RemoveWindowSubclass below.
    ASSERT_TRUE(::SetWindowSubclass(status, countPaints, 1, reinterpret_cast<DWORD_PTR>(&paints)));
    for (const wchar_t key : std::wstring(L"h1+h3")) {
      const int before = paints;
      // The action runs inside the driver's timer callback, and no messages are pumped between
      // keys, so the count can only rise if the dialog draws the status line at once, within the
      // handling of each key.
      test::typeText(dialog, kCtlOwnFormatBox, std::wstring(1, key));
      EXPECT_GT(paints, before) << static_cast<char>(key);
    }
    ::RemoveWindowSubclass(status, countPaints, 1);
    press(dialog, kCtlOk);
  });
}

// A typed text equal to a preset's is kept as an own format, so the reopened dialog checks the
// own-format button and fills the box again.
TEST_F(FormatDialogTest, ReopeningShowsTheAcceptedOwnFormat) {
  run(kTime, [](HWND dialog) {
    typeOwnFormat(dialog, widened(kPreset1));
    press(dialog, kCtlOk);
  });
  run(kTime, [](HWND dialog) {
    EXPECT_TRUE(isChecked(dialog, kOwnFormatControl));
    EXPECT_FALSE(isChecked(dialog, kCtlPreset1));
    EXPECT_TRUE(isEnabled(dialog, kCtlOwnFormatBox));
    EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), widened(kPreset1));
    EXPECT_EQ(itemText(dialog, kCtlFormatStatus), L"");
    press(dialog, kCtlOk);
  });
  EXPECT_EQ(palette.timeFormat.presetControl, kOwnFormatControl);
}

TEST_F(FormatDialogTest, EmptyingTheBoxReturnsToTheChoiceOfTheOpening) {
  // The action captures the fixture so it can read the palette while the dialog is still open.
  run(kTime, [this](HWND dialog) {
    typeOwnFormat(dialog, widened(kOwn));
    // At once: deleting key by key would pass accepted shorter formats.
    ::SendDlgItemMessageW(dialog, kCtlOwnFormatBox, EM_SETSEL, 0, -1);
    test::pressKey(dialog, kCtlOwnFormatBox, VK_DELETE);
    EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), L"");
    EXPECT_EQ(itemText(dialog, kCtlFormatStatus), L"");
    press(dialog, kCtlOk);
    // The palette changes only once runPropertyDialog returns; until then it still holds the
    // opening preset.
    EXPECT_EQ(palette.timeFormat.expression, kPreset1) << "taken over before the dialog closed";
  });
  // The choice goes back to the opening preset, but the expression stays at kOwn, the last text
  // accepted before the box was emptied.
  EXPECT_EQ(palette.timeFormat.presetControl, kCtlPreset1);
  EXPECT_EQ(palette.timeFormat.expression, kOwn);
}

TEST_F(FormatDialogTest, ChoosingAPresetEmptiesAndLocksTheBox) {
  run(kTime, [](HWND dialog) {
    typeOwnFormat(dialog, L"h1+h3");
    // Pressing a preset empties the box, disables it and clears the status, even though an own
    // text had been typed.
    press(dialog, kCtlPreset2);
    EXPECT_TRUE(isChecked(dialog, kCtlPreset2));
    EXPECT_FALSE(isChecked(dialog, kOwnFormatControl));
    EXPECT_FALSE(isEnabled(dialog, kCtlOwnFormatBox));
    EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), L"");
    EXPECT_EQ(itemText(dialog, kCtlFormatStatus), L"");
    press(dialog, kCtlOk);
  });
  EXPECT_EQ(palette.timeFormat.presetControl, kCtlPreset2);
  EXPECT_EQ(palette.timeFormat.expression, kPreset2);
}

TEST_F(FormatDialogTest, CancelEscapeAndTheCloseBoxRestoreTheOpening) {
  struct Case {
    const char* name;
    void (*close)(HWND dialog);
  };
  const Case cases[] = {
      {"Cancel button", [](HWND dialog) { press(dialog, kCtlCancel); }},
      {"Escape key", [](HWND) { ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"close box", [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog is run directly here, without a palette, so its own format() is read after it
    // closes.
    FormatDialog time(test::germanModule(), FormatKind::Time);
    // A plain title that the driver can wait for.
    time.setTitle(L"Uhrzeit");
    test::DialogDriver user;
    user.when(L"Uhrzeit", [&c](HWND dialog) {
      typeOwnFormat(dialog, widened(kOwn));
      press(dialog, kCtlPreset2);
      // The posted closes arrive through the modal loop after the action returns; Cancel's click
      // is sent at once.
      c.close(dialog);
    });
    EXPECT_EQ(time.runModal(nullptr), IDCANCEL);
    // Whatever was typed or pressed, a cancelled dialog reports the format it opened with, here
    // the first preset.
    EXPECT_EQ(time.format().presetControl, kCtlPreset1);
    EXPECT_EQ(time.format().expression, kPreset1);
  }
}

TEST_F(FormatDialogTest, FormatsHandedInOpenWithTheirChoice) {
  struct Case {
    const char* name;
    std::string stored;
    int checked;
    std::wstring boxText;
  };
  const Case cases[] = {
      {"own format", kOwn, kOwnFormatControl, widened(kOwn)},
      {"second preset", kPreset2, kCtlPreset2, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // fromExpression finds the preset whose text matches; kOwn matches none and gets the
    // own-format button. The ASSERT ensures the dialog really opens with the expected choice.
    palette.timeFormat = FormatSetting::fromExpression(c.stored, timePresets());
    ASSERT_EQ(palette.timeFormat.presetControl, c.checked);
    run(kTime, [&c](HWND dialog) {
      EXPECT_TRUE(isChecked(dialog, c.checked));
      EXPECT_EQ(isEnabled(dialog, kCtlOwnFormatBox), c.checked == kOwnFormatControl);
      EXPECT_EQ(itemText(dialog, kCtlOwnFormatBox), c.boxText);
      EXPECT_EQ(itemText(dialog, kCtlFormatStatus), L"");
      press(dialog, kCtlOk);
    });
    EXPECT_EQ(palette.timeFormat.expression, c.stored);
  }
}

// The date dialog's nine radio choices: eight presets and the own format.
const std::vector<int> kDateChoices = {kCtlPreset1, kCtlPreset2, kCtlPreset3,
                                       kCtlPreset4, kCtlPreset5, kCtlPreset6,
                                       kCtlPreset7, kCtlPreset8, kOwnFormatControl};

std::vector<int> checkedChoices(HWND dialog) {
  std::vector<int> checked;
  for (const int control : kDateChoices)
    if (isChecked(dialog, control)) checked.push_back(control);
  return checked;
}

TEST_F(FormatDialogTest, DateKeepsExactlyOneOfItsNineChoicesChecked) {
  run(kDate1, [](HWND dialog) {
    EXPECT_EQ(checkedChoices(dialog), std::vector<int>{kCtlPreset1});
    for (const int control :
         {kCtlPreset4, kOwnFormatControl, kCtlPreset6, kOwnFormatControl, kCtlPreset8}) {
      press(dialog, control);
      EXPECT_EQ(checkedChoices(dialog), std::vector<int>{control});
    }
    press(dialog, kCtlOk);
  });
  EXPECT_EQ(palette.dateFormat.presetControl, kCtlPreset8);
}

// Date 1 and date 2 share one format; only the title tells them apart.
TEST_F(FormatDialogTest, BothDatesShareOneFormat) {
  run(kDate2, [](HWND dialog) {
    EXPECT_EQ(test::windowTitle(dialog), L"Eigenschaften Datum 2");
    press(dialog, kCtlPreset5);
    press(dialog, kCtlOk);
  });
  run(kDate1, [](HWND dialog) {
    EXPECT_EQ(test::windowTitle(dialog), L"Eigenschaften Datum 1");
    EXPECT_EQ(checkedChoices(dialog), std::vector<int>{kCtlPreset5});
    press(dialog, kCtlOk);
  });
  // The fifth date preset's expression, chosen under the title Datum 2 and found again under Datum
  // 1.
  EXPECT_EQ(palette.dateFormat.expression, "d1+d2+\".\"+mo1+mo2+\".\"+y3+y4");
}

}  // namespace
}  // namespace k36::winui
