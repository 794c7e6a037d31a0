// The window's commands: the context menu, navigation by keys, wheel and
// buttons, keys the window swallows, the text box and double-click. The
// device commands have tests of their own (device_commands_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

namespace k36::test {
namespace {

// Each test starts with the window open; the helpers read the grid's caption and drive a context
// menu from a timer, because the open menu runs its own event loop and the test's code after the
// click cannot reach it.
class MainCommandsTest : public WindowFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(open()); }

  // The caption names the shown imprint: the first is "Abdruck  26" (two spaces), and it stands
  // for imprint "1" in set().currentImprint(), so caption 27 is imprint "2".
  QString caption() { return qobject_cast<QGroupBox*>(grid().control(kCtlGridGroup))->title(); }

  // What rightClick found on the menu's first entry; slotHighlighted stays false unless a
  // highlight image was asked for.
  struct MenuSeen {
    QString text;
    bool enabled = false;
    bool slotHighlighted = false;
  };

  // Right-clicks on a control; while the menu is open, notes what it offers
  // and chooses its entry when it is enabled, else closes it.
  MenuSeen rightClick(int control, int highlight = 0) {
    MenuSeen seen;
    // The timer is queued before the press, so it fires inside the menu's loop while the menu is
    // open; seen is read only after mousePress returns, so the press must not return before the
    // menu is closed. ASSERT_NE here leaves only the lambda.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* entry = menu->actions().value(0);
      seen.text = entry->text();
      seen.enabled = entry->isEnabled();
      // A highlight of 0 skips the check; otherwise the slot's image is compared while the menu is
      // still up, e.g. 221 for a filled slot under its menu.
      seen.slotHighlighted = highlight != 0 && shows(control, highlight);
      // A greyed entry cannot be clicked, so the menu is closed instead to end its loop.
      if (seen.enabled)
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entry).center());
      else
        menu->close();
    });
    QTest::mousePress(&grid(), Qt::RightButton, Qt::NoModifier, centre(control));
    return seen;
  }
};

TEST_F(MainCommandsTest, PositionLoeschenClearsAFilledSlot) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // After the clearing the slot is back to image 240 and line A again has all 20 characters left.
  const MenuSeen seen = rightClick(slotControl(Line::A, 3), 221);
  EXPECT_EQ(seen.text, QStringLiteral("Position l\u00F6schen"));
  EXPECT_TRUE(seen.enabled);
  EXPECT_TRUE(seen.slotHighlighted);
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_TRUE(shows(slotControl(Line::A, 3), 240));
  EXPECT_EQ(labelText(kCtlRemainingA), QStringLiteral("20"));
}

TEST_F(MainCommandsTest, PositionLoeschenIsTakenBackByUndo) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  rightClick(slotControl(Line::A, 3));
  ASSERT_TRUE(set().at({Line::A, 3}).empty());
  // The window is activated so that Ctrl+Z on the text box reaches the undo command.
  activate(window());
  QTest::keyClick(grid().textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), 156));
  // 13 left is 7 fewer than the empty line's 20, the same count as before the clearing.
  EXPECT_EQ(labelText(kCtlRemainingA), QStringLiteral("13"));
}

TEST_F(MainCommandsTest, PositionLoeschenIsGreyedOnAnEmptySlot) {
  const MenuSeen seen = rightClick(slotControl(Line::B, 7));
  EXPECT_EQ(seen.text, QStringLiteral("Position l\u00F6schen"));
  EXPECT_FALSE(seen.enabled);
}

// Four Downs from 26 reach 29 and stay there, so 29 is the last imprint; Down goes to the window
// and Up to the text box, and both navigate.
TEST_F(MainCommandsTest, DownAndUpStopAtTheLastAndFirstImprint) {
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  for (const char* expected : {"Abdruck  27", "Abdruck  28", "Abdruck  29", "Abdruck  29"}) {
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(caption(), QString::fromUtf8(expected));
  }
  EXPECT_FALSE(grid().button(kCtlNext)->isEnabled());
  EXPECT_TRUE(grid().button(kCtlPrevious)->isEnabled());
  for (const char* expected : {"Abdruck  28", "Abdruck  27", "Abdruck  26", "Abdruck  26"}) {
    QTest::keyClick(grid().textBox(), Qt::Key_Up);
    EXPECT_EQ(caption(), QString::fromUtf8(expected));
  }
  EXPECT_FALSE(grid().button(kCtlPrevious)->isEnabled());
  EXPECT_EQ(set().currentImprint(), "1");
}

TEST_F(MainCommandsTest, WheelTowardsTheUserGoesToTheNextImprint) {
  // One notch toward the user (-120) goes forward; +120 goes back, and at the first imprint it
  // does nothing.
  wheel(-120);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  27"));
  wheel(120);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  wheel(120);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
}

// A touchpad reports a notch in small parts, and a sideways swipe with no
// vertical part at all.
TEST_F(MainCommandsTest, TheWheelMovesOneImprintPerWholeNotch) {
  // A delta of 0 is the sideways swipe; three parts of -30 make -90, short of a notch, and the
  // fourth completes -120 and moves once.
  wheel(0);
  for (int part = 0; part < 3; ++part) wheel(-30);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  wheel(-30);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  27"));
}

TEST_F(MainCommandsTest, NavigationStoresTheChangedImprint) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton);
  EXPECT_EQ(set().currentImprint(), "2");
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  // Leaving a changed imprint writes its line A to the working copy as position 3, element 156 and
  // the time expression; Previous reads it back.
  EXPECT_NE(readFile(workingCopyPath()).find("[1A]#3#156#h1+h2+\":\"+m1+m2\r\n"),
            std::string::npos);
  QTest::mouseClick(grid().button(kCtlPrevious), Qt::LeftButton);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), 156));
}

TEST_F(MainCommandsTest, EnterAndEscapeDoNotCloseTheWindow) {
  // Each key goes to both the text box and the window, and none may close it.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(grid().textBox(), key);
    QTest::keyClick(&window(), key);
  }
  EXPECT_TRUE(window().isVisible());
}

TEST_F(MainCommandsTest, TextBoxKeepsUpperCaseAllowedCharactersOnly) {
  QLineEdit* box = grid().textBox();
  typeText(QStringLiteral("abc"));
  EXPECT_EQ(box->text(), QStringLiteral("ABC"));
  typeText(QStringLiteral("#"));
  EXPECT_EQ(box->text(), QStringLiteral("ABC"));
  // An a-umlaut and a euro sign, as a keyboard layout that has them types them.
  for (QChar typed : {QChar(0x00E4), QChar(0x20AC)})
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(typed), Qt::NoModifier);
  EXPECT_EQ(box->text(), QStringLiteral("ABC\u00C4\u20AC"));
  box->setCursorPosition(1);
  // The paste holds one refused character and is dropped as a whole, the allowed x with it, and
  // the cursor ends at the text's end.
  box->insert(QStringLiteral("x\u0100"));  // a pasted character the stamp cannot print
  EXPECT_EQ(box->text(), QStringLiteral("ABC\u00C4\u20AC"));
  EXPECT_EQ(box->cursorPosition(), box->text().size());
  // 5 characters plus 20 typed would make 25; the box stops at 20.
  typeText(QStringLiteral("defghijklmnopqrstuvw"));
  EXPECT_EQ(box->text().size(), 20);
}

TEST_F(MainCommandsTest, DoubleClickOnTheTextSourceEmptiesTheTextBox) {
  typeText(QStringLiteral("muster"));
  QString title;
  // The double-click opens a modal dialog; the timer records its title and closes it, and the text
  // box is empty afterwards.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->close();
  });
  QTest::mouseDClick(&grid(), Qt::LeftButton, Qt::NoModifier, centre(kCtlTextSource));
  EXPECT_EQ(title, QStringLiteral("Erlaubte Zeichen Text"));
  EXPECT_EQ(grid().textBox()->text(), QString());
}

// A property dialog shows the palette's format and hands its choice back to
// it; the next element made from the source takes the new format.
TEST_F(MainCommandsTest, PropertyDialogsChangeThePalette) {
  // whenOpen queues the action to run once the modal dialog is open; a dialog's controls are found
  // by their control number as object name.
  const auto whenOpen = [](const std::function<void(QWidget&)>& act) {
    QTimer::singleShot(0, [act] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  };
  const auto child = [](QWidget& dialog, int control) {
    return dialog.findChild<QWidget*>(QString::number(control));
  };
  // A length takes effect when selected; Cancel does not take it back.
  whenOpen([&](QWidget& dialog) {
    qobject_cast<QComboBox*>(child(dialog, kCtlNumberingLengths))->setCurrentIndex(1);
    qobject_cast<QPushButton*>(child(dialog, kCtlCancel))->click();
  });
  QTest::mouseDClick(&grid(), Qt::LeftButton, Qt::NoModifier, centre(kCtlNumberingSource));
  EXPECT_EQ(window().palette().numbering.numberingExpression(), "n7+n8");
  EXPECT_EQ(window().palette().numbering.numberingTemplate(), "NN");

  whenOpen([&](QWidget& dialog) {
    qobject_cast<QRadioButton*>(child(dialog, kCtlPreset2))->click();
    qobject_cast<QPushButton*>(child(dialog, kCtlOk))->click();
  });
  QTest::mouseDClick(&grid(), Qt::LeftButton, Qt::NoModifier, centre(kCtlTimeSource));
  EXPECT_EQ(window().palette().timeFormat.presetControl, kCtlPreset2);

  // Elements made after the dialogs take the palette's new formats; timePresets()[1] is the second
  // preset, the one chosen above.
  drag(kCtlNumberingSource, slotControl(Line::B, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 1));
  EXPECT_EQ(set().at({Line::B, 1}).expression, "n7+n8");
  EXPECT_EQ(set().at({Line::A, 1}).expression, timePresets()[1].expression);
}

}  // namespace
}  // namespace k36::test
