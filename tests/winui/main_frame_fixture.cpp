// Driving the real main window with the system's messages.
#include "main_frame_fixture.h"

#include <filesystem>
#include <vector>

#include "module_paths.h"
#include "shared/main_window_layout.h"
#include "support/imprint_files.h"

namespace k36::test {
namespace {

// Key lParams carry a repeat count of 1; bit 29 marks Alt held, and key-up messages also set bit
// 30 (key was down) and bit 31 (being released).
constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr LPARAM kKeyUp = (LPARAM{1} << 30) | (LPARAM{1} << 31);
// Long enough for a menu to open under a loaded wine.
constexpr UINT kMenuWaitMilliseconds = 200;

// Holds the action the one-shot menu timer runs; thread_local because the timer and the menu are
// on the test's thread.
thread_local std::function<void()> t_whenMenuOpens;

// The timer was set with no window, so it is killed by its id alone. The action is moved out and
// cleared before it runs, so it runs at most once.
void CALLBACK menuTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(nullptr, timer);
  std::function<void()> act = std::move(t_whenMenuOpens);
  t_whenMenuOpens = nullptr;
  if (act) act();
}

// EnumThreadWindows callback: it skips windows of other classes or hidden ones, and stores the
// first match and stops by returning FALSE.
BOOL CALLBACK findMenu(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32768" || !::IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The topmost control at a screen point that takes the pointer, as the
// system finds it: a static text or a group box lets it through to the dialog.
HWND windowAt(HWND dialog, POINT screen) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    if (!::IsWindowVisible(child) || !::PtInRect(&rect, screen)) continue;
    const LRESULT hit = ::SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hit != HTTRANSPARENT) return child;
  }
  return dialog;
}

}  // namespace

// If loading the module fails, m_module stays empty and open() then returns false.
MainFrameFixture::MainFrameFixture() {
  std::filesystem::create_directories(m_home.file("run"));
  m_module = winui::ResourceModule::load(moduleFolder() + L"\\Deutsch.dll", kModuleLanguages[0]);
}

// The frame is dropped before the session it was made over; the pump then runs messages posted
// during teardown.
MainFrameFixture::~MainFrameFixture() {
  m_frame.reset();
  m_session.reset();
  pump();
}

// Steps run in order and stop at the first failure. Showing the window and bringing it to the
// foreground lets focus and key messages reach it, and the pump runs its first messages.
bool MainFrameFixture::open() {
  if (!m_module) return false;
  m_session = std::make_unique<Session>(m_folders, m_home.file("run"), m_prompter,
                                        m_module->strings(), m_settings.store());
  if (!m_session->open()) return false;
  m_frame = std::make_unique<winui::MainFrame>(*m_module, *m_session, m_prompter);
  if (!m_frame->create()) return false;
  ::ShowWindow(dialog(), SW_SHOWNORMAL);
  ::SetForegroundWindow(dialog());
  pump();
  return true;
}

void MainFrameFixture::closeWindow() {
  ::PostMessageW(dialog(), WM_CLOSE, 0, 0);
  pump();
}

// Drains every message queued for this thread. While a frame exists, each one goes through the
// frame's handle; once it is reset they are translated and dispatched directly.
void MainFrameFixture::pump() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (m_frame) {
      m_frame->handle(message);
    } else {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
}

// At most 255 characters; longer text is cut off.
std::wstring MainFrameFixture::text(int control) const {
  wchar_t buffer[256] = {};
  ::GetWindowTextW(item(control), buffer, 256);
  return buffer;
}

// GetMenuState returns -1 for a missing command, which has both bits set, so that also reads as
// not enabled.
bool MainFrameFixture::menuEnabled(int command) const {
  return (::GetMenuState(::GetMenu(dialog()), static_cast<UINT>(command), MF_BYCOMMAND) &
          (MF_GRAYED | MF_DISABLED)) == 0;
}

std::string MainFrameFixture::storedLines(int imprint) const {
  return storedLinesOf(readFile(m_session->workingCopyPath()), imprint);
}

RECT MainFrameFixture::focusMark() const {
  const HWND mark = item(winui::kCtlFocusMark);
  RECT rect{};
  if (!::IsWindowVisible(mark)) return rect;
  ::GetWindowRect(mark, &rect);
  ::MapWindowPoints(nullptr, dialog(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

POINT MainFrameFixture::centre(int control) const {
  const LayoutControl& layout = *kMainWindowLayout.find(control);
  RECT rect{layout.x, layout.y, layout.x + layout.cx, layout.y + layout.cy};
  ::MapDialogRect(dialog(), &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The window holding capture gets the message, as the system would do, and the point is converted
// into that target's client coordinates. The message is posted and then pumped, so it is handled
// before this returns.
void MainFrameFixture::mouse(UINT message, POINT client, WPARAM buttons) {
  POINT screen = client;
  ::ClientToScreen(dialog(), &screen);
  const HWND held = ::GetCapture();
  const HWND target = held != nullptr ? held : windowAt(dialog(), screen);
  POINT local = screen;
  ::ScreenToClient(target, &local);
  ::PostMessageW(target, message, buttons, MAKELPARAM(local.x, local.y));
  pump();
}

// Moving through the midpoint before reaching the target, with the button flag held, gives
// handlers movement to act on before the release.
void MainFrameFixture::drag(int fromControl, int toControl) {
  const POINT from = centre(fromControl);
  const POINT to = centre(toControl);
  mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
  mouse(WM_MOUSEMOVE, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2}, MK_LBUTTON);
  mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
  mouse(WM_LBUTTONUP, to, 0);
}

// Follows the system's order for a double-click: down, up, double-click, up.
void MainFrameFixture::doubleClick(int control) {
  press(control);
  release(control);
  mouse(WM_LBUTTONDBLCLK, centre(control), MK_LBUTTON);
  release(control);
}

// After kMenuWaitMilliseconds the timer looks for the thread's visible menu window. If none is
// found, seen keeps its defaults. Otherwise only the entry at position 0 is read, then Down and
// Return choose it, or Escape closes the menu.
void MainFrameFixture::whenMenuOpens(const std::function<bool(const MenuSeen&)>& choose,
                                     MenuSeen& seen) {
  t_whenMenuOpens = [this, choose, &seen] {
    HWND menuWindow = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), findMenu, reinterpret_cast<LPARAM>(&menuWindow));
    if (menuWindow == nullptr) return;
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    wchar_t entry[128] = {};
    ::GetMenuStringW(menu, 0, entry, 128, MF_BYPOSITION);
    seen.text = entry;
    seen.enabled = (::GetMenuState(menu, 0, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
    const std::vector<WPARAM> presses =
        choose(seen) ? std::vector<WPARAM>{VK_DOWN, VK_RETURN} : std::vector<WPARAM>{VK_ESCAPE};
    for (const WPARAM key : presses) ::PostMessageW(menuWindow, WM_KEYDOWN, key, 1);
  };
  ::SetTimer(nullptr, 0, kMenuWaitMilliseconds, menuTimer);
}

// The timer is armed before the button goes down, so seen is filled while the button messages are
// pumped.
MenuSeen MainFrameFixture::rightClick(int control,
                                      const std::function<bool(const MenuSeen&)>& choose) {
  MenuSeen seen;
  whenMenuOpens(choose, seen);
  mouse(WM_RBUTTONDOWN, centre(control), MK_RBUTTON);
  mouse(WM_RBUTTONUP, centre(control), 0);
  return seen;
}

// WM_MOUSEWHEEL takes screen coordinates. The delta goes into the high word as a WORD, so -120 is
// stored as 0xFF88 and reads back signed.
void MainFrameFixture::wheel(int delta) {
  POINT screen = centre(kCtlPreviewA);
  ::ClientToScreen(dialog(), &screen);
  const HWND target = focused() != nullptr ? focused() : dialog();
  ::PostMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
                 MAKELPARAM(screen.x, screen.y));
  pump();
}

// Modifiers go into the thread's keyboard state so that key-state queries see them during
// handling; the saved state is restored afterwards.
void MainFrameFixture::key(UINT key, bool shift, bool control) {
  BYTE saved[256] = {};
  ::GetKeyboardState(saved);
  BYTE state[256] = {};
  std::copy(std::begin(saved), std::end(saved), std::begin(state));
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = control ? 0x80 : 0;
  ::SetKeyboardState(state);
  const HWND target = focused() != nullptr ? focused() : dialog();
  ::PostMessageW(target, WM_KEYDOWN, key, 1);
  pump();
  ::PostMessageW(target, WM_KEYUP, key, 1 | kKeyUp);
  pump();
  ::SetKeyboardState(saved);
}

void MainFrameFixture::altKey(UINT key) {
  const HWND target = focused() != nullptr ? focused() : dialog();
  ::PostMessageW(target, WM_SYSKEYDOWN, key, 1 | kAltDown);
  pump();
  ::PostMessageW(target, WM_SYSKEYUP, key, 1 | kAltDown | kKeyUp);
  pump();
}

void MainFrameFixture::keys(std::initializer_list<UINT> sequence) {
  for (const UINT k : sequence) key(k);
}

// Each character goes to whatever holds the focus at that moment and is pumped on its own, so each
// is handled before the next arrives.
void MainFrameFixture::type(const std::wstring& characters) {
  for (const wchar_t character : characters) {
    ::PostMessageW(focused(), WM_CHAR, character, 1);
    pump();
  }
}

void MainFrameFixture::tabFromTextBox(int steps) {
  focusOn(kCtlTextBox);
  for (int k = 0; k < steps; ++k) key(VK_TAB);
}

void MainFrameFixture::focusOn(int control) {
  ::SetFocus(item(control));
  pump();
}

}  // namespace k36::test
