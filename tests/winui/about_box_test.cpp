// The information box: the stamp's versions, the connection and port, and
// the failure display that hides the versions. Needs a display.
#include "winui/about_box.h"

#include <gtest/gtest.h>

#include "shared/control_ids.h"
#include "shared/resource_ids.h"
#include "support/memory_settings.h"
#include "winui/dialog_driver.h"

namespace k36::test {
namespace {

using winui::AboutBox;

// The value controls the failure display hides, with their labels.
constexpr int kDeviceValues[] = {kCtlAboutFirmwareLabel,       kCtlAboutFirmware,
                                 kCtlAboutSpecialProgramLabel, kCtlAboutSpecialProgram,
                                 kCtlAboutBootwareLabel,       kCtlAboutBootware};

// Expected in the failure line whenever the stamp gave no versions.
const std::wstring kNotConnected =
    L"Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port";

// What the box showed.
struct Seen {
  std::wstring title;
  std::vector<std::wstring> values;  // firmware, special program, bootware
  std::wstring connection;
  std::wstring port;
  std::wstring failure;
  bool failureVisible = false;
  // Starts true and is ANDed over all six controls in seenIn, so it stays true only if every one
  // is visible; valuesHidden likewise needs every one hidden, and a mix leaves both false.
  bool valuesVisible = true;
  bool valuesHidden = true;
  bool errorIcon = false;
  bool transferIcon = false;
};

Seen seenIn(HWND dialog) {
  Seen seen;
  // Titles longer than 63 characters are cut off here.
  wchar_t title[64] = {};
  ::GetWindowTextW(dialog, title, 64);
  seen.title = title;
  seen.values = {itemText(dialog, kCtlAboutFirmware), itemText(dialog, kCtlAboutSpecialProgram),
                 itemText(dialog, kCtlAboutBootware)};
  seen.connection = itemText(dialog, kCtlAboutConnection);
  seen.port = itemText(dialog, kCtlAboutPort);
  seen.failure = itemText(dialog, kCtlAboutFailure);
  seen.failureVisible = itemVisible(dialog, kCtlAboutFailure);
  // The labels count as well as the values.
  for (const int control : kDeviceValues) {
    seen.valuesVisible &= itemVisible(dialog, control);
    seen.valuesHidden &= !itemVisible(dialog, control);
  }
  // The device icon is checked against both the error and the transfer picture of the German
  // module; both checks can be false.
  seen.errorIcon = showsPicture(dialog, kCtlDeviceIcon, germanModule(), kIconError);
  seen.transferIcon = showsPicture(dialog, kCtlDeviceIcon, germanModule(), kIconTransfer);
  return seen;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  // Shows the box for info, notes what it shows and closes it with OK.
  Seen show(const DeviceInfo& info) {
    // Stays default-constructed if no dialog with the expected title appears.
    Seen seen;
    DialogDriver user;
    // The action runs while the box is up; pressing OK ends it so that show() can return.
    user.when(L"Info \u00FCber K36 Vodex easy", [&](HWND dialog) {
      seen = seenIn(dialog);
      press(dialog, kCtlOk);
    });
    m_box.show(nullptr, info);
    return seen;
  }

  MemorySettings m_settings;
  AboutBox m_box{germanModule(), m_settings, PortRoots{}};
};

TEST_F(AboutBoxTest, ShowsTheStampsVersionsAndItsPort) {
  DeviceInfo info;
  // A USB connection with versions should show the values and the transfer icon, not the failure
  // line.
  info.usbConnection = true;
  info.portName = "COM4";
  info.versions = DeviceVersions{"1.5", "S07", "2.1"};
  const Seen seen = show(info);
  EXPECT_EQ(seen.title, L"Info \u00FCber K36 Vodex easy");
  EXPECT_EQ(seen.values, std::vector<std::wstring>({L"1.5", L"S07", L"2.1"}));
  EXPECT_EQ(seen.connection, L"USB");
  EXPECT_EQ(seen.port, L"COM4");
  EXPECT_TRUE(seen.valuesVisible);
  EXPECT_FALSE(seen.failureVisible) << "the empty failure line would paint over the values";
  EXPECT_TRUE(seen.transferIcon);
  EXPECT_FALSE(seen.errorIcon);
}

TEST_F(AboutBoxTest, StampThatDidNotAnswerHidesTheVersions) {
  DeviceInfo info;
  // usbConnection keeps its default and no versions are set, so the box shows a serial connection
  // and the failure.
  info.portName = "COM4";
  const Seen seen = show(info);
  EXPECT_EQ(seen.connection, L"Seriell");
  EXPECT_EQ(seen.port, L"COM4");
  EXPECT_TRUE(seen.valuesHidden);
  EXPECT_TRUE(seen.failureVisible);
  EXPECT_EQ(seen.failure, kNotConnected);
  EXPECT_TRUE(seen.errorIcon);
}

// The stored port does not exist, and the user cancels the port dialog: the
// box names the stored port beside the failure.
TEST_F(AboutBoxTest, CancelledPortDialogShowsTheStoredPortAndTheFailure) {
  // "0" selects serial mode, so the stored port COM250 is the one offered.
  m_settings.values["FTDI USB"] = "0";
  m_settings.values["Com Port"] = "COM250";
  std::wstring offered;
  Seen seen;
  DialogDriver user;
  user.when(L"Port Einstellungen", [&](HWND dialog) {
    offered = itemText(dialog, kCtlPortChoice);
    press(dialog, kCtlCancel);
  });
  user.when(L"Info \u00FCber K36 Vodex easy", [&](HWND dialog) {
    seen = seenIn(dialog);
    press(dialog, kCtlOk);
  });
  // run() first offers the port dialog, then shows the box even though the port dialog was
  // cancelled.
  m_box.run(nullptr);
  // Both expected dialogs appeared, each handled once.
  EXPECT_EQ(user.actionsRun(), 2);
  EXPECT_EQ(offered, L"COM250");
  EXPECT_EQ(seen.port, L"COM250");
  EXPECT_EQ(seen.connection, L"Seriell");
  EXPECT_TRUE(seen.valuesHidden);
  EXPECT_EQ(seen.failure, kNotConnected);
  EXPECT_TRUE(seen.errorIcon);
  // Cancelling the port dialog leaves the stored port as it was.
  EXPECT_EQ(m_settings.values["Com Port"], "COM250");
}

}  // namespace
}  // namespace k36::test
