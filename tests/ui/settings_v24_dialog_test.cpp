// The port dialog: its entries and preselection, what picking, typing and
// "&Default" make the selection, its static texts in two columns and its help
// page.
#include "ui/settings_v24_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <set>

#include "device_dialog_fixture.h"

namespace k36::test {
namespace {

using ui::CSettingsV24;

// The chooser receives these in this order; the dialog lists "USB" first and then these, as the
// first test expects.
const std::vector<std::string> kOffered = {"/dev/ttyS0", "/dev/ttyUSB0"};

QStringList entriesOf(const QComboBox& choice) {
  QStringList entries;
  for (int index = 0; index < choice.count(); ++index) entries.append(choice.itemText(index));
  return entries;
}

class SettingsV24DialogTest : public DeviceDialogFixture {
 protected:
  // Looks up the port combo box by its control id and dereferences it without a null check, so the
  // dialog must already contain that control.
  QComboBox& choice() { return *control<QComboBox>(m_dialog, kCtlPortChoice); }

  // Opens the dialog with the offered ports and an initial selection, lets
  // act play the user, and gives what the chooser returns.
  std::optional<std::string> choose(const std::string& initial,
                                    const std::function<void(CSettingsV24&)>& act) {
    // The WhenShown object is created before the chooser runs, so its action is in place when the
    // modal dialog opens, and it stays alive until the call returns.
    const WhenShown<CSettingsV24> user(act);
    return m_dialog.chooser()(kOffered, initial);
  }

  CSettingsV24 m_dialog{module()};
};

// OK at once confirms what is shown, whatever the selection was: an empty one
// shows "USB", one that no entry begins with shows as typed text.
TEST_F(SettingsV24DialogTest, OffersUsbThenThePortsAndOkTakesWhatIsShown) {
  struct Case {
    std::string initial;
    int index;  // of the preselected entry
    std::string shown;
  };
  // The initial text is matched without regard to case and by prefix. "/DEV/TTYS" selects index 1
  // and shows "/dev/ttyS0". "/dev/tty" is a prefix of both ports and takes the first one, index 1.
  // Text that no entry begins with leaves index 0 but is still shown as typed.
  const Case cases[] = {
      {"USB", 0, "USB"},
      {"usb", 0, "USB"},
      {"/dev/ttyUSB0", 2, "/dev/ttyUSB0"},
      {"/DEV/TTYS", 1, "/dev/ttyS0"},
      {"/dev/tty", 1, "/dev/ttyS0"},
      {"", 0, "USB"},
      {"/dev/pts/7", 0, "/dev/pts/7"},  // not offered
      {"COM3", 0, "COM3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    QStringList entries;
    int index = -1;
    QString shown;
    const std::optional<std::string> chosen = choose(c.initial, [&](CSettingsV24& dialog) {
      entries = entriesOf(choice());
      index = choice().currentIndex();
      shown = choice().currentText();
      // Return triggers the default button, so this accepts whatever is shown without changing it.
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(entries, QStringList({"USB", "/dev/ttyS0", "/dev/ttyUSB0"}));
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(shown.toStdString(), c.shown);
    // The returned value equals the shown text even for a port that was not offered, such as
    // "COM3".
    EXPECT_EQ(chosen, c.shown);
  }
}

TEST_F(SettingsV24DialogTest, PickingTypingAndDefaultMakeTheSelection) {
  struct Case {
    const char* name;
    std::function<void(CSettingsV24&)> act;
    std::string chosen;
  };
  const Case cases[] = {
      {"picks the last entry",
       [&](CSettingsV24&) {
         // Starting from "/dev/ttyS0" at index 1, the first Down reaches index 2. The second Down
         // has no further entry, so the last entry stays selected.
         QTest::keyClick(&choice(), Qt::Key_Down);
         QTest::keyClick(&choice(), Qt::Key_Down);
       },
       "/dev/ttyUSB0"},
      {"types a pseudo-terminal",
       [&](CSettingsV24&) {
         // Selecting all first makes the typed path replace the shown "/dev/ttyS0" instead of
         // being added to it.
         choice().lineEdit()->selectAll();
         QTest::keyClicks(choice().lineEdit(), QStringLiteral("/dev/pts/3"));
       },
       "/dev/pts/3"},
      {"presses Default",
       [&](CSettingsV24& dialog) {
         QTest::mouseClick(control<QPushButton>(dialog, kCtlPortDefault), Qt::LeftButton);
         EXPECT_EQ(choice().currentIndex(), 0);
         EXPECT_EQ(choice().currentText(), QStringLiteral("USB"));
       },
       "USB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> chosen = choose("/dev/ttyS0", [&](CSettingsV24& dialog) {
      c.act(dialog);
      // Control 1 is the OK button, whose text is checked as "&OK" in StaticTextsAndHelp.
      QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    EXPECT_EQ(chosen, c.chosen);
    // selection() still holds the result after the dialog has closed, and it matches what the
    // chooser returned.
    EXPECT_EQ(m_dialog.selection(), c.chosen);
  }
}

TEST_F(SettingsV24DialogTest, CancelChoosesNothing) {
  // The key value 0 means the case clicks button 2, the cancel button, instead of pressing Escape.
  for (const int key : {int(Qt::Key_Escape), 0}) {
    const std::optional<std::string> chosen = choose("/dev/ttyS0", [&](CSettingsV24& dialog) {
      // The selection is changed first, so a nullopt result shows that cancelling also drops the
      // change.
      QTest::keyClick(&choice(), Qt::Key_Down);
      if (key != 0)
        QTest::keyClick(&dialog, Qt::Key(key));
      else
        QTest::mouseClick(control<QPushButton>(dialog, 2), Qt::LeftButton);
    });
    EXPECT_EQ(chosen, std::nullopt);
  }
}

TEST_F(SettingsV24DialogTest, StaticTextsAndHelp) {
  // Records the help pages opened while it is alive; they are compared after the dialog closes.
  HelpPages browser;
  choose("USB", [&](CSettingsV24& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Port Einstellungen"));
    EXPECT_EQ(labelOf(dialog, 9901), QStringLiteral("Seriell Port"));
    const auto* group = control<QGroupBox>(dialog, 9902);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Einstellungen Seriell Port"));
    QStringList lines;
    std::set<int> valueLefts;
    // Each name label 9903 to 9907 is paired with a label found by object name, the number
    // followed by " value".
    for (int number = 9903; number <= 9907; ++number) {
      const auto* name = group->findChild<QLabel*>(QString::number(number));
      const auto* value = group->findChild<QLabel*>(QString::number(number) + " value");
      ASSERT_TRUE(name && value) << number;
      lines.append(name->text() + "|" + value->text());
      // Collecting the left edges in a set reduces them to one value when all values start in the
      // same column.
      valueLefts.insert(value->x());
      // The end of the name text must lie left of its value, so no name overlaps its value.
      EXPECT_LT(name->x() + name->fontMetrics().horizontalAdvance(name->text()), value->x());
    }
    EXPECT_EQ(lines, QStringList({"Baudrate:|9600", "Datenbits:|8", "Parit\u00E4t:|None",
                                  "Stop bits:|1", "Flusssteuerung:|Xon/Xoff"}));
    EXPECT_EQ(valueLefts.size(), 1u) << "the values stand in one column";
    EXPECT_EQ(control<QPushButton>(dialog, 1)->text(), QStringLiteral("&OK"));
    EXPECT_EQ(control<QPushButton>(dialog, 2)->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(control<QPushButton>(dialog, kCtlPortDefault)->text(), QStringLiteral("&Default"));
    // Activates the dialog so the F1 press arrives there and opens page 10501.
    activate(dialog);
    QTest::keyClick(&dialog, Qt::Key_F1);
  });
  EXPECT_EQ(browser.pages, QStringList({"10501.html"}));
}

}  // namespace
}  // namespace k36::test
