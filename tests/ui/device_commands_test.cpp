// The window's device commands against the simulated stamp: the transfer
// buttons and menu entries, the file of external imprints, the port settings
// and the information box.
#include <sys/stat.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <filesystem>

#include "device_dialog_fixture.h"
#include "platform/other_process.h"
#include "storage/settings_file.h"
#include "storage/working_copy.h"
#include "support/imprint_files.h"
#include "ui/about_dialog.h"
#include "ui/transfer_dialog.h"

namespace k36::test {
namespace {

using ui::CAboutDlg;
using ui::CSettingsV24;
using ui::CTransfer;

// A second set in the imprint file format: a header line, then the eight sections [1A] to [4B]
// with CRLF endings, and only [1A] filled. Its image differs from the working copy's, which the
// external-imprint test relies on.
const std::string kOtherSet =
    "KALVOR Marquetto K36:\r\n[1A]#1#162#\"EXTERN\"\r\n[1B]\r\n[2A]\r\n[2B]\r\n"
    "[3A]\r\n[3B]\r\n[4A]\r\n[4B]\r\n";

// Unlike the base fixture's storePort, which fills in-memory settings for dialogs made without the
// window, these helpers go through the settings file that the window reads.
class DeviceCommandsTest : public DeviceDialogFixture {
 protected:
  // The port that last answered, in serial mode, as the settings file keeps it.
  void storeSerialPort(const std::string& port) {
    // Each call writes both settings, so a port stored earlier is replaced.
    SettingsFile file(settingsPath());
    file.writeSettings({{"FTDI USB", "0"}, {"Com Port", port}});
  }

  // value starts empty and is returned however readSetting leaves it.
  std::string storedSetting(std::string_view name) {
    SettingsFile file(settingsPath());
    std::string value;
    file.readSetting(name, value);
    return value;
  }

  // Matches the action text exactly, mnemonic ampersand included, as in "&Info". Only the first
  // match is triggered, and a missing entry adds a non-fatal failure.
  void triggerMenu(const QString& text) {
    for (QAction* action : window().findChildren<QAction*>()) {
      if (action->text() == text) {
        action->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no menu entry " << text.toStdString();
  }

  // Clicks a window button whose transfer dialog must close by itself.
  void clickAndSend(int button) {
    // The watcher waits inside the transfer dialog's own modal loop for up to kStateLimitMs. If
    // the dialog stays visible, WhenShown rejects it and closedByItself stays false.
    bool closedByItself = false;
    const WhenShown<CTransfer> transfer([&](CTransfer& dialog) {
      closedByItself = QTest::qWaitFor([&] { return !dialog.isVisible(); }, kStateLimitMs);
    });
    // The watcher is built before the click, so its event filter already sees the dialog's Show
    // event.
    QTest::mouseClick(grid().button(button), Qt::LeftButton);
    EXPECT_TRUE(closedByItself);
  }
};

// Dragging the time source into slot 3 of line A changes the imprint. The transfer stores it, so
// the set is unchanged afterwards and the stamp's first telegram carries the digits `k36 image`
// makes of the stored working copy.
TEST_F(DeviceCommandsTest, TransferStoresTheChangedImprintAndSendsWhatK36ImageMakes) {
  const sim::SimulatorThread& stamp = startStamp();
  storeSerialPort(stamp.slavePath());
  ASSERT_TRUE(open());
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  clickAndSend(kCtlTransfer);
  EXPECT_TRUE(set().unchanged());
  EXPECT_NE(readFile(workingCopyPath()).find("[1A]#3#156#"), std::string::npos);
  EXPECT_EQ(carriedText(telegramsTaken(stamp, 1).lastImage), k36Image(workingCopyPath()));
  EXPECT_TRUE(m_prompter.messages.empty());
}

// The transfer sends what the window shows: nothing when the changed imprint
// cannot be stored, whose failure the user has seen.
TEST_F(DeviceCommandsTest, FailedStoreBeforeTheTransferSendsNothing) {
  const sim::SimulatorThread& stamp = startStamp();
  storeSerialPort(stamp.slavePath());
  ASSERT_TRUE(open());
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // Mode 0444 makes the working copy read-only, so storing the changed imprint fails.
  ASSERT_EQ(::chmod(workingCopyPath().c_str(), 0444), 0);
  const WhenShown<CTransfer> transfer([](CTransfer&) {});
  QTest::mouseClick(grid().button(kCtlTransfer), Qt::LeftButton);
  // No transfer dialog opens, the store error is the only message, the set stays changed, and the
  // stamp never identifies.
  EXPECT_FALSE(transfer.shown());
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].text, "Fehler beim Speichern");
  EXPECT_FALSE(set().unchanged());
  EXPECT_EQ(stamp.report().snapshot().identifications, 0);
}

// A read-only copy is never written: its lines go with the imprint as shown.
TEST_F(DeviceCommandsTest, ReadOnlyCopySendsItsLinesWithTheImprintAsShown) {
  const sim::SimulatorThread& stamp = startStamp();
  storeSerialPort(stamp.slavePath());
  // The working copy holds two imprints and is made read-only before the window opens it.
  std::filesystem::create_directories(std::filesystem::path(workingCopyPath()).parent_path());
  writeFile(workingCopyPath(), kExampleSetTwoImprints);
  ASSERT_EQ(::chmod(workingCopyPath().c_str(), 0444), 0);
  ASSERT_TRUE(open());
  // Messages from opening are dropped, so the loop below reports only those raised by the
  // transfer.
  m_prompter.messages.clear();
  // Next moves to the second imprint, whose line A is then changed in the window only.
  QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton);
  drag(kCtlTimeSource, slotControl(Line::A, 1));
  ASSERT_FALSE(set().unchanged());
  // The expected file has the four characters "[2A]" replaced by the stored form of the changed
  // line A, making it what the window shows.
  std::string shown = kExampleSetTwoImprints;
  shown.replace(shown.find("[2A]"), 4, storedSectionLine(set(), Line::A));
  const std::string shownFile = m_home.file("shown.pce");
  writeFile(shownFile, shown);
  clickAndSend(kCtlTransfer);
  for (const ShownMessage& message : m_prompter.messages) ADD_FAILURE() << message.text;
  EXPECT_EQ(readFile(workingCopyPath()), kExampleSetTwoImprints);
  // The two images must differ, so the next check can tell the shown imprint from the file on
  // disk.
  EXPECT_NE(k36Image(shownFile), k36Image(workingCopyPath()));
  EXPECT_EQ(carriedText(telegramsTaken(stamp, 1).lastImage), k36Image(shownFile));
}

// The external image is made from kOtherSet and handed out as the prompter's single file answer.
// After it is sent once, a plain transfer sends the working copy's image again.
TEST_F(DeviceCommandsTest, ExternalImprintsGoOnceAndTheNextTransferSendsTheWorkingCopy) {
  const sim::SimulatorThread& stamp = startStamp();
  storeSerialPort(stamp.slavePath());
  ASSERT_TRUE(open());
  const std::string otherSet = m_home.file("other.pce");
  writeFile(otherSet, kOtherSet);
  const std::string external = k36Image(otherSet);
  const std::string imageFile = m_home.file("extern.pcr");
  writeFile(imageFile, external);
  m_prompter.fileAnswers.push_back(imageFile);

  clickAndSend(kCtlExternalTransfer);
  // The single file dialog must ask for an existing file with the default extension pcr.
  ASSERT_EQ(m_prompter.dialogs.size(), 1u);
  EXPECT_EQ(m_prompter.dialogs[0].title,
            "Externe Abdrucke \xFC"
            "bertragen");
  EXPECT_EQ(m_prompter.dialogs[0].filter,
            "Ger\xE4"
            "teabbilder|*.pcr|");
  EXPECT_EQ(m_prompter.dialogs[0].defaultExtension, "pcr");
  EXPECT_TRUE(m_prompter.dialogs[0].mustExist);
  EXPECT_EQ(carriedText(telegramsTaken(stamp, 1).lastImage), external);

  clickAndSend(kCtlTransfer);
  const std::string workingCopy = k36Image(workingCopyPath());
  EXPECT_NE(workingCopy, external);
  EXPECT_EQ(carriedText(telegramsTaken(stamp, 2).lastImage), workingCopy);
  EXPECT_TRUE(m_prompter.messages.empty());
}

TEST_F(DeviceCommandsTest, ExternalFileThatIsNoImageOrCannotBeOpenedOpensNoDialog) {
  ASSERT_TRUE(open());
  const std::string noImage = m_home.file("no-image.pcr");
  // Two files of equal length that differ only in their header: one starting "RB01", and one
  // starting "RA01" that another process keeps locked while the cases run.
  writeFile(noImage, "RB01" + std::string(1960, '0'));
  const std::string held = m_home.file("held.pcr");
  writeFile(held, "RA01" + std::string(1960, '0'));
  const LockHolder otherProgram(held);
  ASSERT_TRUE(otherProgram.locked());
  struct Case {
    const char* name;
    std::optional<std::string> chosen;
    std::size_t messages;
  };
  const Case cases[] = {{"cancelled", std::nullopt, 0}, {"no RA01", noImage, 1}, {"held", held, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_prompter.messages.clear();
    // Each case supplies exactly one file answer. nullopt is the cancelled case, which must show
    // no message at all.
    m_prompter.fileAnswers = {c.chosen};
    const WhenShown<CTransfer> transfer([](CTransfer&) {});
    QTest::mouseClick(grid().button(kCtlExternalTransfer), Qt::LeftButton);
    EXPECT_FALSE(transfer.shown());
    ASSERT_EQ(m_prompter.messages.size(), c.messages);
    // Only the file with the wrong header raises a message, so only that case checks the message's
    // kind, text and title.
    if (c.messages == 0) continue;
    EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(m_prompter.messages[0].text, "Ung\xFCltig Marquetto Datei");
    EXPECT_EQ(m_prompter.messages[0].title, "Fehler");
  }
}

// A port the machine lists, laid out in the test's own port tree, leads to
// the stamp's pseudo-terminal.
TEST_F(DeviceCommandsTest, PortSettingsStoreTheChoiceThatTheTransferThenUses) {
  // The fake port tree lists ttyS4 and points its device node at the stamp's pseudo-terminal; port
  // is the path the tree gives for ttyS4.
  const sim::SimulatorThread& stamp = startStamp();
  m_ports.addPlatformTerminal("ttyS4");
  m_ports.addDeviceNode("ttyS4", stamp.slavePath());
  const std::string port = m_ports.port("ttyS4");
  ASSERT_TRUE(open());
  const QString portSettings = QStringLiteral("&Port Einstellungen");
  struct Step {
    const char* name;
    std::function<void(CSettingsV24&)> act;
    int preselected;
    std::string usb;
    std::string comPort;
  };
  // The steps run in order and share the stored settings. The first step moves from index 0
  // ("USB") to the port and accepts, storing USB "0" with that port. Cancelling then preselects
  // index 1 and changes nothing. Default stores USB "1" and keeps the port.
  const Step steps[] = {
      {"picks the port",
       [](CSettingsV24& dialog) {
         QTest::keyClick(control<QComboBox>(dialog, kCtlPortChoice), Qt::Key_Down);
         dialog.accept();
       },
       0, "0", port},
      {"cancels", [](CSettingsV24& dialog) { dialog.reject(); }, 1, "0", port},
      {"presses Default",
       [](CSettingsV24& dialog) {
         QTest::mouseClick(control<QPushButton>(dialog, kCtlPortDefault), Qt::LeftButton);
         dialog.accept();
       },
       1, "1", port},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    QStringList entries;
    int preselected = -1;
    // The watcher copies the combo's entries and current index before the step acts on the dialog.
    const WhenShown<CSettingsV24> user([&](CSettingsV24& dialog) {
      const auto* choice = control<QComboBox>(dialog, kCtlPortChoice);
      for (int index = 0; index < choice->count(); ++index) entries.append(choice->itemText(index));
      preselected = choice->currentIndex();
      step.act(dialog);
    });
    triggerMenu(portSettings);
    EXPECT_EQ(entries, QStringList({"USB", QString::fromStdString(port)}));
    EXPECT_EQ(preselected, step.preselected);
    EXPECT_EQ(storedSetting("FTDI USB"), step.usb);
    EXPECT_EQ(storedSetting("Com Port"), step.comPort);
  }
  // The stored port answers: no port dialog on the way.
  const WhenShown<CSettingsV24> noPortDialog([](CSettingsV24&) {});
  clickAndSend(kCtlTransfer);
  EXPECT_FALSE(noPortDialog.shown());
  // The stamp accepted the one telegram of that transfer.
  EXPECT_EQ(telegramsTaken(stamp, 1).telegramsAccepted, 1);
}

// The way to the simulated stamp without a port tree: its path typed in.
TEST_F(DeviceCommandsTest, TypedPseudoTerminalIsStoredAndAnswersTheTransfer) {
  const sim::SimulatorThread& stamp = startStamp();
  ASSERT_TRUE(open());
  // selectAll makes the typed path replace the edit's text, and Return ends the dialog with that
  // path stored, as the settings checks below confirm.
  const WhenShown<CSettingsV24> user([&](CSettingsV24& dialog) {
    QLineEdit* typed = control<QComboBox>(dialog, kCtlPortChoice)->lineEdit();
    typed->selectAll();
    QTest::keyClicks(typed, QString::fromStdString(stamp.slavePath()));
    QTest::keyClick(typed, Qt::Key_Return);
  });
  triggerMenu(QStringLiteral("&Port Einstellungen"));
  EXPECT_EQ(storedSetting("FTDI USB"), "0");
  EXPECT_EQ(storedSetting("Com Port"), stamp.slavePath());
  clickAndSend(kCtlTransfer);
  EXPECT_EQ(telegramsTaken(stamp, 1).telegramsAccepted, 1);
}

TEST_F(DeviceCommandsTest, InfoShowsTheStampsVersions) {
  // The simulator reports these versions. The box shows them along with "Seriell" for the
  // connection, because the stored port has USB "0".
  sim::SimOptions options;
  options.firmware = "1.3";
  options.bootware = "2.0";
  const sim::SimulatorThread& stamp = startStamp(options);
  storeSerialPort(stamp.slavePath());
  ASSERT_TRUE(open());
  QStringList shown;
  const WhenShown<CAboutDlg> box([&](CAboutDlg& dialog) {
    shown = QStringList({labelOf(dialog, kCtlAboutFirmware), labelOf(dialog, kCtlAboutBootware),
                         labelOf(dialog, kCtlAboutConnection)});
  });
  triggerMenu(QStringLiteral("&Info"));
  EXPECT_EQ(shown, QStringList({"1.3", "2.0", "Seriell"}));
}

}  // namespace
}  // namespace k36::test
