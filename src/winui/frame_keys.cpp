// The keyboard over the composer: the window's key messages as the front
// door's keys, seen before any control of the window gets them.
#include "winui/main_frame.h"

namespace k36::winui {
namespace {

// Set in a key message's lParam: the Alt key is down; the key was down
// before (the message repeats a held key).
constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr LPARAM kWasDown = LPARAM{1} << 30;

KeyCode keyCodeOf(WPARAM key) {
  switch (key) {
    case VK_SPACE:
      return KeyCode::Space;
    case VK_LEFT:
      return KeyCode::Left;
    case VK_RIGHT:
      return KeyCode::Right;
    case VK_UP:
      return KeyCode::Up;
    case VK_DOWN:
      return KeyCode::Down;
    case VK_RETURN:
      return KeyCode::Enter;
    case VK_ESCAPE:
      return KeyCode::Escape;
    case VK_DELETE:
      return KeyCode::Delete;
    case VK_MENU:
      return KeyCode::Alt;
    case VK_F1:
      return KeyCode::F1;
    case VK_F10:
      return KeyCode::F10;
    case VK_APPS:
      return KeyCode::Menu;
    default:
      return KeyCode::Other;
  }
}

bool isDown(int key) {
  return (::GetKeyState(key) & 0x8000) != 0;
}

KeyPress keyPressOf(const MSG& message) {
  return KeyPress{keyCodeOf(message.wParam), isDown(VK_SHIFT), isDown(VK_CONTROL),
                  message.message == WM_SYSKEYDOWN && (message.lParam & kAltDown) != 0,
                  (message.lParam & kWasDown) != 0};
}

}  // namespace

// True when the key was used up; the others take their normal way. A
// context menu the key asks for opens at the focused control.
bool MainFrame::keyPressed(const MSG& message) {
  const PointerPlace focused = m_controls.keyPlace(message.hwnd);
  const ComposerUpdate update = m_composer.key(keyPressOf(message), focused, paletteValues());
  mirror(update);
  if (update.menu && m_window)
    if (const HWND control = m_controls.keyControl(focused)) {
      const RECT rect = m_controls.rectOf(control);
      POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
      ::ClientToScreen(window(), &centre);
      popMenu(*update.menu, centre);
    }
  return update.used;
}

}  // namespace k36::winui
