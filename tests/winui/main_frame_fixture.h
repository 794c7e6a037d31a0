// The real main window over a session of its own (its files in a temporary
// folder, its settings under a registry key of the test's own, a recording
// prompter), driven with the messages the system would send it: the mouse
// at the pixel centres of controls, keys to the focused control, each
// message through the window's own loop. Needs a display.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/session.h"
#include "support/fixed_folders.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"
#include "winui/main_frame.h"
#include "winui/resource_module.h"

namespace k36::test {

// Pictures by the module's numbers.
inline constexpr int kEmpty = 240;
inline constexpr int kPlaceholder = 151;
inline constexpr int kText = 162;
inline constexpr int kTime = 156;
inline constexpr int kTrashClosed = 160;
inline constexpr int kTrashOpen = 161;

inline int slotControl(Line line, int position) {
  return (line == Line::A ? kCtlFirstSlotA : kCtlFirstSlotB) + position - 1;
}

// What an open menu offers: its one entry's text and whether it is on.
struct MenuSeen {
  std::wstring text;
  bool enabled = false;
};

class MainFrameFixture : public ::testing::Test {
 protected:
  MainFrameFixture();
  ~MainFrameFixture() override;

  // The session opened and the window made and shown over it; false when
  // either ended there.
  bool open();
  // Closes the window as its close box does.
  void closeWindow();
  // Runs every message waiting, each through the window's loop.
  void pump();

  HWND dialog() const { return m_frame->window(); }
  HWND item(int control) const { return ::GetDlgItem(dialog(), control); }
  winui::MainFrame& frame() { return *m_frame; }
  ImprintSet& set() { return m_session->set(); }
  Palette& palette() { return m_session->palette(); }
  int picture(int control) const { return m_frame->controls().picture(control); }
  std::wstring text(int control) const;
  bool visible(int control) const { return ::IsWindowVisible(item(control)) != FALSE; }
  bool enabled(int control) const { return ::IsWindowEnabled(item(control)) != FALSE; }
  // Whether a menu bar entry is on, by its command.
  bool menuEnabled(int command) const;
  HWND focused() const { return ::GetFocus(); }
  // The line records the working copy holds for an imprint, "A|B|".
  std::string storedLines(int imprint) const;
  // The rectangle the focus mark covers in the client area; empty when hidden.
  RECT focusMark() const;

  // The middle of a control in the client area, from its layout rectangle.
  POINT centre(int control) const;
  // A mouse message at a point of the client area, to the window the system
  // would give it: the one holding the pointer, else the topmost control
  // there that does not let the pointer through, else the dialog.
  void mouse(UINT message, POINT client, WPARAM buttons);
  void press(int control) { mouse(WM_LBUTTONDOWN, centre(control), MK_LBUTTON); }
  void moveTo(int control) { mouse(WM_MOUSEMOVE, centre(control), MK_LBUTTON); }
  void release(int control) { mouse(WM_LBUTTONUP, centre(control), 0); }
  // Press on one control, move over the way, release on another.
  void drag(int fromControl, int toControl);
  void doubleClick(int control);
  // Right-clicks a control; while its menu is open, notes what it offers and
  // chooses the entry when choose says so, else closes it.
  MenuSeen rightClick(int control, const std::function<bool(const MenuSeen&)>& choose);
  // Arms the same for a menu a key opens.
  void whenMenuOpens(const std::function<bool(const MenuSeen&)>& choose, MenuSeen& seen);
  void wheel(int delta);

  // A key pressed and let go on the focused control, the modifiers held.
  void key(UINT key, bool shift = false, bool control = false);
  // A key with Alt held: the system's keys.
  void altKey(UINT key);
  void keys(std::initializer_list<UINT> sequence);
  // Characters typed into the focused control, as a keyboard layout gives them.
  void type(const std::wstring& characters);
  // The focus to the text box, then Tab the given number of times.
  void tabFromTextBox(int steps);
  void focusOn(int control);

  TempDir m_home;
  FixedFolders m_folders{m_home.file("data"), m_home.file("config")};
  TestSettings m_settings{m_folders};
  RecordingPrompter m_prompter;
  std::optional<winui::ResourceModule> m_module;
  std::unique_ptr<Session> m_session;
  std::unique_ptr<winui::MainFrame> m_frame;
};

}  // namespace k36::test
