// The information box's widgets and the device query behind them.
#include "ui/about_dialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "shared/caption_ids.h"
#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "ui/failure_display.h"
#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/qt_bytes.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

// The connection of adapter mode, the same in every language.
constexpr const char* kUsbConnection = "USB";

// The labels and values the failure display hides, in pairs.
constexpr CaptionId kDeviceValues[] = {kCapAboutFirmwareLabel,       kCapAboutFirmware,
                                       kCapAboutSpecialProgramLabel, kCapAboutSpecialProgram,
                                       kCapAboutBootwareLabel,       kCapAboutBootware};

}  // namespace

// Builds every child from the about box layout, shows the program icon and the transfer icon, and
// keeps the device icon and the failure label for later changes; OK accepts the dialog.
// widenToTexts runs once all children and their texts exist, so it can size the box to the texts
// as set here.
CAboutDlg::CAboutDlg(const LanguageModule& module, SettingsStore& settings, PortRoots roots,
                     QWidget* parent)
    : QDialog(parent),
      m_module(module),
      m_settings(settings),
      m_roots(std::move(roots)),
      // It shows before this dialog does: over the window that opens both.
      m_portDlg(module, parent) {
  setWindowTitle(module.caption(kCapAboutTitle));
  buildFromLayout(*this, kAboutBoxLayout, module);
  showIcon(*layoutControl<QLabel>(*this, kCtlAboutProgramIcon), module, kIconApplication);
  m_icon = layoutControl<QLabel>(*this, kCtlDeviceIcon);
  showIcon(*m_icon, module, kIconTransfer);
  m_failure = layoutControl<QLabel>(*this, kCtlAboutFailure);
  connect(layoutControl<QPushButton>(*this, kCtlOk), &QPushButton::clicked, this, &QDialog::accept);
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpAbout);
}

// The stamp is asked anew on each call, before exec, so the labels already hold the answer when
// the box appears; the discovery object lives only for this query.
int CAboutDlg::runModal() {
  PortDiscovery discovery(m_roots);
  showInfo(queryDeviceInfo(discovery, m_settings, m_portDlg.chooser()));
  return exec();
}

// Connection and port are always filled in. Without versions the three version values are left
// untouched and hidden instead. The port name is decoded as a file-system name; the version
// strings are decoded from Windows-1252 bytes.
void CAboutDlg::showInfo(const DeviceInfo& info) {
  const auto show = [this](CaptionId caption, const QString& text) {
    layoutControl<QLabel>(*this, caption.control)->setText(text);
  };
  show(kCapAboutConnection,
       info.usbConnection ? QString::fromLatin1(kUsbConnection) : m_module.text(kStrSerial));
  show(kCapAboutPort, QFile::decodeName(QByteArray::fromStdString(info.portName)));
  if (!info.versions) {
    showFailure();
    return;
  }
  show(kCapAboutFirmware, fromCp1252(info.versions->firmware));
  show(kCapAboutSpecialProgram, fromCp1252(info.versions->specialProgram));
  show(kCapAboutBootware, fromCp1252(info.versions->bootware));
}

// Each label and value pair in kDeviceValues is hidden, so the connection and the port stay
// visible beside the not-connected text, and the error icon replaces the transfer icon.
void CAboutDlg::showFailure() {
  for (const CaptionId& caption : kDeviceValues)
    layoutControl<QLabel>(*this, caption.control)->hide();
  m_failure->setText(m_module.text(kStrNotConnected));
  showIcon(*m_icon, m_module, kIconError);
}

}  // namespace k36::ui
