// Composing with real key events on the focused controls: Tab through the
// palette and the slots, Space, the arrows, Enter, Escape and Delete, the
// focus mark and the names a screen reader announces.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "support/imprint_files.h"
#include "window_fixture.h"

namespace k36::test {
namespace {

constexpr int kTime = 156;
constexpr int kEmpty = 240;
constexpr int kPlaceholder = 151;
constexpr int kSources[] = {kCtlTextSource, kCtlTimeSource, kCtlDate1Source, kCtlDate2Source,
                            kCtlNumberingSource};

class KeyboardWiringTest : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(open());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  QWidget* focused() const { return QApplication::focusWidget(); }
  // Keys typed on whichever control has the focus, one after another.
  void keys(std::initializer_list<Qt::Key> sequence) {
    for (Qt::Key key : sequence) QTest::keyClick(focused(), key);
  }
  // The focus goes to the text box, then Tab goes the given number of steps.
  void tabFromTextBox(int steps) {
    grid().textBox()->setFocus();
    for (int k = 0; k < steps; ++k) keys({Qt::Key_Tab});
  }
  void focusOn(int control) { grid().control(control)->setFocus(); }
  // The line records the working copy holds for an imprint, A and B.
  std::string storedLines(int imprint) const {
    return storedLinesOf(readFile(workingCopyPath()), imprint);
  }
  QString caption() { return grid().control(kCtlGridGroup)->property("title").toString(); }
  QRect focusMark() {
    for (QWidget* child : grid().findChildren<QWidget*>())
      if (child->metaObject() == &QWidget::staticMetaObject && child->isVisible() &&
          child->testAttribute(Qt::WA_TransparentForMouseEvents))
        return child->geometry();
    return {};
  }
  QString nameOf(int control) { return grid().control(control)->accessibleName(); }
};

TEST_F(KeyboardWiringTest, TabGoesThroughThePaletteAndEverySlotWithAVisibleMark) {
  ASSERT_EQ(focused(), grid().textBox());
  EXPECT_TRUE(focusMark().isEmpty());
  std::vector<int> marked(std::begin(kSources), std::end(kSources));
  for (Line line : kLines)
    for (int position = 1; position <= kPositionsPerLine; ++position)
      marked.push_back(slotControl(line, position));
  for (int control : marked) {
    keys({Qt::Key_Tab});
    ASSERT_EQ(focused(), grid().control(control)) << control;
    const QRect shown = grid().control(control)->geometry();
    EXPECT_TRUE(focusMark().contains(shown) && focusMark() != shown) << control;
  }
  // Then the buttons as before (the previous imprint's is off on the first).
  for (int control : {kCtlTransfer, kCtlExternalTransfer, kCtlNext, kCtlExit}) {
    keys({Qt::Key_Tab});
    EXPECT_EQ(focused(), grid().control(control)) << control;
    EXPECT_TRUE(focusMark().isEmpty());
  }
  keys({Qt::Key_Tab});
  EXPECT_EQ(focused(), grid().textBox());
}

// The example imprint composed with the mouse on imprint 26 and with the
// keyboard alone on imprint 27; the stored records are the same.
TEST_F(KeyboardWiringTest, KeyboardAloneStoresWhatThePointerStores) {
  typeText(QStringLiteral("muster"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 8));
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  drag(kCtlNumberingSource, slotControl(Line::B, 2));
  keys({Qt::Key_Down});
  ASSERT_EQ(caption(), QStringLiteral("Abdruck  27"));

  tabFromTextBox(1);  // the text goes to the first free slot, A1
  keys({Qt::Key_Space, Qt::Key_Return});
  EXPECT_EQ(focused(), grid().control(slotControl(Line::A, 1)));
  tabFromTextBox(2);  // the time from A2 six to the right
  keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
        Qt::Key_Right, Qt::Key_Enter});
  tabFromTextBox(3);  // date 1 down to line B and left to its first position
  keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return});
  tabFromTextBox(5);
  keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Return});
  EXPECT_EQ(focused(), grid().control(slotControl(Line::B, 2)));
  keys({Qt::Key_Up});  // nothing carried: back to imprint 26, storing 27
  ASSERT_EQ(caption(), QStringLiteral("Abdruck  26"));

  EXPECT_EQ(storedLines(2), storedLines(1));
  EXPECT_NE(storedLines(1).find("#8#156#"), std::string::npos) << storedLines(1);
}

TEST_F(KeyboardWiringTest, RefusedDropWarnsAndKeepsTheLineAsItWas) {
  typeText(QStringLiteral("abcdefghijklmnopqrst"));
  tabFromTextBox(1);
  keys({Qt::Key_Space, Qt::Key_Return});
  const std::string before = set().encodeLine(Line::A);
  tabFromTextBox(2);
  keys({Qt::Key_Space});
  QWidget* warning = grid().control(kCtlWarning);
  EXPECT_EQ(focused(), grid().control(slotControl(Line::A, 2)));
  EXPECT_TRUE(shows(slotControl(Line::A, 2), kPlaceholder));
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(labelText(kCtlWarning), QStringLiteral("Zu Viele Zeichen"));
  // The counter and the preview show the line as it is, not the fit test's trial.
  EXPECT_EQ(labelText(kCtlRemainingA), QStringLiteral("0"));
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(),
            module().cursor(kCursorDoesNotFit).pixmap().cacheKey());
  keys({Qt::Key_Return});
  EXPECT_FALSE(warning->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(set().encodeLine(Line::A), before);
  EXPECT_TRUE(shows(slotControl(Line::A, 2), kEmpty));
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
}

TEST_F(KeyboardWiringTest, EscapePutsAPlacedElementBackAndTheFocusWithIt) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  const std::string before = set().encodeLine(Line::A);
  focusOn(slotControl(Line::A, 3));
  keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Down});
  EXPECT_EQ(focused(), grid().control(slotControl(Line::B, 4)));
  EXPECT_TRUE(shows(slotControl(Line::B, 4), kPlaceholder));
  // The target is announced with the element that would land there.
  EXPECT_EQ(nameOf(slotControl(Line::B, 4)), QStringLiteral("Zeile 2, Position 4: Uhrzeit"));
  EXPECT_EQ(nameOf(slotControl(Line::A, 3)), QStringLiteral("Zeile 1, Position 3: leer"));
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kEmpty));
  keys({Qt::Key_Escape});
  EXPECT_EQ(set().encodeLine(Line::A), before);
  EXPECT_TRUE(set().encodeLine(Line::B).empty());
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kTime));
  EXPECT_TRUE(shows(slotControl(Line::B, 4), kEmpty));
  EXPECT_EQ(focused(), grid().control(slotControl(Line::A, 3)));
  EXPECT_TRUE(window().isVisible());  // Escape never closes the window
}

// A text on line A goes up into the text box by keyboard as it is dragged
// back there with the mouse; the text box takes the focus and the keys while
// it is carried there, and Down brings it back to the line.
TEST_F(KeyboardWiringTest, UpCarriesAPlacedTextBackIntoTheTextBox) {
  typeText(QStringLiteral("hallo"));
  drag(kCtlTextSource, slotControl(Line::A, 2));
  typeText(QStringLiteral("neu"));
  focusOn(slotControl(Line::A, 2));
  keys({Qt::Key_Space, Qt::Key_Up});
  EXPECT_EQ(focused(), grid().textBox());
  keys({Qt::Key_Left, Qt::Key_Down});
  EXPECT_EQ(focused(), grid().control(slotControl(Line::A, 2)));
  keys({Qt::Key_Up, Qt::Key_Return});
  EXPECT_EQ(focused(), grid().textBox());
  EXPECT_EQ(grid().textBox()->text(), QStringLiteral("HALLO"));
  EXPECT_TRUE(set().encodeLine(Line::A).empty());
  EXPECT_TRUE(shows(slotControl(Line::A, 2), kEmpty));
  EXPECT_FALSE(set().unchanged());
  EXPECT_FALSE(grid().control(kCtlWarning)->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(KeyboardWiringTest, DeleteClearsThePositionAndItsName) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  EXPECT_EQ(nameOf(slotControl(Line::A, 3)), QStringLiteral("Zeile 1, Position 3: Uhrzeit"));
  focusOn(slotControl(Line::A, 3));
  keys({Qt::Key_Delete});
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_FALSE(set().unchanged());
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kEmpty));
  EXPECT_EQ(labelText(kCtlPreviewA), QString());
  EXPECT_EQ(nameOf(slotControl(Line::A, 3)), QStringLiteral("Zeile 1, Position 3: leer"));
  // In the text box Delete and Space edit the text as ever.
  typeText(QStringLiteral("ab"));
  grid().textBox()->setFocus();
  grid().textBox()->setCursorPosition(0);
  keys({Qt::Key_Delete, Qt::Key_Space});
  EXPECT_EQ(grid().textBox()->text(), QStringLiteral(" B"));
}

// The arrows move between imprints unless an element is carried; while the
// keyboard carries one, a mouse button held since before neither moves nor
// drops it.
TEST_F(KeyboardWiringTest, ArrowsAndTheMouseStayOutOfACarriedElementsWay) {
  press(centre(kCtlPreviewA));  // starts no drag; the button stays down
  focusOn(kCtlTimeSource);
  keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  26"));
  EXPECT_EQ(focused(), grid().control(slotControl(Line::A, 1)));
  moveTo(centre(slotControl(Line::B, 9)));
  moveTo(centre(slotControl(Line::B, 10)));
  release(centre(slotControl(Line::B, 10)));
  EXPECT_TRUE(shows(slotControl(Line::A, 1), kPlaceholder));
  EXPECT_TRUE(set().at({Line::B, 10}).empty());
  // A held Enter or Space repeats: only its first press counts.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focused(), &repeated);
  }
  EXPECT_TRUE(shows(slotControl(Line::A, 1), kPlaceholder));
  keys({Qt::Key_Return});
  EXPECT_EQ(set().at({Line::A, 1}).kind, ElementKind::Time);

  // A placed single-use kind answers Space as it answers a press.
  focusOn(kCtlTimeSource);
  keys({Qt::Key_Space});
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].text, "Inaktiv");
  EXPECT_EQ(focused(), grid().control(kCtlTimeSource));
  keys({Qt::Key_Down});
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  27"));
}

// A click or the closing reaches the window past the keyboard: the carried
// element goes back first, so nothing stores the hover preview.
TEST_F(KeyboardWiringTest, AClickOrTheClosingPutsACarriedElementBackFirst) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  focusOn(slotControl(Line::A, 3));
  keys({Qt::Key_Space, Qt::Key_Right});
  ASSERT_TRUE(set().at({Line::A, 3}).empty());
  QTest::mouseClick(grid().button(kCtlNext), Qt::LeftButton);
  EXPECT_EQ(caption(), QStringLiteral("Abdruck  27"));
  EXPECT_EQ(storedLines(1).rfind("#3#156#", 0), 0u) << storedLines(1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  focusOn(slotControl(Line::B, 1));
  keys({Qt::Key_Up});
  focusOn(slotControl(Line::A, 3));
  keys({Qt::Key_Space, Qt::Key_Down});
  window().close();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(storedLines(1).rfind("#3#156#", 0), 0u) << storedLines(1);
}

// The menu key opens the focused control's context menu; its entry is chosen
// with the keyboard too.
TEST_F(KeyboardWiringTest, MenuKeyOpensTheFocusedControlsContextMenu) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  struct Case {
    int control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* entry;
  } cases[] = {
      {kCtlNumberingSource, Qt::Key_Menu, Qt::NoModifier, "Eigenschaften"},
      {slotControl(Line::A, 3), Qt::Key_F10, Qt::ShiftModifier, "Position l\u00F6schen"},
  };
  for (const Case& c : cases) {
    QString seen;
    QTimer::singleShot(0, [&seen, &c] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      seen = menu->actions().value(0)->text();
      if (c.key == Qt::Key_Menu) {
        menu->close();
        return;
      }
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(grid().control(c.control), c.key, c.modifiers);
    EXPECT_EQ(seen, QString::fromUtf8(c.entry));
  }
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kEmpty));
}

// A keyboard drop and a Delete are steps of the undo history as a pointer's
// drop and the context menu's clearing are; a cancelled carry is none.
TEST_F(KeyboardWiringTest, UndoTakesBackKeyboardEdits) {
  const auto undo = [this] { QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier); };
  focusOn(kCtlTimeSource);
  keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right});
  EXPECT_FALSE(window().actions().undo->isEnabled());  // nothing to take back mid-carry
  keys({Qt::Key_Return});
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  keys({Qt::Key_Delete});
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  keys({Qt::Key_Space, Qt::Key_Escape});  // an empty slot: nothing picked up, no step
  focusOn(kCtlNumberingSource);
  keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape});

  undo();
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kTime));
  undo();
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_FALSE(window().actions().undo->isEnabled());
}

// A command's shortcut would act on the imprint under the hover preview.
TEST_F(KeyboardWiringTest, ShortcutsWaitUntilTheElementIsDown) {
  auto* command = new QAction(&window());
  command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  window().addAction(command);
  int triggered = 0;
  QObject::connect(command, &QAction::triggered, [&triggered] { ++triggered; });
  focusOn(kCtlTimeSource);
  keys({Qt::Key_Space});
  QTest::keyClick(focused(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(triggered, 0);
  EXPECT_TRUE(shows(slotControl(Line::A, 1), kPlaceholder));
  keys({Qt::Key_Escape});
  QTest::keyClick(focused(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(triggered, 1);
}

TEST_F(KeyboardWiringTest, EveryControlHasANameInTheModulesLanguage) {
  typeText(QStringLiteral("ab"));
  drag(kCtlTextSource, slotControl(Line::B, 2));
  const std::pair<int, const char*> names[] = {
      {kCtlTextSource, "Text"},
      {kCtlTimeSource, "Uhrzeit"},
      {kCtlDate1Source, "Datum 1"},
      {kCtlDate2Source, "Datum 2"},
      {kCtlNumberingSource, "Numeroteur"},
      {slotControl(Line::B, 2), "Zeile 2, Position 2: Text \u201EAB\u201C"},
      {slotControl(Line::A, 20), "Zeile 1, Position 20: leer"},
      {kCtlTrash, "Papierkorb"},
      {kCtlRemainingA, "Restliche Zeichen Zeile 1: 20"},
      {kCtlRemainingB, "Restliche Zeichen Zeile 2: 17"},
      {kCtlPreviewB, "Vorschau Zeile 2:  AB"},
      {kCtlTransfer, "\u00DCbertragen"},
      {kCtlExit, "Beenden"},
      {kCtlNext, "N\u00E4chster Abdruck"},
      {kCtlTextBox, "Text"},
  };
  for (const auto& [control, name] : names) EXPECT_EQ(nameOf(control), QString::fromUtf8(name));
  EXPECT_TRUE(grid().control(kCtlTimeSource)->accessibleDescription().startsWith("Leertaste"));
}

}  // namespace
}  // namespace k36::test
