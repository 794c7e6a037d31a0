// The transfer dialog: shows the transfer job's run, which finds the stamp's
// port as the dialog opens and sends the imprints 25 ms later.
#pragma once

#include <windows.h>

#include <optional>
#include <thread>

#include "device/port_discovery.h"
#include "device/transfer_job.h"
#include "winui/port_dialog.h"
#include "winui/resource_module.h"
#include "winui/transfer_panel.h"
#include "winui/win32_prompter.h"

namespace k36 {
class SettingsStore;
}

namespace k36::winui {

// Dialog 201, shown afresh for every run; the object lives as long as the
// window, so the port dialog offers the port tried last when none is stored.
// The port is found before the dialog shows (the port dialog may come
// first, over the owner). The imprints go out on a thread of their own, the
// dialog hearing of each position and of the outcome by posted messages, so
// it is drawn and moved meanwhile; "&Abbrechen" and the close box act only
// before the sending starts or after it has ended. The boxes some failures
// give belong to the dialog. The module and the settings must outlive it.
class TransferDialog {
 public:
  TransferDialog(const ResourceModule& module, SettingsStore& settings, PortRoots roots);
  ~TransferDialog();
  TransferDialog(const TransferDialog&) = delete;
  TransferDialog& operator=(const TransferDialog&) = delete;

  // Resolves the port over owner and shows the dialog that sends source:
  // IDOK once the image has gone out; IDCANCEL when the user closed it, at
  // once when the user cancelled the port dialog.
  INT_PTR run(HWND owner, TransferSource source);

  INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void onInit(HWND dialog);
  void onCommand(int command);
  void startSending();
  void sendingEnded();
  TransferListener postingListener();

  const ResourceModule& m_module;
  Win32Prompter m_boxes;
  TransferPanel m_panel;
  PortDialog m_portDialog;
  TransferJob m_job;
  // How the port resolution of this opening ended: nothing when a port
  // answered, so the sending comes next.
  std::optional<TransferOutcome> m_unresolved;
  // Written by the sending thread before it posts its end, read after join.
  TransferOutcome m_outcome;
  std::thread m_sender;
  bool m_sending = false;
};

}  // namespace k36::winui
