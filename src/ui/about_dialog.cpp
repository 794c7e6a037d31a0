// The information box's widgets and the device query behind them.
#include "ui/about_dialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "language/caption_ids.h"
#include "model/string_ids.h"
#include "shared/control_ids.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/failure_display.h"
#include "ui/help.h"
#include "ui/qt_bytes.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

constexpr int kLabelLeft = 40;
constexpr int kValueLeft = 115;
// The connection of adapter mode, the same in every language.
constexpr const char* kUsbConnection = "USB";

// The labels and values the failure display hides, in pairs.
constexpr CaptionId kDeviceValues[] = {kCapAboutFirmwareLabel,       kCapAboutFirmware,
                                       kCapAboutSpecialProgramLabel, kCapAboutSpecialProgram,
                                       kCapAboutBootwareLabel,       kCapAboutBootware};

}  // namespace

CAboutDlg::CAboutDlg(const LanguageModule& module, SettingsStore& settings, PortRoots roots,
                     QWidget* parent)
    : QDialog(parent),
      m_module(module),
      m_settings(settings),
      m_roots(std::move(roots)),
      // It shows before this dialog does: over the window that opens both.
      m_portDlg(module, parent) {
  setWindowTitle(module.caption(kCapAboutTitle));
  setFont(dialogFont(8));
  setFixedSize(dluSize(220, 118));
  addProgram();
  addDeviceValues();
  auto* ok = new QPushButton(module.caption(kCapAboutOk), this);
  ok->setObjectName(QString::number(kCapAboutOk.control));
  ok->setGeometry(dlu(160, 96, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpAbout);
}

QLabel* CAboutDlg::addLabel(CaptionId caption, QRect geometry) {
  auto* label = new QLabel(m_module.caption(caption), this);
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(QString::number(caption.control));
  label->setGeometry(geometry);
  return label;
}

// The program's icon and its name with the version.
void CAboutDlg::addProgram() {
  QLabel* programIcon = iconLabel(this);
  showIcon(*programIcon, m_module, kIconApplication);
  programIcon->setGeometry(dlu(10, 8, 22, 20));
  addLabel(kCapAboutVersion, dlu(kLabelLeft, 14, 170, 9));
}

// Firmware, special program and bootware rows, then the connection and the
// port; the failure line lies over the three rows, which it replaces.
void CAboutDlg::addDeviceValues() {
  m_icon = iconLabel(this);
  m_icon->setObjectName(QString::number(kCtlDeviceIcon));
  m_icon->setGeometry(dlu(10, 36, 22, 20));
  showIcon(*m_icon, m_module, kIconTransfer);
  int top = 36;
  for (std::size_t row = 0; row < std::size(kDeviceValues); row += 2) {
    addLabel(kDeviceValues[row], dlu(kLabelLeft, top, 70, 9));
    addLabel(kDeviceValues[row + 1], dlu(kValueLeft, top, 95, 9));
    top += 12;
  }
  addLabel(kCapAboutConnection, dlu(kLabelLeft, top + 4, 70, 9));
  addLabel(kCapAboutPort, dlu(kValueLeft, top + 4, 95, 9));
  m_failure = failureLabel(this);
  m_failure->setObjectName(QString::number(kCtlAboutFailure));
  m_failure->setGeometry(dlu(kLabelLeft, 36, 170, 30));
}

int CAboutDlg::runModal() {
  PortDiscovery discovery(m_roots);
  showInfo(queryDeviceInfo(discovery, m_settings, m_portDlg.chooser()));
  return exec();
}

void CAboutDlg::showInfo(const DeviceInfo& info) {
  const auto show = [this](CaptionId caption, const QString& text) {
    findChild<QLabel*>(QString::number(caption.control), Qt::FindDirectChildrenOnly)->setText(text);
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

void CAboutDlg::showFailure() {
  for (const CaptionId& caption : kDeviceValues)
    findChild<QLabel*>(QString::number(caption.control), Qt::FindDirectChildrenOnly)->hide();
  m_failure->setText(m_module.text(kStrNotConnected));
  showIcon(*m_icon, m_module, kIconError);
}

}  // namespace k36::ui
