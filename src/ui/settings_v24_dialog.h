// The port dialog: "USB" for any USB-serial adapter, or one of the serial
// ports that can be opened now, beside the fixed line settings.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "device/port_resolution.h"
#include "language/language_module.h"
#include "shared/control_ids.h"

class QComboBox;

namespace k36::ui {

// Dialog 230, reused for every opening. OK makes what the drop-down shows the
// selection, so the user never confirms a port other than the one in view.
// The drop-down takes a typed device path too, because ports the machine does
// not list as hardware (a pseudo-terminal, a Bluetooth serial link) can reach
// a stamp as well.
class CSettingsV24 : public QDialog {
  Q_OBJECT

 public:
  explicit CSettingsV24(const LanguageModule& module, QWidget* parent = nullptr);

  void setOfferedPorts(std::vector<std::string> ports) { m_offered = std::move(ports); }
  void setSelection(std::string selection) { m_selection = std::move(selection); }
  const std::string& selection() const { return m_selection; }

  // "USB" then the offered ports; the first entry that begins with the
  // selection, ignoring case, is preselected. A selection no entry begins
  // with is shown as typed text; an empty one shows "USB".
  int runModal();

  // The dialog as port resolution and the port settings command show it.
  PortChooser chooser();

 public slots:
  void accept() override;

 private:
  void splitLineSettings();
  void connectButtons();
  void fillChoices();
  void chooseDefault();

  QComboBox* m_choice = nullptr;
  std::vector<std::string> m_offered;
  std::string m_selection;
};

}  // namespace k36::ui
