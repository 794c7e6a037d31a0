// The window's device commands: the transfer of the working copy or of a file
// of external imprints, the port settings and the information box.
#pragma once

#include <windows.h>

#include "device/port_discovery.h"
#include "session/session.h"
#include "winui/port_dialog.h"
#include "winui/resource_module.h"
#include "winui/transfer_dialog.h"

namespace k36::winui {

// Lives as long as the main window, as its transfer and port dialogs do; the
// module and the session must outlive it. Each command shows its dialogs
// over the window given.
class DeviceCommands {
 public:
  DeviceCommands(const ResourceModule& module, Session& session, PortRoots roots = {});

  // "&Übertragen": nothing goes out when the changed imprint could not be
  // stored first.
  void transfer(HWND owner);
  // "Übertragen externe Abdrucke": the file chosen through the session, then
  // the transfer; the owner is redrawn once the image has gone out.
  void externalTransfer(HWND owner);
  // "&Port Einstellungen".
  void choosePort(HWND owner);
  // "&Info".
  void showInfo(HWND owner);

 private:
  const ResourceModule& m_module;
  Session& m_session;
  PortRoots m_roots;
  PortDialog m_portDialog;
  TransferDialog m_transferDialog;
};

}  // namespace k36::winui
