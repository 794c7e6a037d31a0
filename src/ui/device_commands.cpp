// The window's device commands: the transfer of the working copy or of a file
// of external imprints, the port settings and the information box.
#include <optional>

#include "device/port_resolution.h"
#include "ui/about_dialog.h"
#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace k36::ui {

// Nothing goes out when the changed imprint could not be stored first.
void CMyK36VodexDlg::transferWorkingCopy() {
  if (std::optional<TransferSource> source = m_session.workingCopyTransfer())
    m_transferDlg.runModal(std::move(*source));
}

void CMyK36VodexDlg::transferExternalImprints() {
  const std::optional<ExternalImage> image = m_session.chooseExternalImage();
  if (!image) return;
  if (m_transferDlg.runModal(TransferSource::externalImage(*image)) == QDialog::Accepted) update();
}

void CMyK36VodexDlg::choosePort() {
  PortDiscovery discovery(m_portRoots);
  portSettingsCommand(discovery, m_session.settingsStore(), m_portDlg.chooser());
}

void CMyK36VodexDlg::showDeviceInfo() {
  CAboutDlg about(m_module, m_session.settingsStore(), m_portRoots, this);
  about.runModal();
}

}  // namespace k36::ui
