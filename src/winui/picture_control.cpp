// A picture that is a keyboard control and passes the pointer on.
#include "winui/picture_control.h"

#include <windowsx.h>

#include "winui/window_class.h"

namespace k36::winui {
namespace {

// The window's extra bytes: the picture shown, and its side in pixels.
constexpr int kIconSlot = 0;
// The side slot sits one LONG_PTR after the icon slot; registerPictureClass reserves 2 *
// sizeof(LONG_PTR) extra bytes so that both fit.
constexpr int kSideSlot = sizeof(LONG_PTR);

HICON iconOf(HWND window) {
  return reinterpret_cast<HICON>(::GetWindowLongPtrW(window, kIconSlot));
}

// Takes the width of the icon's colour bitmap, or of its mask when it has no colour bitmap; the
// width is used because a monochrome mask is twice as tall as the icon. A null icon, or one
// GetIconInfo cannot read, gives 0. GetIconInfo hands out bitmaps that the caller must delete,
// hence the DeleteObject calls.
int sideOf(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !::GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// Answers STM_SETICON as a static does, by returning the icon that was shown before. This code
// never destroys either icon, so the sender keeps ownership of both.
LRESULT showIcon(HWND window, HICON icon) {
  const HICON previous = iconOf(window);
  ::SetWindowLongPtrW(window, kIconSlot, reinterpret_cast<LONG_PTR>(icon));
  ::SetWindowLongPtrW(window, kSideSlot, sideOf(icon));
  ::InvalidateRect(window, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(previous);
}

// On the dialog's own background, as its static pictures are.
void paint(HWND window) {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(window, &paint);
  // Asks the dialog for its static colour brush, as a static control would, so the dialog's
  // WM_CTLCOLORSTATIC answer sets the background. A FALSE (null) answer falls back to the
  // button-face colour.
  auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(window), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window)));
  RECT client{};
  ::GetClientRect(window, &client);
  ::FillRect(dc, &client, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
  if (const HICON icon = iconOf(window)) {
    // The icon is drawn at its stored side and centred in the client area. For example, a 40 x 40
    // client with a side of 32 puts its corner at (4, 4); a picture larger than the client gets a
    // negative origin and is clipped.
    const int side = static_cast<int>(::GetWindowLongPtrW(window, kSideSlot));
    ::DrawIconEx(dc, (client.right - side) / 2, (client.bottom - side) / 2, icon, side, side, 0,
                 nullptr, DI_NORMAL);
  }
  ::EndPaint(window, &paint);
}

// Built like a standard control notification: the control's ID in the low word of wParam, the code
// in the high word, and the control's window in lParam.
void notifyFocus(HWND window, WORD code) {
  ::SendMessageW(::GetParent(window), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(window)), code),
                 reinterpret_cast<LPARAM>(window));
}

// The same message at the same place of the dialog's client area.
LRESULT passPointer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // GET_X_LPARAM and GET_Y_LPARAM keep negative coordinates, such as a pointer left of or above
  // the picture, and MAKELPARAM packs them back as they are.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const HWND dialog = ::GetParent(window);
  ::MapWindowPoints(window, dialog, &point, 1);
  // Sent rather than posted, so the dialog handles the message before the picture's procedure
  // returns, and its result becomes the picture's. wParam, which holds the button and key state,
  // passes through unchanged.
  return ::SendMessageW(dialog, message, wParam, MAKELPARAM(point.x, point.y));
}

LRESULT CALLBACK pictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // The arrows move an element the keyboard carries; Tab still moves on.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case STM_SETICON:
      return showIcon(window, reinterpret_cast<HICON>(wParam));
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(iconOf(window));
    case WM_ERASEBKGND:
      return 1;  // painted whole with the picture
    case WM_PAINT:
      paint(window);
      return 0;
    // The dialog learns of each focus change through WM_COMMAND, with kPictureFocused or
    // kPictureUnfocused as the notification code.
    case WM_SETFOCUS:
      notifyFocus(window, kPictureFocused);
      return 0;
    case WM_KILLFOCUS:
      notifyFocus(window, kPictureUnfocused);
      return 0;
    // Only these pointer messages are handed on. Right button up, right double click and the wheel
    // go to DefWindowProcW.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      return passPointer(window, message, wParam, lParam);
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

bool registerPictureClass() {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  // Without CS_DBLCLKS no WM_LBUTTONDBLCLK arrives, and a double click comes as two button-downs.
  type.style = CS_DBLCLKS;
  type.lpfnWndProc = pictureProcedure;
  type.cbWndExtra = 2 * sizeof(LONG_PTR);
  type.hInstance = ::GetModuleHandleW(nullptr);
  type.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = kPictureClass;
  return registerClassOnce(type);
}

}  // namespace k36::winui
