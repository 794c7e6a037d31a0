// The information box against the simulated stamp: the versions it reports,
// the connection and port, and the failure display that hides them.
#include "ui/about_dialog.h"

#include "device_dialog_fixture.h"

namespace k36::test {
namespace {

using sim::SimOptions;
using ui::CAboutDlg;
using ui::CSettingsV24;

// The value controls the failure display hides, with their labels.
constexpr int kDeviceValues[] = {kCtlAboutFirmwareLabel,       kCtlAboutFirmware,
                                 kCtlAboutSpecialProgramLabel, kCtlAboutSpecialProgram,
                                 kCtlAboutBootwareLabel,       kCtlAboutBootware};

// The failure text the box shows when it cannot reach the stamp.
const QString kNotConnected =
    QStringLiteral("Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port");

// What the box showed.
struct Seen {
  QStringList values;  // firmware, special program, bootware
  QString connection;
  QString port;
  QString failure;
  // valuesVisible is set only if every device value control and its label is visible, and
  // valuesHidden only if every one is hidden; a mix leaves both false.
  bool valuesVisible = false;
  bool valuesHidden = false;
  bool errorIcon = false;
};

class AboutDialogTest : public DeviceDialogFixture {
 protected:
  // Opens the box modally. The callback runs while the box is shown, records what it displays,
  // then clicks OK so runModal returns Accepted.
  Seen openBox() {
    Seen seen;
    const WhenShown<CAboutDlg> user([&](CAboutDlg& dialog) {
      seen.values =
          QStringList({labelOf(dialog, kCtlAboutFirmware), labelOf(dialog, kCtlAboutSpecialProgram),
                       labelOf(dialog, kCtlAboutBootware)});
      seen.connection = labelOf(dialog, kCtlAboutConnection);
      seen.port = labelOf(dialog, kCtlAboutPort);
      seen.failure = labelOf(dialog, kCtlAboutFailure);
      // Both flags start true and are narrowed over all six controls.
      seen.valuesVisible = seen.valuesHidden = true;
      for (const int number : kDeviceValues) {
        const bool visible = control<QLabel>(dialog, number)->isVisible();
        seen.valuesVisible &= visible;
        seen.valuesHidden &= !visible;
      }
      seen.errorIcon = showsIcon(dialog, kIconError);
      // Exactly one of the error and transfer icons is shown.
      EXPECT_EQ(showsIcon(dialog, kIconTransfer), !seen.errorIcon);
      QTest::mouseClick(control<QPushButton>(dialog, kCtlOk), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
    });
    // The WhenShown guard exists before runModal, so its callback is in place when the box
    // appears.
    CAboutDlg dialog(module(), m_settings, m_roots);
    EXPECT_EQ(dialog.runModal(), QDialog::Accepted);
    EXPECT_TRUE(user.shown());
    return seen;
  }
};

TEST_F(AboutDialogTest, ShowsTheStampsVersionsAndHowItIsConnected) {
  SimOptions options;
  options.firmware = "1.5";
  options.special = "042";
  options.bootware = "2.1";
  const sim::SimulatorThread& stamp = startStamp(options);
  struct Case {
    const char* usb;
    QString connection;
  };
  // With the USB setting at "1" the box names the connection USB, and at "0" Seriell; the port
  // line shows the stored port either way.
  for (const Case& c : {Case{"1", "USB"}, Case{"0", "Seriell"}}) {
    SCOPED_TRACE(c.usb);
    storePort(stamp.slavePath());
    m_settings.values["FTDI USB"] = c.usb;
    const Seen seen = openBox();
    EXPECT_EQ(seen.values, QStringList({"1.5", "042", "2.1"}));
    EXPECT_TRUE(seen.valuesVisible);
    EXPECT_EQ(seen.connection, c.connection);
    EXPECT_EQ(seen.port, QString::fromStdString(stamp.slavePath()));
    EXPECT_EQ(seen.failure, QString());
    EXPECT_FALSE(seen.errorIcon);
  }
  // Each of the two openings asked for the bootware once.
  EXPECT_EQ(stamp.report().snapshot().bootwareQueries, 2);
}

// The identification filled the firmware values in; the short bootware
// answer hides them again.
TEST_F(AboutDialogTest, BootwareQueryThatFailsHidesEveryValue) {
  SimOptions options;
  // The stamp's bootware answer comes short, which counts as a failure.
  options.shortBootware = true;
  const sim::SimulatorThread& stamp = startStamp(options);
  storePort(stamp.slavePath());
  const Seen seen = openBox();
  EXPECT_TRUE(seen.valuesHidden);
  EXPECT_EQ(seen.failure, kNotConnected);
  EXPECT_TRUE(seen.errorIcon);
  EXPECT_EQ(seen.connection, QStringLiteral("Seriell"));
  EXPECT_EQ(seen.port, QString::fromStdString(stamp.slavePath()));
  // The failed bootware query is not repeated.
  EXPECT_EQ(stamp.report().snapshot().bootwareQueries, 1);
}

// The stored port stays silent and the user cancels the port dialog: the
// stored port is shown, and the failure.
TEST_F(AboutDialogTest, CancelledPortDialogShowsTheStoredPort) {
  SimOptions silent;
  silent.silent = true;
  const sim::SimulatorThread& stamp = startStamp(silent);
  storePort(stamp.slavePath());
  // With the stored port silent, the box opens the port dialog; rejecting it leaves the stored
  // port to be shown.
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.reject(); });
  const Seen seen = openBox();
  EXPECT_TRUE(portDialog.shown());
  EXPECT_TRUE(seen.valuesHidden);
  EXPECT_EQ(seen.failure, kNotConnected);
  EXPECT_TRUE(seen.errorIcon);
  EXPECT_EQ(seen.port, QString::fromStdString(stamp.slavePath()));
}

TEST_F(AboutDialogTest, TitleVersionLineAndHelp) {
  m_settings.values["FTDI USB"] = "1";
  // No stamp is started; should the port dialog come up, it is rejected.
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.reject(); });
  HelpPages browser;
  const WhenShown<CAboutDlg> user([&](CAboutDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info \u00FCber K36 Vodex easy"));
    // Static labels are found by their control numbers.
    EXPECT_EQ(labelOf(dialog, 9901), QStringLiteral("K36 Vodex easy      Version 1.1"));
    EXPECT_EQ(labelOf(dialog, 1264), QStringLiteral("FW Version"));
    EXPECT_EQ(labelOf(dialog, 1265), QStringLiteral("Sonderprogramm"));
    EXPECT_EQ(labelOf(dialog, 1266), QStringLiteral("Bootware Version"));
    // The box is activated first so that F1 reaches it; HelpPages records the page that help
    // opens.
    activate(dialog);
    QTest::keyClick(&dialog, Qt::Key_F1);
  });
  CAboutDlg dialog(module(), m_settings, m_roots);
  dialog.runModal();
  EXPECT_EQ(browser.pages, QStringList({"10305.html"}));
}

}  // namespace
}  // namespace k36::test
