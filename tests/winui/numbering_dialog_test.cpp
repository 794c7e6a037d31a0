// The numbering dialog through the window's entry point: its length list, the
// length taken at once, and a Cancel that does not take it back. The same
// cases as the Linux dialog's.
#include "winui/numbering_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/string_ids.h"
#include "winui/dialog_driver.h"
#include "winui/module_paths.h"
#include "winui/property_dialogs.h"

namespace k36::winui {
namespace {

using test::press;

constexpr DialogRequest kNumbering{PropertyDialog::Numbering, kStrTitleNumbering};

std::wstring shownLength(HWND dialog) {
  const LRESULT index = ::SendDlgItemMessageW(dialog, kCtlNumberingLengths, CB_GETCURSEL, 0, 0);
  wchar_t text[16] = {};
  ::SendDlgItemMessageW(dialog, kCtlNumberingLengths, CB_GETLBTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text));
  return text;
}

class NumberingDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog as the main window would, with act playing the user.
  void run(const test::DialogDriver::Action& act) {
    test::DialogDriver user;
    user.when(L"Eigenschaften Numeroteur", act);
    runPropertyDialog(nullptr, test::germanModule(), kNumbering, palette);
  }

  Palette palette;
};

TEST_F(NumberingDialogTest, ListsTheLengthsOneToEightToChooseFrom) {
  run([](HWND dialog) {
    EXPECT_EQ(test::itemText(dialog, kCtlNumberingLengthCaption), L"L\u00E4nge");
    HWND list = ::GetDlgItem(dialog, kCtlNumberingLengths);
    // A list only: no box to type a length into.
    EXPECT_EQ(::GetWindowLongPtrW(list, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    ASSERT_EQ(::SendMessageW(list, CB_GETCOUNT, 0, 0), 8);
    for (int index = 0; index < 8; ++index) {
      wchar_t text[16] = {};
      ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text));
      EXPECT_EQ(std::wstring(text), std::to_wstring(index + 1));
    }
    press(dialog, kCtlOk);
  });
}

TEST_F(NumberingDialogTest, OpensAtTheCurrentLength) {
  palette.numbering.applyNumberingFormat("NNN", "n6+n7+n8");
  run([](HWND dialog) {
    EXPECT_EQ(test::windowTitle(dialog), L"Eigenschaften Numeroteur");
    EXPECT_EQ(shownLength(dialog), L"3");
    press(dialog, kCtlOk);
  });
  EXPECT_EQ(palette.numbering.numberingExpression(), "n6+n7+n8");
}

// From the default six digits two steps up is "4"; Cancel keeps it.
TEST_F(NumberingDialogTest, ASelectedLengthOutlivesCancel) {
  run([](HWND dialog) {
    EXPECT_EQ(shownLength(dialog), L"6");
    test::pressKey(dialog, kCtlNumberingLengths, VK_UP);
    test::pressKey(dialog, kCtlNumberingLengths, VK_UP);
    EXPECT_EQ(shownLength(dialog), L"4");
    press(dialog, kCtlCancel);
  });
  EXPECT_EQ(palette.numbering.numberingExpression(), "n5+n6+n7+n8");
  EXPECT_EQ(palette.numbering.numberingTemplate(), "NNNN");
}

// Showing the list must not select anything: a format from hand-edited
// settings stays until the user picks a length.
TEST_F(NumberingDialogTest, OpeningKeepsAHandWrittenFormat) {
  palette.numbering.applyNumberingFormat("NN", "n1+n2");
  run([](HWND dialog) { press(dialog, kCtlOk); });
  EXPECT_EQ(palette.numbering.numberingExpression(), "n1+n2");
  EXPECT_EQ(palette.numbering.numberingTemplate(), "NN");
}

}  // namespace
}  // namespace k36::winui
