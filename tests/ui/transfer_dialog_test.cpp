// The transfer dialog against the simulated stamp: the port resolution at its
// opening, the progress bar while the writes block, the red failure texts,
// and what is left for the next opening.
#include "ui/transfer_dialog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "device_dialog_fixture.h"
#include "shared/string_ids.h"
#include "support/imprint_files.h"

namespace k36::test {
namespace {

using sim::SimCounts;
using sim::SimOptions;
using ui::CSettingsV24;
using ui::CTransfer;

SimOptions firmware(const char* version) {
  SimOptions options;
  options.firmware = version;
  return options;
}

// "RA01" and the hexadecimal digits of a pattern the working copy cannot give.
ExternalImage patternImage() {
  ExternalImage image{};
  const std::string text = "RA01" + std::string(1960, 'A');
  std::copy(text.begin(), text.end(), image.begin());
  return image;
}

// The positions other than 0 the bar was drawn at, each once, in order.
class DrawnPositions : public QObject {
 public:
  explicit DrawnPositions(QProgressBar& bar) : m_bar(bar) { bar.installEventFilter(this); }

  std::vector<int> positions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const int position = m_bar.value();
    if (event->type() == QEvent::Paint && position != 0 &&
        (positions.empty() || positions.back() != position))
      positions.push_back(position);
    return false;
  }

 private:
  QProgressBar& m_bar;
};

// What the user saw when the dialog stood still.
struct Seen {
  QString status;
  QString failure;
  QString accessHint;
  int progress = -1;
  bool errorIcon = false;
};

class TransferDialogTest : public DeviceDialogFixture {
 protected:
  TransferDialogTest() { writeFile(workingCopy, kExampleSetTwoImprints); }

  QProgressBar& progressBar() { return *control<QProgressBar>(m_dialog, kCtlTransferProgress); }

  // Runs the dialog; when it stays open, notes what it shows once the
  // transfer has ended and leaves it with "&Abbrechen".
  int run(Seen* seen = nullptr) {
    const WhenShown<CTransfer> user([&](CTransfer& dialog) {
      const auto ended = [&] {
        return !dialog.isVisible() || !labelOf(dialog, kCtlTransferFailure).isEmpty();
      };
      if (!QTest::qWaitFor(ended, kStateLimitMs) || !dialog.isVisible()) return;
      if (seen) *seen = seenIn(dialog);
      QTest::mouseClick(control<QPushButton>(dialog, kCtlCancel), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
    });
    return m_dialog.runModal(TransferSource::workingCopy(workingCopy));
  }

  Seen seenIn(CTransfer& dialog) {
    return {labelOf(dialog, kCtlTransferStatus), labelOf(dialog, kCtlTransferFailure),
            labelOf(dialog, kCtlTransferAccessHint), progressBar().value(),
            showsIcon(dialog, kIconError)};
  }

  std::string workingCopy = m_home.file("lines.pce");
  CTransfer m_dialog{module(), m_prompter, m_settings, m_roots};
};

// Every position is drawn while the writes block, 150 only after the
// preparation exchange of newer firmware.
TEST_F(TransferDialogTest, SendsTheWorkingCopyAndClosesAfterDrawingEachPosition) {
  struct Case {
    const char* firmware;
    std::vector<int> drawn;
    int preparations;
  };
  const Case cases[] = {{"1.3", {50, 170, 300, 450, 600, 750, 900, 970, 1000}, 0},
                        {"1.5", {50, 150, 170, 300, 450, 600, 750, 900, 970, 1000}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmware);
    const sim::SimulatorThread& stamp = startStamp(firmware(c.firmware));
    storePort(stamp.slavePath());
    const DrawnPositions drawn(progressBar());
    EXPECT_EQ(run(), QDialog::Accepted);
    EXPECT_EQ(drawn.positions, c.drawn);
    const SimCounts seen = telegramsTaken(stamp, 1);
    EXPECT_EQ(seen.telegramsAccepted, 1);
    EXPECT_EQ(seen.preparations, c.preparations);
    EXPECT_EQ(carriedText(seen.lastImage), k36Image(workingCopy));
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_TRUE(m_prompter.messages.empty());
  }
}

TEST_F(TransferDialogTest, FailedTransferShowsItsRedTextUntilCancelled) {
  SimOptions shortPreparation = firmware("1.5");
  shortPreparation.shortPreparation = true;
  struct Case {
    const char* name;
    SimOptions options;
    const char* workingCopy;
    int pulledAt;  // the position at which the stamp's adapter is pulled; 0: never
    QString failure;
  };
  const Case cases[] = {
      {"1634-byte preparation answer", shortPreparation, nullptr, 0, "Fehler"},
      {"port gone in the middle of the telegram", firmware("1.5"), nullptr, 450, "Fehler"},
      {"working copy with a wrong header", firmware("1.5"), "KALVOR Marquetto K35:\r\n", 0,
       "Datei kann nicht gelesen werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(workingCopy, c.workingCopy ? c.workingCopy : kExampleSetTwoImprints);
    auto stamp = std::make_unique<sim::SimulatorThread>(c.options);
    ASSERT_TRUE(stamp->ready()) << stamp->error();
    storePort(stamp->slavePath());
    const QMetaObject::Connection pull =
        QObject::connect(&progressBar(), &QProgressBar::valueChanged, [&](int position) {
          if (c.pulledAt != 0 && position == c.pulledAt) stamp.reset();
        });
    Seen seen;
    EXPECT_EQ(run(&seen), QDialog::Rejected);
    QObject::disconnect(pull);
    EXPECT_EQ(seen.failure, c.failure);
    EXPECT_EQ(seen.status, QStringLiteral("\u00DCbertragen..."));
    EXPECT_EQ(seen.progress, 0);
    EXPECT_TRUE(seen.errorIcon);
    EXPECT_EQ(seen.accessHint, QString());
    const int accepted = stamp ? stamp->report().snapshot().telegramsAccepted : 0;
    EXPECT_EQ(accepted, 0);
  }
  EXPECT_TRUE(m_prompter.messages.empty());
}

// The stamp cannot hold the imprint: the box names it before the failure
// line shows, and no port is opened for the image.
TEST_F(TransferDialogTest, ImprintWithTooManyDescriptorsIsNamedInABox) {
  std::string crowded = kExampleSetTwoImprints;
  std::string texts;
  for (int p = 1; p <= 19; ++p)
    texts += "#" + std::to_string(p) + "#162#\"" + static_cast<char>('A' + p - 1) + "\"";
  crowded.replace(crowded.find("[4A]"), 4, "[4A]" + texts);
  writeFile(workingCopy, crowded);
  const sim::SimulatorThread& stamp = startStamp(firmware("1.5"));
  storePort(stamp.slavePath());
  Seen seen;
  EXPECT_EQ(run(&seen), QDialog::Rejected);
  EXPECT_EQ(seen.failure, QStringLiteral("Datei kann nicht gelesen werden"));
  EXPECT_TRUE(seen.errorIcon);
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(m_prompter.messages[0].text,
            "Der Abdruck 29 hat zu viele Elemente und wird nicht \xFC"
            "bertragen.");
  EXPECT_EQ(m_prompter.messages[0].title, "Fehler");
  const SimCounts seenByStamp = stamp.report().snapshot();
  EXPECT_EQ(seenByStamp.preparations, 0);
  EXPECT_EQ(seenByStamp.telegramsAccepted, 0);
}

// The stored port stays silent, and so does the one chosen in the port dialog.
TEST_F(TransferDialogTest, SilentStampShowsNotConnected) {
  SimOptions silent;
  silent.silent = true;
  const sim::SimulatorThread& stamp = startStamp(silent);
  storePort(stamp.slavePath());
  std::string offeredWith;
  const WhenShown<CSettingsV24> portDialog([&](CSettingsV24& dialog) {
    offeredWith = dialog.selection();
    dialog.accept();
  });
  Seen seen;
  EXPECT_EQ(run(&seen), QDialog::Rejected);
  EXPECT_EQ(offeredWith, stamp.slavePath());
  EXPECT_EQ(seen.failure,
            QStringLiteral("Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port"));
  EXPECT_EQ(seen.status, QString());
  EXPECT_TRUE(seen.errorIcon);
  EXPECT_EQ(stamp.report().snapshot().telegramsAccepted, 0);
}

// No port stored: the port chosen in the port dialog stays silent. The next
// opening offers that port again, as shown and as OK would take it.
TEST_F(TransferDialogTest, PortDialogOffersThePortTriedLast) {
  SimOptions silent;
  silent.silent = true;
  const sim::SimulatorThread& stamp = startStamp(silent);
  m_settings.values["FTDI USB"] = "1";
  using ShownAndTaken = std::vector<std::pair<std::string, std::string>>;
  ShownAndTaken shownAndTaken;
  std::string typed = stamp.slavePath();
  const auto answer = [&](CSettingsV24& dialog) {
    auto* choice = control<QComboBox>(dialog, kCtlPortChoice);
    if (!typed.empty()) choice->setEditText(QString::fromStdString(typed));
    typed.clear();
    const std::string shown = choice->currentText().toStdString();
    dialog.accept();
    shownAndTaken.emplace_back(shown, dialog.selection());
  };
  for (int opening = 0; opening < 2; ++opening) {
    const WhenShown<CSettingsV24> portDialog(answer);
    Seen seen;
    EXPECT_EQ(run(&seen), QDialog::Rejected);
    EXPECT_EQ(seen.failure,
              QStringLiteral("Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port"));
  }
  const std::string& port = stamp.slavePath();
  EXPECT_EQ(shownAndTaken, ShownAndTaken({{port, port}, {port, port}}));
  EXPECT_EQ(m_settings.values["FTDI USB"], "0");
  EXPECT_EQ(m_settings.values.count("Com Port"), 0u);
  EXPECT_EQ(stamp.report().snapshot().identifications, 2);
}

// No port stored, serial mode: the port dialog comes at once.
TEST_F(TransferDialogTest, CancellingThePortDialogClosesTheTransferDialogAtOnce) {
  m_settings.values["FTDI USB"] = "0";
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.reject(); });
  const WhenShown<CTransfer> transferShown([](CTransfer&) {});
  EXPECT_EQ(m_dialog.runModal(TransferSource::workingCopy(workingCopy)), QDialog::Rejected);
  EXPECT_TRUE(portDialog.shown());
  EXPECT_FALSE(transferShown.shown());
}

// An image that did not go out, because the user cancelled, is not sent in
// place of the working copy by the next opening.
TEST_F(TransferDialogTest, ExternalImageServesOneOpeningOnly) {
  m_settings.values["FTDI USB"] = "0";
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.reject(); });
  EXPECT_EQ(m_dialog.runModal(TransferSource::externalImage(patternImage())), QDialog::Rejected);

  const sim::SimulatorThread& stamp = startStamp(firmware("1.3"));
  storePort(stamp.slavePath());
  EXPECT_EQ(run(), QDialog::Accepted);
  EXPECT_EQ(carriedText(telegramsTaken(stamp, 1).lastImage), k36Image(workingCopy));
}

// A path the serial line refuses for lack of rights, even to root: a
// read-only sysfs attribute when running as root, else a file without
// permissions.
std::string pathWithoutAccess(const TempDir& dir) {
  std::string path = dir.file("ttyLocked");
  writeFile(path, "");
  ::chmod(path.c_str(), 0);
  if (::geteuid() == 0) path = "/sys/class/tty/tty0/dev";
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  const bool refused = fd < 0 && errno == EACCES;
  if (fd >= 0) ::close(fd);
  return refused ? path : std::string();
}

TEST_F(TransferDialogTest, PortWithoutAccessRightsSaysHowToGetThem) {
  const std::string locked = pathWithoutAccess(m_home);
  if (locked.empty()) GTEST_SKIP() << "no path here refuses access";
  storePort(locked);
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.accept(); });
  Seen seen;
  EXPECT_EQ(run(&seen), QDialog::Rejected);
  EXPECT_EQ(seen.failure,
            QStringLiteral("Marquetto Nicht angeschlossen / Nicht bereit / Falscher COM Port"));
  EXPECT_EQ(seen.accessHint, module().text(kStrPortAccessHint));
  EXPECT_TRUE(seen.accessHint.contains(QStringLiteral("dialout"))) << seen.accessHint.toStdString();
}

// No adapter answers in USB mode: the failure shows without waiting for a port.
TEST_F(TransferDialogTest, TitleButtonsAndHelp) {
  m_settings.values["FTDI USB"] = "1";
  const WhenShown<CSettingsV24> portDialog([](CSettingsV24& dialog) { dialog.accept(); });
  HelpPages browser;
  const WhenShown<CTransfer> user([&](CTransfer& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("\u00DCbertragen"));
    EXPECT_EQ(control<QPushButton>(dialog, kCtlCancel)->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(control<QPushButton>(dialog, kCtlTransferHelp)->text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(progressBar().minimum(), 0);
    EXPECT_EQ(progressBar().maximum(), 1000);
    QTest::mouseClick(control<QPushButton>(dialog, kCtlTransferHelp), Qt::LeftButton);
    activate(dialog);
    QTest::keyClick(&dialog, Qt::Key_F1);
  });
  EXPECT_EQ(m_dialog.runModal(TransferSource::workingCopy(workingCopy)), QDialog::Rejected);
  EXPECT_EQ(browser.pages, QStringList({"10500.html", "10500.html"}));
}

}  // namespace
}  // namespace k36::test
