// Plays the user in the modal dialogs a test opens on its own thread: each
// action waits for a visible dialog with its title, reads and presses what it
// likes, and ends it. A dialog the action leaves open (after a key it posts,
// say) has a few seconds to close; then the test fails and the dialog is
// cancelled, so the test ends.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "winui/module_paths.h"
#include "winui/resource_module.h"

namespace k36::test {

// A visible dialog of this thread with the title (any title for nullptr).
// Other test programs run beside this one on the same display: their
// dialogs, of the same titles, are none of this test's business.
inline HWND shownDialog(const wchar_t* title) {
  struct Search {
    const wchar_t* title;
    HWND found;
  } search{title, nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM lParam) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(lParam);
        wchar_t name[16] = {};
        wchar_t text[256] = {};
        ::GetClassNameW(window, name, 16);
        ::GetWindowTextW(window, text, 256);
        if (::IsWindowVisible(window) && std::wstring(name) == L"#32770" &&
            (wanted.title == nullptr || wanted.title == std::wstring(text)))
          wanted.found = window;
        return wanted.found == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

class DialogDriver {
 public:
  using Action = std::function<void(HWND dialog)>;

  DialogDriver() {
    t_driver = this;
    m_timer = ::SetTimer(nullptr, 0, kPollMs, poll);
  }
  ~DialogDriver() {
    ::KillTimer(nullptr, m_timer);
    t_driver = nullptr;
    EXPECT_TRUE(m_actions.empty()) << "a dialog never showed";
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // The next dialog titled title gets action.
  void when(std::wstring title, Action action) {
    m_actions.emplace_back(std::move(title), std::move(action));
  }
  int actionsRun() const { return m_run; }

 private:
  static constexpr UINT kPollMs = 50;

  static constexpr ULONGLONG kGiveUpMs = 5000;

  static void CALLBACK poll(HWND, UINT, UINT_PTR, DWORD) {
    DialogDriver* driver = t_driver;
    if (driver == nullptr) return;
    driver->watchLeftDialog();
    if (driver->m_actions.empty()) return;
    HWND dialog = shownDialog(driver->m_actions.front().first.c_str());
    if (dialog == nullptr) return;
    const Action action = std::move(driver->m_actions.front().second);
    driver->m_actions.pop_front();
    ++driver->m_run;
    action(dialog);
    driver->m_left = dialog;
    driver->m_leftAt = ::GetTickCount64();
  }

  void watchLeftDialog() {
    if (m_left == nullptr) return;
    if (!::IsWindow(m_left) || !::IsWindowVisible(m_left)) {
      m_left = nullptr;
    } else if (::GetTickCount64() - m_leftAt >= kGiveUpMs) {
      ADD_FAILURE() << "an action left its dialog open";
      ::PostMessageW(std::exchange(m_left, nullptr), WM_COMMAND, IDCANCEL, 0);
    }
  }

  static inline thread_local DialogDriver* t_driver = nullptr;
  UINT_PTR m_timer = 0;
  std::deque<std::pair<std::wstring, Action>> m_actions;
  int m_run = 0;
  HWND m_left = nullptr;  // the dialog of the last action, until it closes
  ULONGLONG m_leftAt = 0;
};

inline std::wstring itemText(HWND dialog, int control) {
  wchar_t text[512] = {};
  ::GetDlgItemTextW(dialog, control, text, 512);
  return text;
}

inline bool itemVisible(HWND dialog, int control) {
  return (::GetWindowLongW(::GetDlgItem(dialog, control), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Presses a button as a click does, a radio button among them.
inline void press(HWND dialog, int button) {
  ::SendMessageW(::GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

inline bool isChecked(HWND dialog, int control) {
  return ::IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

inline bool isEnabled(HWND dialog, int control) {
  return ::IsWindowEnabled(::GetDlgItem(dialog, control)) != FALSE;
}

inline std::wstring windowTitle(HWND dialog) {
  wchar_t text[256] = {};
  ::GetWindowTextW(dialog, text, 256);
  return text;
}

// Types each character into the control as the keyboard would.
inline void typeText(HWND dialog, int control, std::wstring_view text) {
  for (const wchar_t character : text)
    ::SendDlgItemMessageW(dialog, control, WM_CHAR, character, 1);
}

// A key pressed and let go on the control.
inline void pressKey(HWND dialog, int control, UINT key) {
  ::SendDlgItemMessageW(dialog, control, WM_KEYDOWN, key, 1);
  ::SendDlgItemMessageW(dialog, control, WM_KEYUP, key, 0xC0000001);
}

// Keys pressed on the keyboard while the control has the focus, with the
// dialog in front: they take the system's own way (F1 turns into a help
// request) and arrive through the dialog's message loop, after the action.
inline void keyboardKeys(HWND dialog, int control, std::initializer_list<WORD> keys) {
  ::SetForegroundWindow(dialog);
  ::SetFocus(::GetDlgItem(dialog, control));
  ASSERT_EQ(::GetForegroundWindow(), dialog);
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
      input.ki.dwFlags = flags;
      inputs.push_back(input);
    }
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The text colour the dialog gives a static control.
inline COLORREF textColour(HWND dialog, int control) {
  HDC dc = ::GetDC(dialog);
  ::SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
  const COLORREF colour = ::GetTextColor(dc);
  ::ReleaseDC(dialog, dc);
  return colour;
}

// The colour pixels of an icon, top row first; empty for no icon.
inline std::vector<BYTE> iconPixels(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !::GetIconInfo(icon, &info)) return {};
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = bitmap.bmWidth;
  format.bmiHeader.biHeight = -bitmap.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> pixels(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight * 4);
  HDC screen = ::GetDC(nullptr);
  ::GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), pixels.data(), &format,
              DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return pixels;
}

// Whether the icon control shows the module's picture, drawn at the size shown.
inline bool showsPicture(HWND dialog, int control, const winui::ResourceModule& module,
                         int picture) {
  const auto shown =
      reinterpret_cast<HICON>(::SendDlgItemMessageW(dialog, control, STM_GETICON, 0, 0));
  ICONINFO info{};
  if (shown == nullptr || !::GetIconInfo(shown, &info)) return false;
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  const winui::OwnedIcon expected = module.icon(picture, bitmap.bmWidth);
  return iconPixels(shown) == iconPixels(expected.get());
}

}  // namespace k36::test
