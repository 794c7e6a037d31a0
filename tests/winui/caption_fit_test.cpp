// Every caption fits its control in every language at the screen's
// resolution: every window of the layout table as it is made from the table,
// and the property dialogs as they run. Each caption is measured in its
// control's font, in the room the control leaves its text. Needs a display;
// scripts/windows-test runs these at 96 and again at 144 DPI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "language/language_choice.h"
#include "platform/win32_text.h"
#include "shared/control_ids.h"
#include "shared/string_ids.h"
#include "shared/window_layouts.h"
#include "winui/dialog_driver.h"
#include "winui/layout_dialog.h"
#include "winui/module_paths.h"
#include "winui/owned_handles.h"
#include "winui/property_dialogs.h"
#include "winui/resource_module.h"

namespace k36::winui {
namespace {

struct NamedWindow {
  WindowName name;
  const char* text;
};

constexpr NamedWindow kWindows[] = {
    {WindowName::Main, "main window"},         {WindowName::Time, "time dialog"},
    {WindowName::Date, "date dialog"},         {WindowName::Numbering, "numbering dialog"},
    {WindowName::Text, "allowed characters"},  {WindowName::Port, "port dialog"},
    {WindowName::Transfer, "transfer dialog"}, {WindowName::About, "information box"},
};

// What the controls take from their rectangle before the text, in pixels at
// 96 DPI, the larger of the classic and the themed look: a push button's frame
// with the default button's outline; a radio button's mark and the gap after
// it; a group box's indent of its title from the frame's corner, kept on the
// right as well.
constexpr int kButtonFrame = 3;
constexpr int kRadioMark = 13;
constexpr int kRadioGap = 6;
constexpr int kGroupTitleIndent = 12;

INT_PTR CALLBACK lookProcedure(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  reinterpret_cast<LayoutLook*>(lParam)->apply(dialog);
  return TRUE;
}

// Controls whose caption is a text they show; the others' caption is a
// picture's number, or they have none.
bool showsCaption(const LayoutControl& control) {
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
      return control.caption != 0;
    default:
      return false;
  }
}

// The room in pixels the control leaves its caption.
RECT captionRoom(HWND control, ControlKind kind) {
  RECT room{};
  ::GetClientRect(control, &room);
  const UINT dpi = ::GetDpiForWindow(control);
  const auto scaled = [dpi](int pixels) { return ::MulDiv(pixels, static_cast<int>(dpi), 96); };
  switch (kind) {
    case ControlKind::Button:
      ::InflateRect(&room, -scaled(kButtonFrame), -scaled(kButtonFrame));
      break;
    case ControlKind::RadioButton:
      room.left += scaled(kRadioMark + kRadioGap);
      break;
    case ControlKind::GroupBox:
      room.left += scaled(kGroupTitleIndent);
      room.right -= scaled(kGroupTitleIndent);
      break;
    default:
      break;
  }
  return room;
}

// How far the letters of a one-line text reach, drawn in the font selected
// into dc. Wine measures text wider than it draws it (its widths come from
// the font's outlines, its letters from the hinted ones: about 8 % apart for
// the dialog font at 8 points), so the text is drawn and its ink measured.
LONG inkWidth(HDC dc, const std::wstring& text, UINT format, LONG measured) {
  const LONG width = measured + 16;
  const LONG height = 64;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const OwnedBitmap canvas(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&::DeleteDC)> memory(
      ::CreateCompatibleDC(dc), &::DeleteDC);
  if (!canvas || !memory) return measured;
  const HGDIOBJ oldBitmap = ::SelectObject(memory.get(), canvas.get());
  const HGDIOBJ oldFont = ::SelectObject(memory.get(), ::GetCurrentObject(dc, OBJ_FONT));
  RECT all{0, 0, width, height};
  ::FillRect(memory.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SetTextColor(memory.get(), RGB(0, 0, 0));
  ::SetBkMode(memory.get(), TRANSPARENT);
  ::DrawTextW(memory.get(), text.c_str(), static_cast<int>(text.size()), &all, format);
  ::GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  LONG reach = 0;
  for (LONG y = 0; y < height; ++y)
    for (LONG x = reach; x < width; ++x)
      if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) reach = x + 1;
  ::SelectObject(memory.get(), oldFont);
  ::SelectObject(memory.get(), oldBitmap);
  return reach;
}

// The size the caption takes in the control's font: a label shows an "&" as
// it stands, the others mark a mnemonic with it; a word-wrapping label breaks
// where the control breaks it, at the room's width.
SIZE captionSize(HWND control, const std::wstring& caption, LONG width, const LayoutControl& item) {
  const bool wraps = (item.hints & kHintWordWrap) != 0;
  UINT format = DT_LEFT | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
  if (item.kind == ControlKind::Label) format |= DT_NOPREFIX;
  RECT needed{0, 0, width, 0};
  HDC dc = ::GetDC(control);
  const HGDIOBJ before =
      ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, format | DT_CALCRECT);
  if (!wraps) needed.right = inkWidth(dc, caption, format, needed.right);
  ::SelectObject(dc, before);
  ::ReleaseDC(control, dc);
  return {needed.right - needed.left, needed.bottom - needed.top};
}

std::string sizeText(LONG width, LONG height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Why the control's caption does not fit it, or nothing when it does.
std::optional<std::string> misfit(HWND control, const LayoutControl& item,
                                  const std::wstring& caption) {
  const RECT room = captionRoom(control, item.kind);
  const LONG width = room.right - room.left;
  const LONG height = room.bottom - room.top;
  const SIZE needed = captionSize(control, caption, width, item);
  if (needed.cx <= width && needed.cy <= height) return std::nullopt;
  return "\"" + platform::narrowUtf8(caption) + "\" needs " + sizeText(needed.cx, needed.cy) +
         " px, has " + sizeText(width, height) + " at " +
         std::to_string(::GetDpiForWindow(control)) + " DPI";
}

// Every caption of the window, made from its layout, that does not fit:
// where, the caption, what it needs and has.
std::vector<std::string> misfits(const NamedWindow& window, const ResourceModule& module) {
  const WindowLayout& layout = windowLayout(window.name);
  LayoutLook look(layout, module);
  const std::vector<DWORD> bytes = layoutTemplate(layout, module, L"", WS_POPUP | WS_CAPTION);
  const OwnedWindow dialog(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), nullptr,
      lookProcedure, reinterpret_cast<LPARAM>(&look)));
  if (!dialog) return {std::string(window.text) + ": no dialog was made"};
  std::vector<std::string> found;
  for (const LayoutControl& control : layout) {
    if (!showsCaption(control)) continue;
    const std::wstring caption = module.caption(layout.dialog, control.caption);
    const std::string where = std::string(window.text) + ", control " + std::to_string(control.id) +
                              ", " + module.language().name + ": ";
    HWND child = ::GetDlgItem(dialog.get(), control.id);
    if (caption.empty() || child == nullptr) {
      found.push_back(where + "no caption or no control");
      continue;
    }
    if (const std::optional<std::string> why = misfit(child, control, caption))
      found.push_back(where + *why);
  }
  return found;
}

int screenDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

// The program is aware of each screen's resolution by its manifest; this
// thread's windows are made the same way while the test runs.
class PerMonitorAware {
 public:
  PerMonitorAware()
      : m_before(::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) {}
  ~PerMonitorAware() { ::SetThreadDpiAwarenessContext(m_before); }
  PerMonitorAware(const PerMonitorAware&) = delete;
  PerMonitorAware& operator=(const PerMonitorAware&) = delete;

 private:
  DPI_AWARENESS_CONTEXT m_before;
};

TEST(CaptionFitTest, EveryCaptionOfEveryLayoutFitsInEveryLanguage) {
  const PerMonitorAware aware;
  const int dpi = screenDpi();
  // scripts/windows-test names the resolution it set, so that a run meant
  // for 150 % cannot pass at 100 % unseen.
  if (const char* expected = std::getenv("K36_EXPECTED_DPI")) {
    EXPECT_EQ(dpi, std::atoi(expected));
  }
  for (const ModuleLanguage& language : kModuleLanguages) {
    const std::optional<ResourceModule> module = test::loadModule(language);
    ASSERT_TRUE(module) << language.name;
    for (const NamedWindow& window : kWindows)
      for (const std::string& found : misfits(window, *module)) ADD_FAILURE() << found;
  }
}

// The property dialogs as the window runs them, with the texts they show.
TEST(CaptionFitTest, EveryCaptionOfThePropertyDialogsFitsInEveryLanguage) {
  const PerMonitorAware aware;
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
        for (const LayoutControl& control : windowLayout(c.layout)) {
          if (!showsCaption(control)) continue;
          HWND child = ::GetDlgItem(dialog, control.id);
          wchar_t shown[256] = {};
          ::GetWindowTextW(child, shown, 256);
          const std::optional<std::string> why = misfit(child, control, shown);
          EXPECT_FALSE(why) << "dialog " << windowLayout(c.layout).dialog << ", control "
                            << control.id << ": " << why.value_or("");
        }
        test::press(dialog, kCtlOk);
      });
      Palette palette;
      runPropertyDialog(nullptr, *module, c.request, palette);
    }
  }
}

}  // namespace
}  // namespace k36::winui
