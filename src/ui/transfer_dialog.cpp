// The transfer dialog's widgets, the job's port resolution at its opening,
// its sending on the timer, and its outcome in words.
#include "ui/transfer_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "device/transfer_display.h"
#include "model/string_table.h"
#include "shared/caption_ids.h"
#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/prompter.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "ui/dialog_units.h"
#include "ui/failure_display.h"
#include "ui/help.h"
#include "ui/layout_widgets.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

constexpr int kStartDelayMs = 25;

// The buttons below the access hint.
constexpr int kBottomButtons[] = {kCtlCancel, kCtlTransferHelp};

}  // namespace

CTransfer::CTransfer(const LanguageModule& module, Prompter& prompter, SettingsStore& settings,
                     PortRoots roots, QWidget* parent)
    : QDialog(parent),
      m_module(module),
      m_prompter(prompter),
      // It shows before this dialog does: over the window that opens both.
      m_portDlg(module, parent),
      m_job(settings, std::move(roots), m_portDlg.chooser()) {
  m_listener.progress = [this](int position) { showProgress(position); };
  m_listener.finished = [this](const TransferOutcome& outcome) { showOutcome(outcome); };
  setWindowTitle(module.caption(kCapTransferTitle));
  addControls();
  fitHeight(false);
  widenToTexts(*this);
  addHelpKey(*this, module, kHelpTransfer);
  m_start.setSingleShot(true);
  m_start.setInterval(kStartDelayMs);
  connect(&m_start, &QTimer::timeout, this, &CTransfer::transferStep);
}

// The icon on the left; the status, the progress bar, the failure line and
// the access hint beside it; "&Abbrechen" and "&Hilfe" at the bottom right.
void CTransfer::addControls() {
  buildFromLayout(*this, kTransferDialogLayout, m_module);
  m_icon = layoutControl<QLabel>(*this, kCtlDeviceIcon);
  m_status = layoutControl<QLabel>(*this, kCtlTransferStatus);
  m_progress = layoutControl<QProgressBar>(*this, kCtlTransferProgress);
  m_progress->setRange(0, kProgressRange);
  m_progress->setTextVisible(false);
  m_failure = layoutControl<QLabel>(*this, kCtlTransferFailure);
  m_accessHint = layoutControl<QLabel>(*this, kCtlTransferAccessHint);
  m_accessHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(layoutControl<QPushButton>(*this, kCtlCancel), &QPushButton::clicked, this,
          &CTransfer::reject);
  connect(layoutControl<QPushButton>(*this, kCtlTransferHelp), &QPushButton::clicked, this,
          [this] { openHelp(m_module, kHelpTransfer); });
}

// A cancelled port dialog closes the dialog before it shows: the job's
// outcome, Cancelled, shows nothing.
int CTransfer::runModal(TransferSource source) {
  startAfresh();
  bool cancelled = false;
  TransferListener listener = m_listener;
  listener.finished = [this, &cancelled](const TransferOutcome& outcome) {
    cancelled = outcome.reason == TransferReason::Cancelled;
    showOutcome(outcome);
  };
  if (m_job.start(std::move(source), listener)) portAnswered();
  const int result = cancelled ? QDialog::Rejected : exec();
  m_job.abandon();
  return result;
}

void CTransfer::reject() {
  if (m_transferring) return;
  m_start.stop();
  QDialog::reject();
}

void CTransfer::startAfresh() {
  showIcon(*m_icon, m_module, kIconTransfer);
  m_status->clear();
  m_progress->setRange(0, kProgressRange);
  m_progress->setValue(0);
  m_failure->clear();
  m_accessHint->clear();
  fitHeight(false);
}

void CTransfer::portAnswered() {
  m_status->setText(m_module.text(kStrTransferring));
  m_start.start();
}

void CTransfer::transferStep() {
  m_progress->setValue(0);
  m_status->setText(m_module.text(kStrTransferring));
  m_transferring = true;
  m_job.send(m_listener);
}

// The writes block the thread: the bar is drawn at once, and the window
// system gets its turn, so the dialog does not look frozen meanwhile.
void CTransfer::showProgress(int position) {
  m_progress->setRange(0, kProgressRange);
  m_progress->setValue(position);
  m_progress->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A port the user has no right to open gets a note on how to get access
// (the dialout group), which the stamp's texts cannot say.
void CTransfer::showOutcome(const TransferOutcome& outcome) {
  m_transferring = false;
  if (outcome.sent()) {
    accept();
    return;
  }
  const TransferDisplay display = transferDisplay(outcome, m_job.portName());
  if (display.failureText == 0) return;
  if (display.box) {
    const StringTable& strings = m_module.strings();
    m_prompter.message(MessageKind::Error, transferBoxText(*display.box, strings),
                       strings.text(kStrError));
  }
  m_progress->setValue(0);
  m_failure->setText(m_module.text(display.failureText));
  m_accessHint->setText(display.accessHint ? m_module.text(kStrPortAccessHint) : QString());
  fitHeight(display.accessHint);
  showIcon(*m_icon, m_module, kIconError);
}

// The access hint takes room of its own only when it is shown, with the
// buttons below it; the widths the texts asked for stay.
void CTransfer::fitHeight(bool withHint) {
  const int extra = withHint ? dialog_layouts::kTransferHintHeight : 0;
  m_accessHint->setVisible(withHint);
  for (const int control : kBottomButtons) {
    auto* button = layoutControl<QPushButton>(*this, control);
    button->move(button->x(), dluY(kTransferDialogLayout.find(control)->y + extra));
  }
  setFixedSize(width(), dluY(kTransferDialogLayout.cy + extra));
}

}  // namespace k36::ui
