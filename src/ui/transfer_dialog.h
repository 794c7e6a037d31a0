// The transfer dialog: shows the transfer job's run, which finds the stamp's
// port as the dialog opens and sends the imprints 25 ms later.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

#include "device/port_discovery.h"
#include "device/transfer_job.h"
#include "language/language_module.h"
#include "ui/settings_v24_dialog.h"

class QLabel;
class QProgressBar;

namespace k36 {
class Prompter;
class SettingsStore;
}  // namespace k36

namespace k36::ui {

// Dialog 201, reused for every opening; each opening starts afresh, except
// for the port tried last, which the port dialog offers again when no port
// is stored: a port the user typed or picked is not lost with a failed
// attempt. The transfer blocks the window until it ends, so "&Abbrechen" and
// the close box act only before it starts or after it has ended. The dialog
// shows what the job reports: the progress, and the outcome in the user's
// language. The module, the prompter and the settings must outlive it.
class CTransfer : public QDialog {
  Q_OBJECT

 public:
  CTransfer(const LanguageModule& module, Prompter& prompter, SettingsStore& settings,
            PortRoots roots, QWidget* parent = nullptr);

  // Resolves the port, which may show the port dialog, and shows the dialog
  // that sends source: Accepted once the image has gone out; Rejected at
  // once when the user cancelled the port dialog.
  int runModal(TransferSource source);

 public slots:
  void reject() override;

 private:
  void addControls();
  void startAfresh();
  void portAnswered();
  void transferStep();
  void showProgress(int position);
  void showOutcome(const TransferOutcome& outcome);
  void fitHeight(bool withHint);

  const LanguageModule& m_module;
  Prompter& m_prompter;
  CSettingsV24 m_portDlg;
  TransferJob m_job;
  TransferListener m_listener;
  QTimer m_start;
  QLabel* m_icon = nullptr;
  QLabel* m_status = nullptr;
  QProgressBar* m_progress = nullptr;
  QLabel* m_failure = nullptr;
  QLabel* m_accessHint = nullptr;
  bool m_transferring = false;
};

}  // namespace k36::ui
