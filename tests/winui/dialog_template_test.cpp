// Dialogs from templates built in memory: every control where its dialog
// units put it, with its caption, class and style. Needs a display.
#include "winui/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "winui/owned_handles.h"

namespace k36::winui {
namespace {

// A window class of the test's own, so that one item names a class the system does not predefine
// and its name has to travel in the template as text.
constexpr const wchar_t* kOwnClass = L"K36TemplateTestControl";

// Returning TRUE for WM_INITDIALOG lets the system give the focus to the first control; FALSE for
// every other message leaves it to the default dialog handling, so the dialog does nothing of its
// own.
INT_PTR CALLBACK quietProcedure(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Its result is not checked: if the class is already registered, the system refuses the repeat and
// the first registration stays in place.
void registerOwnClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kOwnClass;
  ::RegisterClassExW(&windowClass);
}

// GetWindowRect gives screen coordinates; mapping the RECT's two corners from the screen into the
// dialog yields client coordinates, the same frame that MapDialogRect gives for the expected
// rectangle.
RECT childRect(HWND dialog, HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Each item's dialog-unit rectangle is turned into pixels by the dialog's own MapDialogRect and
// compared within one pixel, which allows for rounding.
TEST(DialogTemplateTest, LaysOutEveryControlWithinAPixelOfItsDialogUnits) {
  registerOwnClass();
  // Odd captions and lengths shift the items that follow off a 4-byte
  // boundary unless each is aligned.
  const std::vector<DialogItem> items{
      {L"BUTTON", L"&Übertragen", BS_PUSHBUTTON | WS_TABSTOP, 1119, {7, 7, 50, 14}},
      {L"STATIC", L"Restliche Zeichen Zeile 1", SS_LEFT, 1250, {7, 26, 101, 9}},
      {L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 1056, {113, 24, 91, 13}, WS_EX_CLIENTEDGE},
      {L"BUTTON", L"Uhrzeit", BS_GROUPBOX, 1193, {7, 44, 83, 41}},
      {kOwnClass, L"x", 0, 1202, {211, 7, 17, 17}},
      {L"STATIC", L"Numeroteur", SS_CENTER, 1184, {233, 90, 320, 213}},
  };
  const DialogFrame frame{L"K36 Vodex easy", WS_POPUP | WS_CAPTION | WS_SYSMENU, {0, 0, 560, 310}};
  const std::vector<DWORD> layout = buildDialogTemplate(frame, items);
  OwnedWindow dialog(::CreateDialogIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), nullptr,
      quietProcedure, 0));
  ASSERT_TRUE(dialog) << "error " << ::GetLastError() << " (1400: no X display for wine)";

  // The frame's size, 560 by 310 dialog units, in pixels by the dialog's font; the client area
  // must match it within a pixel.
  RECT client{0, 0, 560, 310};
  ::MapDialogRect(dialog.get(), &client);
  RECT actual{};
  ::GetClientRect(dialog.get(), &actual);
  EXPECT_NEAR(actual.right, client.right, 1);
  EXPECT_NEAR(actual.bottom, client.bottom, 1);
  wchar_t text[64] = {};
  ::GetWindowTextW(dialog.get(), text, 64);
  EXPECT_STREQ(text, L"K36 Vodex easy");

  for (const DialogItem& item : items) {
    SCOPED_TRACE(item.id);
    HWND child = ::GetDlgItem(dialog.get(), item.id);
    ASSERT_NE(child, nullptr);
    // The item keeps x, y, width and height, while MapDialogRect wants corners: {7, 7, 50, 14}
    // becomes {7, 7, 57, 21} before it is mapped.
    RECT expected{item.rect.x, item.rect.y, item.rect.x + item.rect.width,
                  item.rect.y + item.rect.height};
    ::MapDialogRect(dialog.get(), &expected);
    const RECT placed = childRect(dialog.get(), child);
    EXPECT_NEAR(placed.left, expected.left, 1);
    EXPECT_NEAR(placed.top, expected.top, 1);
    EXPECT_NEAR(placed.right, expected.right, 1);
    EXPECT_NEAR(placed.bottom, expected.bottom, 1);
    ::GetWindowTextW(child, text, 64);
    EXPECT_STREQ(text, item.caption.c_str());
    ::GetClassNameW(child, text, 64);
    // Compared ordinally and without regard to case, because the system reports a predefined class
    // such as BUTTON in its own spelling, "Button".
    EXPECT_EQ(::CompareStringOrdinal(text, -1, item.className.c_str(), -1, TRUE), CSTR_EQUAL);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    // The window may carry more style bits than the item asked for; only the requested ones must
    // all be present, and WS_CHILD must be among them.
    EXPECT_EQ(style & item.style, item.style);
    EXPECT_TRUE(style & WS_CHILD);
  }
}

TEST(DialogTemplateTest, GivesTheDialogTheSystemsDialogFontInItsSize) {
  for (const WORD points : {WORD{8}, WORD{9}}) {
    SCOPED_TRACE(points);
    const DialogFrame frame{L"", WS_POPUP, {0, 0, 100, 50}, 0, points};
    const std::vector<DWORD> layout = buildDialogTemplate(frame, {});
    OwnedWindow dialog(::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), nullptr,
        quietProcedure, 0));
    ASSERT_TRUE(dialog);
    auto* font = reinterpret_cast<HFONT>(::SendMessageW(dialog.get(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW face{};
    ::GetObjectW(font, sizeof face, &face);
    // The points at the screen's resolution.
    HDC screen = ::GetDC(nullptr);
    // Points to pixels at the screen's vertical resolution: at 96 dots per inch, 8 points gives
    // MulDiv(8, 96, 72) = 11 (10.67 rounded) and 9 points gives 12.
    const int pixels = ::MulDiv(points, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    // A negative lfHeight gives the character height, so only the magnitude is compared.
    EXPECT_EQ(std::abs(face.lfHeight), pixels);
  }
}

}  // namespace
}  // namespace k36::winui
