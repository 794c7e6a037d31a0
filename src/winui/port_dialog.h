// The port dialog: "USB" for any USB-serial adapter, or one of the serial
// ports that can be opened now, beside the fixed line settings.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "device/port_resolution.h"
#include "winui/layout_dialog.h"
#include "winui/resource_module.h"

namespace k36::winui {

// The static text that shows the value of a line setting, made beside the
// setting's name (kCtlPortBaudRate ... kCtlPortFlowControl).
constexpr int lineSettingValue(int nameControl) {
  return nameControl + 100;
}

// Dialog 230, made for each opening. OK makes what the drop-down shows the
// selection, so the user never confirms a port other than the one in view;
// the drop-down takes a typed port too, because a port the system does not
// list (a driver without a registry entry) can reach a stamp as well. The
// module must outlive it.
class PortDialog {
 public:
  explicit PortDialog(const ResourceModule& module);

  // The window the dialog shows over.
  void setOwner(HWND owner) { m_owner = owner; }

  // "USB" then the offered ports; the first entry that begins with initial,
  // ignoring case, is preselected. An initial selection no entry begins with
  // is shown as typed text; an empty one shows "USB". The chosen text, or
  // nothing on Cancel.
  std::optional<std::string> choose(const std::vector<std::string>& offered,
                                    const std::string& initial);
  // The dialog as port resolution and the port settings command show it.
  PortChooser chooser();

  INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void onInit(HWND dialog);
  void onCommand(int command);
  void fillChoices();
  void splitLineSettings();
  void takeSelection();

  const ResourceModule& m_module;
  LayoutLook m_look;
  HWND m_owner = nullptr;
  HWND m_dialog = nullptr;
  std::vector<std::string> m_offered;
  std::string m_selection;
};

}  // namespace k36::winui
