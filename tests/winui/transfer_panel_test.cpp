// What the transfer dialog shows for each outcome of a run: the red failure
// line, the box before it, the access hint with the buttons below it, the bar
// back at 0 and the error icon. Needs a display.
#include "winui/transfer_panel.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "shared/control_ids.h"
#include "shared/dialog_layouts.h"
#include "shared/resource_ids.h"
#include "shared/string_ids.h"
#include "support/recording_prompter.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

using winui::TransferPanel;
using Kind = platform::SerialErrorKind;

// At WM_INITDIALOG it hands the new dialog to the panel whose address came as the creation
// parameter, before the dialog is shown. Every other message returns FALSE for default handling.
INT_PTR CALLBACK attachProcedure(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  reinterpret_cast<TransferPanel*>(lParam)->attach(dialog);
  return TRUE;
}

// Every case uses the same imprint and descriptor counts; only the reason and the port error's
// kind vary.
TransferOutcome outcomeOf(TransferReason reason, Kind portError = Kind::None) {
  TransferOutcome outcome;
  outcome.reason = reason;
  outcome.imprint = 4;
  outcome.descriptors = 22;
  outcome.portError.kind = portError;
  return outcome;
}

// The client rectangle's top is 0, so its bottom is the client height in pixels.
int clientHeight(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  return client.bottom;
}

// Maps the control's screen rectangle into the dialog's client coordinates. The count of 2
// converts both corners of the RECT.
int topInDialog(HWND dialog, int control) {
  RECT rect{};
  ::GetWindowRect(::GetDlgItem(dialog, control), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect.top;
}

// Converts a vertical length in dialog units into pixels for this dialog's font, so expected
// shifts follow the font size.
int pixelsDown(HWND dialog, int units) {
  RECT rect{0, 0, 0, units};
  ::MapDialogRect(dialog, &rect);
  return rect.bottom;
}

class TransferPanelTest : public ::testing::Test {
 protected:
  // A fresh dialog of the transfer layout with the panel on it, the bar
  // part-way as a run leaves it when its port fails.
  HWND openDialog() {
    const std::vector<DWORD> bytes = winui::layoutTemplate(
        kTransferDialogLayout, germanModule(), L"\u00DCbertragen", WS_POPUP | WS_CAPTION);
    // Each call replaces the dialog held in m_dialog. The panel is attached from inside the dialog
    // procedure during creation.
    m_dialog.reset(::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()), nullptr,
        attachProcedure, reinterpret_cast<LPARAM>(&m_panel)));
    // Leaves the panel as a running transfer would, with the bar at 600. The outcome cases can
    // then see whether the bar returns to 0.
    m_panel.showTransferring();
    m_panel.showProgress(600);
    return m_dialog.get();
  }

  // Declared before m_panel because the panel is initialised with a reference to it, and members
  // are built in declaration order.
  RecordingPrompter m_prompter;
  TransferPanel m_panel{germanModule(), m_prompter};
  winui::OwnedWindow m_dialog;
};

// Each case's failure line and box text are the German module's. Outcomes without a failure leave
// the dialog as openDialog left it.
TEST_F(TransferPanelTest, EachOutcomeShowsItsFailureLineAndBox) {
  struct Case {
    TransferOutcome outcome;
    const wchar_t* failure;  // nullptr: the dialog shows no failure
    const char* box;         // nullptr: no box
  };
  const Case cases[] = {
      {outcomeOf(TransferReason::Sent), nullptr, nullptr},
      {outcomeOf(TransferReason::Cancelled), nullptr, nullptr},
      {outcomeOf(TransferReason::NotConnected, Kind::ReadTimedOut),
       L"Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port", nullptr},
      {outcomeOf(TransferReason::Unreadable), L"Datei kann nicht gelesen werden", nullptr},
      {outcomeOf(TransferReason::MissingLines), L"Datei kann nicht gelesen werden", nullptr},
      {outcomeOf(TransferReason::TooManyDescriptors), L"Datei kann nicht gelesen werden",
       "Der Abdruck 29 hat zu viele Elemente und wird nicht \xFC"
       "bertragen."},
      {outcomeOf(TransferReason::PortMissing, Kind::NotFound), L"Fehler", "COM3 nicht existiert"},
      {outcomeOf(TransferReason::PortNotOpened, Kind::ConfigureFailed), L"Fehler",
       "COM3 konnte nicht ge\xF6"
       "ffnet"},
      {outcomeOf(TransferReason::Failed, Kind::WriteTimedOut), L"Fehler", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome.reason));
    HWND dialog = openDialog();
    ASSERT_NE(dialog, nullptr) << "error " << ::GetLastError() << " (1400: no X display for wine)";
    // The prompter keeps messages across cases, so it is cleared here to count only this outcome's
    // box.
    m_prompter.messages.clear();
    m_panel.showOutcome(c.outcome, "COM3");

    const bool failed = c.failure != nullptr;
    // A failed outcome sets the red line, resets the bar to 0 and switches to the error icon. The
    // status line keeps its text in every case, and the access hint stays hidden.
    EXPECT_EQ(itemText(dialog, kCtlTransferFailure), failed ? c.failure : L"");
    EXPECT_EQ(itemText(dialog, kCtlTransferStatus), L"\u00DCbertragen...");
    EXPECT_EQ(::SendDlgItemMessageW(dialog, kCtlTransferProgress, PBM_GETPOS, 0, 0),
              failed ? 0 : 600);
    EXPECT_TRUE(
        showsPicture(dialog, kCtlDeviceIcon, germanModule(), failed ? kIconError : kIconTransfer));
    EXPECT_FALSE(itemVisible(dialog, kCtlTransferAccessHint));
    // ASSERT rather than EXPECT, so messages[0] is never read when no box was recorded.
    ASSERT_EQ(m_prompter.messages.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Error);
      EXPECT_EQ(m_prompter.messages[0].text, c.box);
      EXPECT_EQ(m_prompter.messages[0].title, "Fehler");
    }
  }
}

// The hint takes room of its own below the failure line: the buttons move
// down by its height, and so does the dialog's bottom edge. The next run's
// dialog is made afresh, without it.
TEST_F(TransferPanelTest, PortWithoutAccessRightsShowsTheHintAboveTheButtons) {
  HWND dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // The buttons' position and the client height are taken before the outcome, as the baseline for
  // the shift.
  const int buttonsTop = topInDialog(dialog, kCtlCancel);
  const int height = clientHeight(dialog);
  m_panel.showOutcome(outcomeOf(TransferReason::NotConnected, Kind::AccessDenied), "COM3");

  EXPECT_EQ(itemText(dialog, kCtlTransferFailure),
            L"Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port");
  EXPECT_TRUE(itemVisible(dialog, kCtlTransferAccessHint));
  EXPECT_EQ(itemText(dialog, kCtlTransferAccessHint), germanModule().text(kStrPortAccessHint));
  // The hint height in pixels. The tolerance of 1 allows for rounding when dialog units are
  // converted.
  const int extra = pixelsDown(dialog, dialog_layouts::kTransferHintHeight);
  for (const int button : {kCtlCancel, kCtlTransferHelp})
    EXPECT_NEAR(topInDialog(dialog, button), buttonsTop + extra, 1) << button;
  EXPECT_NEAR(clientHeight(dialog), height + extra, 1);

  // A fresh dialog starts without the hint, and its buttons and height are back at the baseline.
  dialog = openDialog();
  EXPECT_FALSE(itemVisible(dialog, kCtlTransferAccessHint));
  EXPECT_EQ(topInDialog(dialog, kCtlCancel), buttonsTop);
  EXPECT_EQ(clientHeight(dialog), height);
}

TEST_F(TransferPanelTest, FailureLineIsRedOnTheDialogsFace) {
  HWND dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  HDC dc = ::GetDC(dialog);
  // For the failure line, staticColours returns a non-null result and leaves red text colour on
  // the DC. For the status line it returns null.
  EXPECT_NE(m_panel.look().staticColours(::GetDlgItem(dialog, kCtlTransferFailure), dc), nullptr);
  EXPECT_EQ(::GetTextColor(dc), RGB(255, 50, 50));
  EXPECT_EQ(m_panel.look().staticColours(::GetDlgItem(dialog, kCtlTransferStatus), dc), nullptr);
  ::ReleaseDC(dialog, dc);
}

}  // namespace
}  // namespace k36::test
