// The window's device commands: the transfer of the working copy or of a file
// of external imprints, the port settings and the information box.
#include <string_view>

#include "device/external_image.h"
#include "device/port_resolution.h"
#include "model/string_ids.h"
#include "shared/prompter.h"
#include "ui/about_dialog.h"
#include "ui/composer_grid.h"
#include "ui/main_window.h"

namespace k36::ui {
namespace {

constexpr std::string_view kExternalImagePattern = "*.pcr";
constexpr std::string_view kExternalImageExtension = "pcr";

}  // namespace

// The stamp gets the imprint the user sees: a changed one is stored first.
void CMyK36VodexDlg::transferWorkingCopy() {
  m_session.storeChangedImprint();
  m_transferDlg.setWorkingCopyPath(m_session.workingCopyPath());
  m_transferDlg.runModal();
}

// A file that cannot be opened for exclusive use ends the command quietly;
// one that is no image is refused with a message.
void CMyK36VodexDlg::transferExternalImprints() {
  FileDialogRequest request;
  request.title = m_module.strings().text(kStrTooltipExternal);
  request.filter =
      fileTypeFilter(m_module.strings().text(kStrDeviceImageFileType), kExternalImagePattern);
  request.defaultExtension = std::string(kExternalImageExtension);
  request.mustExist = true;
  const std::optional<std::string> chosen = m_prompter.chooseOpenFile(request);
  if (!chosen) return;
  ExternalImage image{};
  if (!loadExternalImage(*chosen, image, m_prompter, m_module.strings())) return;
  m_transferDlg.setWorkingCopyPath(m_session.workingCopyPath());
  m_transferDlg.setExternalImage(image);
  if (m_transferDlg.runModal() == QDialog::Accepted) update();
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
