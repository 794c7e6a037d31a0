// The transfer dialog's widgets, the job's port resolution at its opening,
// its sending on the timer, and its outcome in words.
#include "ui/transfer_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "device/transfer_display.h"
#include "language/caption_ids.h"
#include "model/string_ids.h"
#include "model/string_table.h"
#include "shared/control_ids.h"
#include "shared/prompter.h"
#include "shared/resource_ids.h"
#include "ui/dialog_units.h"
#include "ui/failure_display.h"
#include "ui/help.h"
#include "ui/text_fit.h"

namespace k36::ui {
namespace {

constexpr int kStartDelayMs = 25;
constexpr int kTextLeft = 40;
constexpr int kTextWidth = 170;
constexpr int kWidth = 220;
constexpr int kHeight = 84;
constexpr int kHintHeight = 36;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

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
  setFont(dialogFont(8));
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
  m_icon = iconLabel(this);
  m_icon->setObjectName(QString::number(kCtlDeviceIcon));
  m_icon->setGeometry(dlu(10, 10, 22, 20));

  m_status = new QLabel(this);
  m_status->setTextFormat(Qt::PlainText);
  m_status->setObjectName(QString::number(kCtlTransferStatus));
  m_status->setGeometry(dlu(kTextLeft, 10, kTextWidth, 9));

  m_progress = new QProgressBar(this);
  m_progress->setObjectName(QString::number(kCtlTransferProgress));
  m_progress->setGeometry(dlu(kTextLeft, 22, kTextWidth, 10));
  m_progress->setRange(0, kProgressRange);
  m_progress->setTextVisible(false);

  m_failure = failureLabel(this);
  m_failure->setObjectName(QString::number(kCtlTransferFailure));
  m_failure->setGeometry(dlu(kTextLeft, 36, kTextWidth, 18));

  m_accessHint = new QLabel(this);
  m_accessHint->setTextFormat(Qt::PlainText);
  m_accessHint->setWordWrap(true);
  m_accessHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_accessHint->setObjectName(QString::fromLatin1(kTransferAccessHint));
  m_accessHint->setGeometry(dlu(kTextLeft, 56, kTextWidth, kHintHeight));

  m_cancel = new QPushButton(m_module.caption(kCapTransferCancel), this);
  m_cancel->setObjectName(QString::number(kCapTransferCancel.control));
  connect(m_cancel, &QPushButton::clicked, this, &CTransfer::reject);
  m_help = new QPushButton(m_module.caption(kCapTransferHelp), this);
  m_help->setObjectName(QString::number(kCapTransferHelp.control));
  connect(m_help, &QPushButton::clicked, this, [this] { openHelp(m_module, kHelpTransfer); });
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
    m_prompter.message(MessageKind::Error,
                       fillPlaceholder(strings.text(display.box->text), display.box->value),
                       strings.text(kStrError));
  }
  m_progress->setValue(0);
  m_failure->setText(m_module.text(display.failureText));
  m_accessHint->setText(display.accessHint ? m_module.text(kStrPortAccessHint) : QString());
  fitHeight(display.accessHint);
  showIcon(*m_icon, m_module, kIconError);
}

// The access hint takes room of its own only when it is shown, with the
// buttons below it.
void CTransfer::fitHeight(bool withHint) {
  const int height = withHint ? kHeight + kHintHeight : kHeight;
  m_accessHint->setVisible(withHint);
  const int buttonTop = height - kButtonHeight - 8;
  m_cancel->setGeometry(
      dlu(kWidth - 2 * kButtonWidth - 14, buttonTop, kButtonWidth, kButtonHeight));
  m_help->setGeometry(dlu(kWidth - kButtonWidth - 10, buttonTop, kButtonWidth, kButtonHeight));
  setFixedSize(dluSize(kWidth, height));
}

}  // namespace k36::ui
