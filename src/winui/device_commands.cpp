// The device commands over the session and the device dialogs.
#include "winui/device_commands.h"

#include <optional>

#include "device/port_resolution.h"
#include "winui/about_box.h"

namespace k36::winui {

// The roots are kept for the port command and the information box, and the transfer dialog gets
// its own copy.
DeviceCommands::DeviceCommands(const ResourceModule& module, Session& session, PortRoots roots)
    : m_module(module),
      m_session(session),
      m_roots(roots),
      m_portDialog(module),
      m_transferDialog(module, session.settingsStore(), std::move(roots)) {}

void DeviceCommands::transfer(HWND owner) {
  // An empty optional from the session ends the command without opening the transfer dialog.
  std::optional<TransferSource> source = m_session.workingCopyTransfer();
  if (!source) return;
  m_transferDialog.run(owner, std::move(*source));
}

void DeviceCommands::externalTransfer(HWND owner) {
  const std::optional<ExternalImage> image = m_session.chooseExternalImage();
  if (!image) return;
  // Only a transfer that returns IDOK invalidates the owner's whole client area, with the
  // background erased.
  if (m_transferDialog.run(owner, TransferSource::externalImage(*image)) == IDOK)
    ::InvalidateRect(owner, nullptr, TRUE);
}

void DeviceCommands::choosePort(HWND owner) {
  // The port dialog opens over owner, and a new discovery is made for each call.
  m_portDialog.setOwner(owner);
  PortDiscovery discovery(m_roots);
  portSettingsCommand(discovery, m_session.settingsStore(), m_portDialog.chooser());
}

void DeviceCommands::showInfo(HWND owner) {
  // A new box is made for each call, so nothing it learnt survives the call.
  AboutBox about(m_module, m_session.settingsStore(), m_roots);
  about.run(owner);
}

}  // namespace k36::winui
