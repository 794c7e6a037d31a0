// The information box: the program's version line and what the stamp says
// about itself, how it is connected and on which port.
#pragma once

#include <QDialog>

#include "device/device_info.h"
#include "device/port_discovery.h"
#include "language/language_module.h"
#include "ui/settings_v24_dialog.h"

class QLabel;

namespace k36 {
class SettingsStore;
}

namespace k36::ui {

// Dialog 100, made for one opening. It asks the stamp before it shows, so
// the port dialog may appear first; nothing it learns is kept. The module
// and the settings must outlive it.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  CAboutDlg(const LanguageModule& module, SettingsStore& settings, PortRoots roots,
            QWidget* parent = nullptr);

  int runModal();

 private:
  void showInfo(const DeviceInfo& info);
  void showFailure();

  const LanguageModule& m_module;
  SettingsStore& m_settings;
  PortRoots m_roots;
  CSettingsV24 m_portDlg;
  QLabel* m_icon = nullptr;
  QLabel* m_failure = nullptr;
};

}  // namespace k36::ui
