// The program's one window: the composer of the current imprint, its menu,
// its commands, and its opening and closing, over a session the user opens,
// saves and leaves through it.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "composer/composer_front_door.h"
#include "session/session.h"
#include "shared/prompter.h"
#include "winui/composer_controls.h"
#include "winui/device_commands.h"
#include "winui/owned_handles.h"
#include "winui/resource_module.h"
#include "winui/text_box.h"

namespace k36::winui {

// Owns the composer's front door over the session's imprint set. Every
// composing rule lives behind that door; the frame hit-tests the pointer,
// turns its messages into the door's events and mirrors the records it gets
// back onto the controls.
class MainFrame {
 public:
  // The module, the session and the prompter (the session's own) must
  // outlive the frame; the session is open.
  MainFrame(const ResourceModule& module, Session& session, Prompter& prompter);
  ~MainFrame();
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;

  // Makes the window, hidden, and shows the session's palette and current
  // imprint in it; false when the system refuses.
  bool create();
  // Open on a file named outside the window (the command line): the Open
  // command's checks and messages without its dialog.
  void openNamedFile(const std::string& path);
  // Shows the window and runs its message loop until it closes; the exit status.
  int run();
  // One message of the loop: the composer sees the window's clicks and keys
  // first, then the shortcuts and the dialog's own keys take their turn.
  void handle(MSG& message);

  // Null once the window has closed.
  HWND window() const { return m_window.get(); }
  const ComposerControls& controls() const { return m_controls; }
  // The module's cursor shown while an element is in flight; kCursorNone for
  // the window's own.
  int cursorShown() const { return m_cursorShown; }

 private:
  // main_frame.cpp
  static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void onInit(HWND window);
  void fitClientToLayout(HWND window);
  void onTimer(UINT_PTR timer);
  void minuteTick();
  void onDpiChanged(const RECT& suggested);
  void onClose();
  void closeAtOnce();
  void destroyWindow();
  bool isOurs(HWND window) const;
  PaletteValues paletteValues() const { return m_session.palette().values(); }

  // frame_commands.cpp
  OwnedMenu buildMenu() const;
  void onCommand(int id, int code, HWND control);
  void showImprint();
  void navigate(Direction direction);
  void navigateBy(int steps);
  void pressNavigation(int button, Direction direction);
  void showUndo(const UndoState& state);

  // frame_pointer.cpp
  void leftPressed(POINT point);
  void pointerMoved(POINT point);
  void leftReleased(POINT point);
  void doubleClicked(POINT point);
  void rightPressed(POINT point);
  void popMenu(const MenuEntry& entry, POINT screen);
  void holdPointer(bool hold);
  void captureLost();
  void showCursor(int cursor);
  bool keepCursor();

  // frame_keys.cpp
  bool keyPressed(const MSG& message);

  // frame_mirror.cpp
  void mirror(const ComposerUpdate& update);

  const ResourceModule& m_module;
  Session& m_session;
  ComposerFrontDoor m_composer;
  ComposerControls m_controls;
  TextBox m_textBox;
  DeviceCommands m_device;
  OwnedWindow m_window;
  OwnedIcon m_bigIcon;
  OwnedIcon m_smallIcon;
  OwnedAccelerators m_shortcuts;
  std::map<int, OwnedCursor> m_cursors;  // by the module's number, loaded when first shown
  int m_cursorShown = kCursorNone;
  bool m_holdingPointer = false;
  PointerPlace m_pressPlace;  // where the latest press was
  POINT m_lastPoint{};
  RECT m_outline{};
};

}  // namespace k36::winui
