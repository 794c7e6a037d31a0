// Every caption of the property dialogs fits its control in every language:
// the dialogs are drawn from one table of dialog units, and a translation
// longer than the German must still show whole. Needs a display.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/string_ids.h"
#include "shared/window_layouts.h"
#include "winui/dialog_driver.h"
#include "winui/module_paths.h"
#include "winui/property_dialogs.h"

namespace k36::winui {
namespace {

// The pixels the control keeps for other things than its text: a button's
// frame, a radio button's circle and the gap after it.
int marginOf(ControlKind kind, UINT dpi) {
  switch (kind) {
    case ControlKind::Button:
      return ::MulDiv(8, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    case ControlKind::RadioButton:
      return ::GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) +
             ::MulDiv(4, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    default:
      return 0;
  }
}

// The width the control's text needs on one line in the control's font; a
// label shows an ampersand, a button makes it the mark of its key.
int textWidth(HWND control, bool mnemonics) {
  wchar_t text[256] = {};
  ::GetWindowTextW(control, text, 256);
  HDC dc = ::GetDC(control);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = ::SelectObject(dc, font);
  RECT needed{};
  ::DrawTextW(dc, text, -1, &needed,
              DT_CALCRECT | DT_SINGLELINE | (mnemonics ? 0u : static_cast<UINT>(DT_NOPREFIX)));
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return needed.right - needed.left;
}

void expectCaptionsFit(HWND dialog, const WindowLayout& layout) {
  const UINT dpi = ::GetDpiForWindow(dialog);
  for (const LayoutControl& control : layout) {
    if (control.caption == 0) continue;
    HWND child = ::GetDlgItem(dialog, control.id);
    RECT rect{};
    ::GetClientRect(child, &rect);
    const bool mnemonics = control.kind != ControlKind::Label;
    EXPECT_LE(textWidth(child, mnemonics) + marginOf(control.kind, dpi), rect.right)
        << "dialog " << layout.dialog << ", control " << control.id;
  }
}

TEST(CaptionFitTest, EveryCaptionOfThePropertyDialogsFitsInEveryLanguage) {
  struct Case {
    DialogRequest request;
    WindowName layout;
  };
  const Case cases[] = {
      {{PropertyDialog::Text, kStrTitleText}, WindowName::Text},
      {{PropertyDialog::Time, kStrTitleTime}, WindowName::Time},
      {{PropertyDialog::Date, kStrTitleDate1}, WindowName::Date},
      {{PropertyDialog::Numbering, kStrTitleNumbering}, WindowName::Numbering},
  };
  for (const ModuleLanguage& language : kModuleLanguages) {
    SCOPED_TRACE(language.code);
    const std::optional<ResourceModule> module = test::loadModule(language);
    ASSERT_TRUE(module);
    for (const Case& c : cases) {
      test::DialogDriver user;
      user.when(module->text(c.request.titleId), [&c](HWND dialog) {
        expectCaptionsFit(dialog, windowLayout(c.layout));
        test::press(dialog, kCtlOk);
      });
      Palette palette;
      runPropertyDialog(nullptr, *module, c.request, palette);
    }
  }
}

}  // namespace
}  // namespace k36::winui
