// The information box: the program's version line and what the stamp says
// about itself, how it is connected and on which port.
#pragma once

#include <windows.h>

#include "device/device_info.h"
#include "device/port_discovery.h"
#include "winui/layout_dialog.h"
#include "winui/port_dialog.h"
#include "winui/resource_module.h"

namespace k36 {
class SettingsStore;
}

namespace k36::winui {

// Dialog 100, made for one opening. It asks the stamp before it shows, so
// the port dialog may appear first; nothing it learns is kept. The module
// and the settings must outlive it.
class AboutBox {
 public:
  AboutBox(const ResourceModule& module, SettingsStore& settings, PortRoots roots);

  // Asks the stamp, then shows what it said over owner until OK.
  void run(HWND owner);
  // Shows the box for what was learnt: the versions, or the failure display
  // in their place.
  void show(HWND owner, const DeviceInfo& info);

  INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void onInit(HWND dialog);
  void showFailure();

  const ResourceModule& m_module;
  SettingsStore& m_settings;
  PortRoots m_roots;
  PortDialog m_portDialog;
  LayoutLook m_look;
  HWND m_dialog = nullptr;
  DeviceInfo m_info;
};

}  // namespace k36::winui
