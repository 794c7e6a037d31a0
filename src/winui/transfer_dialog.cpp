// The transfer dialog's run: the port at its opening, the sending on a thread
// of its own after the pause, and the outcome on the panel.
#include "winui/transfer_dialog.h"

#include <system_error>

#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "winui/help_files.h"
#include "winui/modal_dialog.h"
#include "winui/wait_cursor.h"

namespace k36::winui {
namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartDelayMs = 25;
// From the sending thread: a new position of the bar (wParam), and the end.
constexpr UINT kProgressMessage = WM_APP + 1;
constexpr UINT kSentMessage = WM_APP + 2;

}  // namespace

TransferDialog::TransferDialog(const ResourceModule& module, SettingsStore& settings,
                               PortRoots roots)
    : m_module(module),
      m_boxes(module),
      m_panel(module, m_boxes),
      m_portDialog(module),
      m_job(settings, std::move(roots), m_portDialog.chooser()) {}

TransferDialog::~TransferDialog() {
  if (m_sender.joinable()) m_sender.join();
}

INT_PTR TransferDialog::run(HWND owner, TransferSource source) {
  m_portDialog.setOwner(owner);
  m_unresolved.reset();
  TransferListener listener;
  listener.finished = [this](const TransferOutcome& outcome) { m_unresolved = outcome; };
  bool answered = false;
  {
    const WaitCursor waiting;
    answered = m_job.start(std::move(source), listener);
  }
  if (!answered && m_unresolved->reason == TransferReason::Cancelled) return IDCANCEL;
  const INT_PTR result = runModal(*this, kTransferDialogLayout, m_module, owner);
  m_job.abandon();
  return result == IDOK ? IDOK : IDCANCEL;
}

INT_PTR TransferDialog::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      onInit(dialog);
      return TRUE;
    case WM_TIMER:
      if (wParam == kStartTimer) startSending();
      return TRUE;
    case kProgressMessage:
      m_panel.showProgress(static_cast<int>(wParam));
      return TRUE;
    case kSentMessage:
      sendingEnded();
      return TRUE;
    case WM_COMMAND:
      onCommand(LOWORD(wParam));
      return TRUE;
    case WM_HELP:
      openHelp(dialog, m_module, kHelpTransfer);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return staticColoursAnswer(m_panel.look(), wParam, lParam);
    default:
      return FALSE;
  }
}

// A port that did not answer shows its failure at once; one that answered
// starts the sending after the pause.
void TransferDialog::onInit(HWND dialog) {
  m_boxes.setOwner(dialog);
  m_panel.attach(dialog);
  if (m_unresolved) {
    m_panel.showOutcome(*m_unresolved, m_job.portName());
    return;
  }
  m_panel.showTransferring();
  ::SetTimer(dialog, kStartTimer, kStartDelayMs, nullptr);
}

// Escape and the close box come as IDCANCEL too.
void TransferDialog::onCommand(int command) {
  switch (command) {
    case kCtlCancel:
      if (m_sending) return;
      ::KillTimer(m_panel.dialog(), kStartTimer);
      ::EndDialog(m_panel.dialog(), IDCANCEL);
      break;
    case kCtlTransferHelp:
      openHelp(m_panel.dialog(), m_module, kHelpTransfer);
      break;
    default:
      break;
  }
}

// Without a thread to spare, the imprints go out on this one, and the window
// waits for them.
void TransferDialog::startSending() {
  ::KillTimer(m_panel.dialog(), kStartTimer);
  m_panel.showProgress(0);
  m_panel.showTransferring();
  m_sending = true;
  const TransferListener listener = postingListener();
  try {
    m_sender = std::thread([this, listener] { m_job.send(listener); });
  } catch (const std::system_error&) {
    m_job.send(listener);
  }
}

TransferListener TransferDialog::postingListener() {
  HWND dialog = m_panel.dialog();
  TransferListener listener;
  listener.progress = [dialog](int position) {
    ::PostMessageW(dialog, kProgressMessage, static_cast<WPARAM>(position), 0);
  };
  listener.finished = [this, dialog](const TransferOutcome& outcome) {
    m_outcome = outcome;
    ::PostMessageW(dialog, kSentMessage, 0, 0);
  };
  return listener;
}

void TransferDialog::sendingEnded() {
  if (m_sender.joinable()) m_sender.join();
  m_sending = false;
  if (m_outcome.sent()) {
    ::EndDialog(m_panel.dialog(), IDOK);
    return;
  }
  m_panel.showOutcome(m_outcome, m_job.portName());
}

}  // namespace k36::winui
