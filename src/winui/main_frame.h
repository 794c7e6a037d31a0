// The main window's frame: the dialog with its title, menu and keys, over a
// session the user opens, saves and leaves through it. The composer grid
// comes to sit in it.
#pragma once

#include <windows.h>

#include <string>

#include "session/session.h"
#include "winui/device_commands.h"
#include "winui/owned_handles.h"
#include "winui/resource_module.h"

namespace k36::winui {

class MainFrame {
 public:
  // The module and the session must outlive the frame; the session is open.
  MainFrame(const ResourceModule& module, Session& session);

  // Creates the window; false when the system refuses.
  bool create();
  HWND window() const { return m_window.get(); }
  // Runs the window's message loop until it closes; the exit status.
  int run();

 private:
  static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void onInit(HWND window);
  void onCommand(int command);
  void onClose();
  OwnedMenu buildMenu() const;

  const ResourceModule& m_module;
  Session& m_session;
  DeviceCommands m_device;
  OwnedWindow m_window;
  OwnedMenu m_menu;
  OwnedIcon m_bigIcon;
  OwnedIcon m_smallIcon;
  HACCEL m_keys = nullptr;  // destroyed with the frame
};

}  // namespace k36::winui
