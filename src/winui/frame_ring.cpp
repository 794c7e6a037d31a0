// The ring-shaped window of the focus mark and the drag outline.
#include "winui/frame_ring.h"

#include "winui/window_class.h"

namespace k36::winui {
namespace {

constexpr const wchar_t* kRingClass = L"K36Ring";
// The focus mark at 96 DPI: this far outside the control, a dark band this
// wide and a light line inside it that keeps it apart from the icon's colours.
constexpr int kMarkOutset = 4;
constexpr int kMarkBand = 4;
// The selection colour darkened to this many hundredths, as the Linux mark.
constexpr int kMarkShade = 100 * 100 / 140;

int scaled(HWND window, int pixelsAt96) {
  return ::MulDiv(pixelsAt96, static_cast<int>(::GetDpiForWindow(window)), USER_DEFAULT_SCREEN_DPI);
}

FrameRing::Look lookOf(HWND window) {
  return static_cast<FrameRing::Look>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The ring's width: the band and the light line of the mark, one dotted pixel
// of the outline.
int ringWidth(HWND window, FrameRing::Look look) {
  return look == FrameRing::Look::FocusMark ? scaled(window, kMarkBand) + 1 : 1;
}

COLORREF shaded(COLORREF colour) {
  return RGB(GetRValue(colour) * kMarkShade / 100, GetGValue(colour) * kMarkShade / 100,
             GetBValue(colour) * kMarkShade / 100);
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
  ::SetBkColor(dc, colour);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void paint(HWND window) {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(window, &paint);
  RECT rect{};
  ::GetClientRect(window, &rect);
  if (lookOf(window) == FrameRing::Look::FocusMark) {
    fill(dc, rect, ::GetSysColor(COLOR_WINDOW));
    const int band = scaled(window, kMarkBand);
    const COLORREF dark = shaded(::GetSysColor(COLOR_HIGHLIGHT));
    const RECT sides[] = {{rect.left, rect.top, rect.right, rect.top + band},
                          {rect.left, rect.bottom - band, rect.right, rect.bottom},
                          {rect.left, rect.top, rect.left + band, rect.bottom},
                          {rect.right - band, rect.top, rect.right, rect.bottom}};
    for (const RECT& side : sides) fill(dc, side, dark);
  } else {
    fill(dc, rect, RGB(255, 255, 255));
    HGDIOBJ pen = ::SelectObject(dc, ::CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
    HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    ::SelectObject(dc, brush);
    ::DeleteObject(::SelectObject(dc, pen));
  }
  ::EndPaint(window, &paint);
}

LRESULT CALLBACK ringProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint(window);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

bool FrameRing::registerClass() {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = ringProcedure;
  type.hInstance = ::GetModuleHandleW(nullptr);
  type.lpszClassName = kRingClass;
  return registerClassOnce(type);
}

bool FrameRing::create(HWND dialog, int id) {
  m_window = ::CreateWindowExW(0, kRingClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                               dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               ::GetModuleHandleW(nullptr), nullptr);
  if (m_window == nullptr) return false;
  ::SetWindowLongPtrW(m_window, GWLP_USERDATA, static_cast<LONG_PTR>(m_look));
  return true;
}

void FrameRing::show(const RECT& control) {
  if (m_window == nullptr) return;
  RECT outer = control;
  if (m_look == Look::FocusMark) {
    const int outset = scaled(m_window, kMarkOutset);
    ::InflateRect(&outer, outset, outset);
  }
  const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  if (size.cx != m_shape.cx || size.cy != m_shape.cy) {
    // The window owns its shape once it is set.
    const int width = ringWidth(m_window, m_look);
    HRGN ring = ::CreateRectRgn(0, 0, size.cx, size.cy);
    HRGN hole = ::CreateRectRgn(width, width, size.cx - width, size.cy - width);
    ::CombineRgn(ring, ring, hole, RGN_DIFF);
    ::DeleteObject(hole);
    ::SetWindowRgn(m_window, ring, FALSE);
    m_shape = size;
  }
  ::SetWindowPos(m_window, HWND_TOP, outer.left, outer.top, size.cx, size.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::InvalidateRect(m_window, nullptr, TRUE);
}

void FrameRing::hide() {
  if (m_window != nullptr) ::ShowWindow(m_window, SW_HIDE);
}

}  // namespace k36::winui
