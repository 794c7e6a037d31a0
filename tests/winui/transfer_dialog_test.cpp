// The transfer dialog's run up to the sending: the port resolution at its
// opening, which may show the port dialog first, the failure shown when no
// port answers, and the port tried last offered again. The sending itself
// needs a stamp: scripts/windows-test drives it against the simulator.
// Needs a display.
#include "winui/transfer_dialog.h"

#include <gtest/gtest.h>

#include "shared/control_ids.h"
#include "shared/resource_ids.h"
#include "support/memory_settings.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

using winui::TransferDialog;

const std::wstring kPortTitle = L"Port Einstellungen";
const std::wstring kTransferTitle = L"\u00DCbertragen";
const std::wstring kNotConnected =
    L"Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port";

// A port no machine has: trying it fails at once.
constexpr const char* kAbsentPort = "COM250";

class TransferDialogTest : public ::testing::Test {
 protected:
  INT_PTR run() {
    return m_dialog.run(nullptr, TransferSource::workingCopy("Z:\\nowhere\\lines.pce"));
  }

  MemorySettings m_settings;
  TransferDialog m_dialog{germanModule(), m_settings, PortRoots{}};
};

// No port stored, serial mode: the port dialog comes at once, and cancelling
// it ends the run before the transfer dialog shows.
TEST_F(TransferDialogTest, CancellingThePortDialogEndsTheRunAtOnce) {
  m_settings.values["FTDI USB"] = "0";
  DialogDriver user;
  user.when(kPortTitle, [](HWND dialog) { press(dialog, kCtlCancel); });
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_EQ(user.actionsRun(), 1);
  EXPECT_EQ(shownDialog(kTransferTitle.c_str()), nullptr);
}

// The stored port is gone, and so is the one confirmed in the port dialog:
// the red failure line shows at once, no status, until "&Abbrechen".
TEST_F(TransferDialogTest, PortThatDoesNotAnswerShowsNotConnectedUntilCancelled) {
  m_settings.values["FTDI USB"] = "0";
  m_settings.values["Com Port"] = kAbsentPort;
  std::wstring offered;
  std::wstring failure;
  std::wstring status;
  std::wstring cancel;
  bool errorIcon = false;
  DialogDriver user;
  user.when(kPortTitle, [&](HWND dialog) {
    offered = itemText(dialog, kCtlPortChoice);
    press(dialog, kCtlOk);
  });
  user.when(kTransferTitle, [&](HWND dialog) {
    failure = itemText(dialog, kCtlTransferFailure);
    status = itemText(dialog, kCtlTransferStatus);
    cancel = itemText(dialog, kCtlCancel);
    errorIcon = showsPicture(dialog, kCtlDeviceIcon, germanModule(), kIconError);
    press(dialog, kCtlCancel);
    EXPECT_FALSE(::IsWindowVisible(dialog));
  });
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_EQ(user.actionsRun(), 2);
  EXPECT_EQ(offered, L"COM250");
  EXPECT_EQ(failure, kNotConnected);
  EXPECT_EQ(status, L"");
  EXPECT_EQ(cancel, L"&Abbrechen");
  EXPECT_TRUE(errorIcon);
  // The confirmed port did not answer: nothing of it is stored.
  EXPECT_EQ(m_settings.values["Com Port"], kAbsentPort);
}

// No port stored, USB mode: the port typed in the first opening did not
// answer; the next opening offers it again, as shown and as OK takes it.
TEST_F(TransferDialogTest, PortDialogOffersThePortTriedLast) {
  m_settings.values["FTDI USB"] = "1";
  std::vector<std::wstring> shown;
  const auto answer = [&](const wchar_t* typed) {
    return [&shown, typed](HWND dialog) {
      if (typed != nullptr) ::SetDlgItemTextW(dialog, kCtlPortChoice, typed);
      shown.push_back(itemText(dialog, kCtlPortChoice));
      press(dialog, kCtlOk);
    };
  };
  const auto leave = [](HWND dialog) { press(dialog, kCtlCancel); };
  for (const wchar_t* typed : {L"COM250", static_cast<const wchar_t*>(nullptr)}) {
    DialogDriver user;
    user.when(kPortTitle, answer(typed));
    user.when(kTransferTitle, leave);
    EXPECT_EQ(run(), IDCANCEL);
  }
  EXPECT_EQ(shown, std::vector<std::wstring>({L"COM250", L"COM250"}));
  EXPECT_EQ(m_settings.values["FTDI USB"], "0");
  EXPECT_EQ(m_settings.values.count("Com Port"), 0u);
}

}  // namespace
}  // namespace k36::test
