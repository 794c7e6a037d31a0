// Every window of the layout table made as a Win32 dialog: each control where
// its dialog units put it, of its kind, with its caption, shown or hidden as
// the table says, and with its picture. Needs a display.
#include "winui/layout_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "module_paths.h"
#include "shared/window_layouts.h"

namespace k36::winui {
namespace {

// Dialog procedure for every window these tests make. The lParam of WM_INITDIALOG is the
// LayoutLook pointer passed to CreateDialogIndirectParamW, so the look is applied while the dialog
// is still being created. Returning TRUE lets the system set the first focus, and FALSE for every
// other message leaves it to default dialog handling.
INT_PTR CALLBACK lookProcedure(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  reinterpret_cast<LayoutLook*>(lParam)->apply(dialog);
  return TRUE;
}

// Loads the module once, on first call, from the folder test::moduleFolder gives and with the
// first of kModuleLanguages; every test in this file then shares that one instance.
const ResourceModule& germanModule() {
  static const std::optional<ResourceModule> module =
      ResourceModule::load(test::moduleFolder() + L"\\Deutsch.dll", kModuleLanguages[0]);
  return *module;
}

// GetWindowRect gives screen coordinates, and mapping the rectangle as two POINTs to the dialog
// moves both corners into its client area, where MapDialogRect results are measured.
RECT placedRect(HWND dialog, HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The main window made from its layout, its look applied by look.
OwnedWindow mainWindowWith(LayoutLook& look, const ResourceModule& module) {
  // The template is held in DWORDs so its start meets the DWORD alignment DLGTEMPLATE needs; the
  // vector must live until CreateDialogIndirectParamW has read it.
  const std::vector<DWORD> bytes =
      layoutTemplate(kMainWindowLayout, module, L"t", WS_POPUP | WS_CAPTION);
  // The window may be null when creation fails, so callers test it before use.
  return OwnedWindow(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), nullptr,
      lookProcedure, reinterpret_cast<LPARAM>(&look)));
}

// Each parameter names one window of the layout table, and each instance builds and checks that
// window.
class LayoutDialogTest : public ::testing::TestWithParam<WindowName> {};

TEST_P(LayoutDialogTest, MakesEveryControlOfTheTable) {
  const WindowLayout& layout = windowLayout(GetParam());
  const ResourceModule& module = germanModule();
  ASSERT_NE(module.handle(), nullptr);
  LayoutLook look(layout, module);
  const std::vector<DWORD> bytes = layoutTemplate(layout, module, L"t", WS_POPUP | WS_CAPTION);
  OwnedWindow dialog(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), nullptr,
      lookProcedure, reinterpret_cast<LPARAM>(&look)));
  // Creation fails when no display is available.
  ASSERT_TRUE(dialog) << "error " << ::GetLastError() << " (1400: no X display for wine)";

  // Each control in the table is checked for its placement, visibility, caption, picture and font.
  for (const LayoutControl& control : layout) {
    SCOPED_TRACE(control.id);
    HWND child = ::GetDlgItem(dialog.get(), control.id);
    ASSERT_NE(child, nullptr);
    // Layout values are dialog units; MapDialogRect turns them into pixels using the dialog's
    // font, and the one-pixel tolerance below covers rounding.
    RECT expected{control.x, control.y, control.x + control.cx, control.y + control.cy};
    ::MapDialogRect(dialog.get(), &expected);
    const RECT placed = placedRect(dialog.get(), child);
    EXPECT_NEAR(placed.left, expected.left, 1);
    EXPECT_NEAR(placed.top, expected.top, 1);
    EXPECT_NEAR(placed.right, expected.right, 1);
    // A combo box's height is its closed box's, whatever the template says.
    if (control.kind != ControlKind::Combo) {
      EXPECT_NEAR(placed.bottom, expected.bottom, 1);
    }
    // A control hinted hidden must lack WS_VISIBLE, and one without that hint must have it.
    const bool hidden = (control.hints & kHintHidden) != 0;
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    EXPECT_EQ((style & WS_VISIBLE) == 0, hidden);

    wchar_t text[256] = {};
    ::GetWindowTextW(child, text, 256);
    // Picture controls, edits, combos and controls with caption 0 are left out of the text
    // comparison; the others must show the module's caption for this dialog.
    const bool picture =
        control.kind == ControlKind::Icon || control.kind == ControlKind::IconButton;
    if (!picture && control.caption != 0 && control.kind != ControlKind::Edit &&
        control.kind != ControlKind::Combo) {
      EXPECT_STREQ(text, module.caption(layout.dialog, control.caption).c_str());
    }
    if (picture && control.caption != 0) {
      // A static icon answers STM_GETICON with wParam 0, and a button answers BM_GETIMAGE asked
      // for IMAGE_ICON; a non-zero handle means a picture was set.
      const UINT ask = control.kind == ControlKind::Icon ? STM_GETICON : BM_GETIMAGE;
      const WPARAM kind = control.kind == ControlKind::Icon ? 0 : IMAGE_ICON;
      EXPECT_NE(::SendMessageW(child, ask, kind, 0), 0) << "no picture";
    }
    // Only fixed-pitch or bold controls are checked, and each must hold the very font handle the
    // look returns for its hints.
    if (control.hints & (kHintFixedPitch | kHintBold)) {
      const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
      EXPECT_EQ(font, look.font(control.hints));
    }
  }
}

// Eight windows, each becoming one instance of the test above.
INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutDialogTest,
                         ::testing::Values(WindowName::Main, WindowName::Time, WindowName::Date,
                                           WindowName::Numbering, WindowName::Text,
                                           WindowName::Port, WindowName::Transfer,
                                           WindowName::About));

TEST(LayoutLookTest, GivesPicturesTheirControlsSideAndColoursRedAndPreviewTexts) {
  const ResourceModule& module = germanModule();
  LayoutLook look(kMainWindowLayout, module);
  const OwnedWindow dialog = mainWindowWith(look, module);
  ASSERT_TRUE(dialog);
  // A slot of kSlotSide dialog units is mapped to pixels, and a slot picture's side must be the
  // smaller of that width and height.
  RECT slot{0, 0, kSlotSide, kSlotSide};
  ::MapDialogRect(dialog.get(), &slot);
  EXPECT_EQ(look.pictureSide(kCtlFirstSlotA), std::min(slot.right, slot.bottom));
  // A button keeps a margin around its picture.
  const LayoutControl& exit = *kMainWindowLayout.find(kCtlExit);
  // The exit button's picture must be positive and smaller than both of the button's pixel sides.
  RECT button{0, 0, exit.cx, exit.cy};
  ::MapDialogRect(dialog.get(), &button);
  EXPECT_LT(look.pictureSide(kCtlExit), std::min(button.right, button.bottom));
  EXPECT_GT(look.pictureSide(kCtlExit), 0);

  // staticColours sets colours on the DC it is given; a non-null return is expected for the
  // warning and the preview, and null for the remaining count.
  HDC dc = ::GetDC(dialog.get());
  EXPECT_NE(look.staticColours(::GetDlgItem(dialog.get(), kCtlWarning), dc), nullptr);
  EXPECT_EQ(::GetTextColor(dc), RGB(255, 0, 0));
  EXPECT_NE(look.staticColours(::GetDlgItem(dialog.get(), kCtlPreviewA), dc), nullptr);
  EXPECT_EQ(look.staticColours(::GetDlgItem(dialog.get(), kCtlRemainingA), dc), nullptr);
  ::ReleaseDC(dialog.get(), dc);
}

// Made again for another DPI, every picture control keeps what it showed.
TEST(LayoutLookTest, AppliedAgainShowsThePicturesShownBefore) {
  // Pictures set with showPicture must survive a second apply, and an empty slot reports
  // ElementKind::Empty as its picture number.
  const ResourceModule& module = germanModule();
  LayoutLook look(kMainWindowLayout, module);
  const OwnedWindow dialog = mainWindowWith(look, module);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(look.picture(kCtlTrash), kIconTrashClosed);
  EXPECT_EQ(look.picture(kCtlWarning), 0);
  look.showPicture(kCtlTrash, kIconTrashOpen);
  look.showPicture(kCtlNext, kIconNextEnabled);
  look.apply(dialog.get());
  EXPECT_EQ(look.picture(kCtlTrash), kIconTrashOpen);
  EXPECT_EQ(look.picture(kCtlNext), kIconNextEnabled);
  EXPECT_EQ(look.picture(kCtlFirstSlotA), static_cast<int>(ElementKind::Empty));
  EXPECT_NE(::SendDlgItemMessageW(dialog.get(), kCtlTrash, STM_GETICON, 0, 0), 0);
}

}  // namespace
}  // namespace k36::winui
