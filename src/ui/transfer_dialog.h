// The transfer dialog: finds the stamp's port as it opens, then sends the
// working copy, or an image from a file of external imprints, 25 ms later.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

#include "device/port_discovery.h"
#include "device/transfer.h"
#include "language/language_module.h"
#include "ui/settings_v24_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace k36 {
class Prompter;
class SettingsStore;
}  // namespace k36

namespace k36::ui {

inline constexpr int kCtlTransferFailure = 1171;
inline constexpr int kCtlTransferProgress = 1172;
inline constexpr int kCtlTransferStatus = 1173;
// Below the failure line: why the user may not open the port, when that is why.
inline constexpr const char* kTransferAccessHint = "accessHint";

// Dialog 201, reused for every opening; each opening starts afresh, except
// for the port tried last, which the port dialog offers again when no port
// is stored: a port the user typed or picked is not lost with a failed
// attempt. The transfer blocks the window until it ends, so "&Abbrechen" and
// the close box act only before it starts or after it has ended. The module,
// the prompter and the settings must outlive the dialog.
class CTransfer : public QDialog {
  Q_OBJECT

 public:
  CTransfer(const LanguageModule& module, Prompter& prompter, SettingsStore& settings,
            PortRoots roots, QWidget* parent = nullptr);

  void setWorkingCopyPath(std::string path) { m_transfer.setWorkingCopyPath(std::move(path)); }
  // Sent by the next opening instead of the working copy, and by that one only.
  void setExternalImage(const ExternalImage& image) { m_transfer.setExternalImage(image); }

  // Resolves the port, which may show the port dialog, and shows the dialog:
  // Accepted once the image has gone out; Rejected at once when the user
  // cancelled the port dialog.
  int runModal();

 public slots:
  void reject() override;

 private:
  void addControls();
  void startAfresh();
  void portAnswered();
  void transferStep();
  void showProgress(int position);
  void showFailure(const QString& text, const platform::SerialError& portError);
  void fitHeight(bool withHint);

  const LanguageModule& m_module;
  SettingsStore& m_settings;
  PortDiscovery m_discovery;
  Transfer m_transfer;
  CSettingsV24 m_portDlg;
  QTimer m_start;
  QLabel* m_icon = nullptr;
  QLabel* m_status = nullptr;
  QProgressBar* m_progress = nullptr;
  QLabel* m_failure = nullptr;
  QLabel* m_accessHint = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_help = nullptr;
  bool m_transferring = false;
};

}  // namespace k36::ui
