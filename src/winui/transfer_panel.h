// What the transfer dialog shows of a run: the status, the progress bar, and
// the outcome in the user's language with its red failure line.
#pragma once

#include <windows.h>

#include <string>

#include "device/transfer_outcome.h"
#include "shared/prompter.h"
#include "winui/layout_dialog.h"
#include "winui/resource_module.h"

namespace k36::winui {

// The controls of a dialog made from the transfer dialog's layout. The module
// and the prompter must outlive it; the prompter shows the boxes some
// outcomes give before their failure line.
class TransferPanel {
 public:
  TransferPanel(const ResourceModule& module, Prompter& prompter);

  // From WM_INITDIALOG: the transfer icon, no status, the bar at 0, no
  // failure line and no access hint.
  void attach(HWND dialog);
  HWND dialog() const { return m_dialog; }

  // "Übertragen..." once a port answers and again when sending starts.
  void showTransferring();
  void showProgress(int position);
  // Nothing for Sent or Cancelled; otherwise a box where the outcome has
  // one, then the bar back at 0, the failure line, the access hint where the
  // port refused access, and the error icon. portName is the port the run used.
  void showOutcome(const TransferOutcome& outcome, const std::string& portName);

  const LayoutLook& look() const { return m_look; }

 private:
  void fitHeight(bool withHint);

  const ResourceModule& m_module;
  Prompter& m_prompter;
  LayoutLook m_look;
  HWND m_dialog = nullptr;
};

}  // namespace k36::winui
