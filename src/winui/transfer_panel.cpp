// The transfer dialog's status, bar and failure line, from the outcome's
// display below the window.
#include "winui/transfer_panel.h"

#include <commctrl.h>

#include "device/transfer.h"
#include "device/transfer_display.h"
#include "model/string_table.h"
#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"

namespace k36::winui {
namespace {

// The buttons below the access hint.
constexpr int kBottomButtons[] = {kCtlCancel, kCtlTransferHelp};

// Converts a rectangle in the layout's dialog units to pixels for this dialog, which depend on the
// dialog's font.
RECT pixelsOf(HWND dialog, RECT units) {
  ::MapDialogRect(dialog, &units);
  return units;
}

}  // namespace

TransferPanel::TransferPanel(const ResourceModule& module, Prompter& prompter)
    : m_module(module), m_prompter(prompter), m_look(kTransferDialogLayout, module) {}

void TransferPanel::attach(HWND dialog) {
  m_dialog = dialog;
  m_look.apply(dialog);
  ::SendDlgItemMessageW(dialog, kCtlTransferProgress, PBM_SETRANGE32, 0, kProgressRange);
  // Starts with the access hint hidden and the buttons at their layout places.
  fitHeight(false);
}

void TransferPanel::showTransferring() {
  ::SetDlgItemTextW(m_dialog, kCtlTransferStatus, m_module.text(kStrTransferring).c_str());
}

// Each update sets the range again, then the position.
void TransferPanel::showProgress(int position) {
  ::SendDlgItemMessageW(m_dialog, kCtlTransferProgress, PBM_SETRANGE32, 0, kProgressRange);
  ::SendDlgItemMessageW(m_dialog, kCtlTransferProgress, PBM_SETPOS, static_cast<WPARAM>(position),
                        0);
}

void TransferPanel::showOutcome(const TransferOutcome& outcome, const std::string& portName) {
  const TransferDisplay display = transferDisplay(outcome, portName);
  // An outcome whose display has no failure text leaves the panel exactly as it was.
  if (display.failureText == 0) return;
  if (display.box) {
    const StringTable& strings = m_module.strings();
    // The box is modal, so the failure line and icon below appear only after the user has closed
    // it.
    m_prompter.message(MessageKind::Error, transferBoxText(*display.box, strings),
                       strings.text(kStrError));
  }
  showProgress(0);
  ::SetDlgItemTextW(m_dialog, kCtlTransferFailure, m_module.text(display.failureText).c_str());
  // An empty hint clears one left by an earlier outcome.
  const std::wstring hint = display.accessHint ? m_module.text(kStrPortAccessHint) : L"";
  ::SetDlgItemTextW(m_dialog, kCtlTransferAccessHint, hint.c_str());
  fitHeight(display.accessHint);
  m_look.showPicture(kCtlDeviceIcon, kIconError);
}

// The access hint takes room of its own only when it is shown, with the
// buttons below it.
void TransferPanel::fitHeight(bool withHint) {
  // Extra height in dialog units; the same shift moves the buttons down and enlarges the window.
  const int extra = withHint ? dialog_layouts::kTransferHintHeight : 0;
  ::ShowWindow(::GetDlgItem(m_dialog, kCtlTransferAccessHint), withHint ? SW_SHOWNA : SW_HIDE);
  for (const int control : kBottomButtons) {
    // The buttons' places are taken from the layout every time, not from where they are now, so
    // calling this twice with true does not push them down twice.
    const LayoutControl& button = *kTransferDialogLayout.find(control);
    const RECT placed = pixelsOf(
        m_dialog, {button.x, button.y + extra, button.x + button.cx, button.y + extra + button.cy});
    ::SetWindowPos(::GetDlgItem(m_dialog, control), nullptr, placed.left, placed.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Only the bottom is used: the wanted client height in pixels. The window grows by the
  // difference from the current client height, which keeps its frame; with client 200 and wanted
  // 230, the window gets 30 pixels taller.
  const RECT wanted = pixelsOf(m_dialog, {0, 0, 0, kTransferDialogLayout.cy + extra});
  RECT client{};
  RECT frame{};
  ::GetClientRect(m_dialog, &client);
  ::GetWindowRect(m_dialog, &frame);
  ::SetWindowPos(m_dialog, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + wanted.bottom - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace k36::winui
