// The main window's making, its message loop and procedure, the timers, and
// the way out.
#include "winui/main_frame.h"

#include <windowsx.h>

#include "shared/caption_ids.h"
#include "shared/main_window_layout.h"
#include "shared/resource_ids.h"
#include "winui/frame_ring.h"
#include "winui/picture_control.h"

namespace k36::winui {
namespace {

constexpr DWORD kFrameStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER;
constexpr UINT_PTR kMinuteTimer = 1;
constexpr UINT kMinuteTimerMilliseconds = 1000;

bool isButtonDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

POINT pointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

MainFrame::MainFrame(const ResourceModule& module, Session& session, Prompter& prompter)
    : m_module(module),
      m_session(session),
      m_composer(session.set(), session.history(), prompter, module.strings()),
      m_controls(module),
      m_textBox(session.palette()),
      m_device(module, session) {}

MainFrame::~MainFrame() {
  destroyWindow();
}

bool MainFrame::create() {
  if (!registerPictureClass() || !FrameRing::registerClass()) return false;
  const std::vector<DWORD> layout = m_controls.dialogTemplate(
      m_module.caption(kCapMainTitle.dialog, kCapMainTitle.control), kFrameStyle);
  m_window.reset(::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                              reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
                                              nullptr, procedure, reinterpret_cast<LPARAM>(this)));
  if (!m_window) return false;
  m_textBox.setContents(m_session.palette().text);
  showImprint();
  minuteTick();
  ::SetTimer(window(), kMinuteTimer, kMinuteTimerMilliseconds, nullptr);
  return true;
}

int MainFrame::run() {
  ::ShowWindow(window(), SW_SHOWNORMAL);
  MSG message{};
  while (m_window && ::GetMessageW(&message, nullptr, 0, 0) > 0) handle(message);
  return 0;
}

void MainFrame::handle(MSG& message) {
  if (isOurs(message.hwnd)) {
    // A click anywhere ends an element's carry by the keyboard first.
    if (isButtonDown(message.message)) mirror(m_composer.interrupt());
    const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    if (keyDown && keyPressed(message)) return;
    // The wheel turns the imprints over whichever control it reaches.
    if (message.message == WM_MOUSEWHEEL) {
      mirror(m_composer.wheel(GET_WHEEL_DELTA_WPARAM(message.wParam)));
      return;
    }
  }
  // No command acts on the imprint while an element is in flight.
  if (m_window && m_composer.shortcutAllowed() &&
      ::TranslateAcceleratorW(window(), m_shortcuts.get(), &message))
    return;
  if (m_window && ::IsDialogMessageW(window(), &message)) return;
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

bool MainFrame::isOurs(HWND window) const {
  return m_window && window != nullptr &&
         (window == this->window() || ::IsChild(this->window(), window));
}

INT_PTR CALLBACK MainFrame::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<MainFrame*>(lParam)->onInit(window);
    return TRUE;
  }
  auto* frame = reinterpret_cast<MainFrame*>(::GetWindowLongPtrW(window, DWLP_USER));
  return frame == nullptr ? FALSE : frame->dispatch(message, wParam, lParam);
}

INT_PTR MainFrame::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_LBUTTONDOWN:
      leftPressed(pointOf(lParam));
      return TRUE;
    case WM_MOUSEMOVE:
      pointerMoved(pointOf(lParam));
      return TRUE;
    case WM_LBUTTONUP:
      leftReleased(pointOf(lParam));
      return TRUE;
    case WM_LBUTTONDBLCLK:
      doubleClicked(pointOf(lParam));
      return TRUE;
    case WM_RBUTTONDOWN:
      rightPressed(pointOf(lParam));
      return TRUE;
    case WM_CAPTURECHANGED:
      captureLost();
      return TRUE;
    case WM_SETCURSOR:
      if (!keepCursor()) return FALSE;
      ::SetWindowLongPtrW(window(), DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) mirror(m_composer.focusLost());
      return FALSE;
    case WM_TIMER:
      onTimer(wParam);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(
          m_controls.colours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
    case WM_DPICHANGED:
      onDpiChanged(*reinterpret_cast<const RECT*>(lParam));
      return TRUE;
    case WM_CLOSE:
      onClose();
      return TRUE;
    default:
      return FALSE;
  }
}

void MainFrame::onInit(HWND window) {
  m_controls.attach(window);
  m_textBox.attach(::GetDlgItem(window, kCtlTextBox));
  ::SetMenu(window, buildMenu().release());  // the window destroys its menu
  fitClientToLayout(window);
  m_bigIcon = m_module.icon(kIconApplication, ::GetSystemMetrics(SM_CXICON));
  m_smallIcon = m_module.icon(kIconApplication, ::GetSystemMetrics(SM_CXSMICON));
  ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon.get()));
  ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.get()));
  const ACCEL shortcuts[] = {
      {FCONTROL | FVIRTKEY, 'Z', kCmdUndo},
      {FCONTROL | FVIRTKEY, 'Y', kCmdRedo},
      {FCONTROL | FSHIFT | FVIRTKEY, 'Z', kCmdRedo},
  };
  m_shortcuts.reset(::CreateAcceleratorTableW(const_cast<ACCEL*>(shortcuts), 3));
}

// The menu bar takes its height from the client area the template gave:
// the window grows by it, so the whole layout stays in view.
void MainFrame::fitClientToLayout(HWND window) {
  RECT client{0, 0, kMainWindowLayout.cx, kMainWindowLayout.cy};
  ::MapDialogRect(window, &client);
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
  ::AdjustWindowRectExForDpi(&client, style, TRUE, exStyle, ::GetDpiForWindow(window));
  ::SetWindowPos(window, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainFrame::onTimer(UINT_PTR timer) {
  if (timer == kMinuteTimer) {
    minuteTick();
    return;
  }
  // The navigation button pressed for a moment comes up again.
  ::KillTimer(window(), timer);
  ::SendDlgItemMessageW(window(), static_cast<int>(timer), BM_SETSTATE, FALSE, 0);
}

void MainFrame::minuteTick() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  mirror(m_composer.minuteTick(now.wMinute));
}

void MainFrame::onDpiChanged(const RECT& suggested) {
  ::SetWindowPos(window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  m_controls.rescale();
}

// "&Beenden", the exit button, the close box and Alt+F4 all come here. An
// element in flight goes back first, so it is stored where it was; a store
// that failed keeps the window open.
void MainFrame::onClose() {
  mirror(m_composer.windowClosing());
  if (!m_session.close()) return;
  destroyWindow();
}

// The session has ended itself (a damaged imprint of a read-only working
// copy): the window goes without storing anything.
void MainFrame::closeAtOnce() {
  destroyWindow();
}

// Nothing the window does while it goes reaches the frame any more.
void MainFrame::destroyWindow() {
  if (!m_window) return;
  ::KillTimer(window(), kMinuteTimer);
  ::SetWindowLongPtrW(window(), DWLP_USER, 0);
  m_window.reset();
}

}  // namespace k36::winui
