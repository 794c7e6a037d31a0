// Dragging with real mouse events: palette to grid, the hover preview, the
// trash, the text box, the warning label and the cancel by a system key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSet>

#include "window_fixture.h"

namespace k36::test {
namespace {

// Icon numbers that shows() compares a control against: a text element, the time element, an empty
// slot and the placeholder of an element being dragged.
constexpr int kText = 162;
constexpr int kTime = 156;
constexpr int kEmpty = 240;
constexpr int kPlaceholder = 151;

class DragWiringTest : public WindowFixture {
 protected:
  // Every test starts with the window open; the ASSERT stops a test whose window failed to open.
  void SetUp() override { ASSERT_TRUE(open()); }
  // Line A's slots 1 to n show these icons.
  void expectLineA(std::initializer_list<int> icons) {
    // Slots count from 1, as slotControl(Line::A, 3) is the third slot; slots beyond the listed
    // icons go unchecked.
    int position = 1;
    for (int icon : icons) {
      EXPECT_TRUE(shows(slotControl(Line::A, position), icon)) << "position " << position;
      ++position;
    }
  }
};

TEST_F(DragWiringTest, TimeSourceDroppedOnSlotThreeOfLineA) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_FALSE(set().unchanged());
  expectLineA({kEmpty, kEmpty, kTime, kEmpty});
  // Slots 1 and 2 stay empty, yet the preview still shows two leading spaces before the time
  // pattern in slot 3.
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral("  hh:mm"));
  EXPECT_EQ(labelText(kCtlRemainingA), QStringLiteral("13"));
  // The drag's override cursor must be gone once the button is released.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragWiringTest, HoverShiftsTheNeighboursAndLeavingRestoresThem) {
  typeText(QStringLiteral("ab"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 2));
  expectLineA({kText, kTime, kEmpty});

  // Pressing without releasing starts a drag; hovering on slot 1 puts the placeholder there and
  // pushes text and time one slot to the right.
  press(centre(kCtlNumberingSource));
  moveTo(centre(slotControl(Line::A, 1)));
  expectLineA({kPlaceholder, kText, kTime});
  ASSERT_NE(QApplication::overrideCursor(), nullptr);

  // Moving back over the source withdraws the preview, so the line reads as before the press.
  moveTo(centre(kCtlNumberingSource));
  expectLineA({kText, kTime, kEmpty});
  release(centre(kCtlNumberingSource));
  // The typed "ab" was stored upper case and quoted as "\"AB\"", and the preview joins it straight
  // to the time because no slot before it is empty.
  EXPECT_EQ(set().at({Line::A, 1}).expression, "\"AB\"");
  EXPECT_EQ(set().at({Line::A, 2}).kind, ElementKind::Time);
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  // Numbering was never dropped, so its kind stays available.
  EXPECT_TRUE(set().kindAvailable(ElementKind::Numbering));
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral("ABhh:mm"));
}

TEST_F(DragWiringTest, DropOnTheTrashRemovesAndFreesTheKind) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // Pressing a placed element starts dragging it, and its slot shows the placeholder.
  press(centre(slotControl(Line::A, 3)));
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kPlaceholder));
  moveTo(centre(kCtlTrash));
  // The trash shows icon 161 while hovered and icon 160 again after the drop.
  EXPECT_TRUE(shows(kCtlTrash, 161));
  release(centre(kCtlTrash));
  EXPECT_TRUE(shows(kCtlTrash, 160));
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kEmpty));
  EXPECT_EQ(labelText(kCtlPreviewA), QString());
}

TEST_F(DragWiringTest, ReleaseOutsideTheLinesPutsAGridElementBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // The preview label lies outside the lines, so dropping there returns the time to slot 3
  // unchanged.
  drag(slotControl(Line::A, 3), kCtlPreviewA);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kTime));
  EXPECT_EQ(labelText(kCtlPreviewA), QStringLiteral("  hh:mm"));
}

TEST_F(DragWiringTest, TextDraggedBackIntoTheTextBox) {
  typeText(QStringLiteral("muster"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  // The box is cleared first so that its text afterwards is only what came back from the slot.
  grid().textBox()->clear();
  drag(slotControl(Line::A, 1), kCtlTextBox);
  EXPECT_EQ(grid().textBox()->text(), QStringLiteral("MUSTER"));
  // The cursor ends at 6, after the six letters of "MUSTER".
  EXPECT_EQ(grid().textBox()->cursorPosition(), 6);
  EXPECT_TRUE(set().at({Line::A, 1}).empty());
  EXPECT_TRUE(shows(slotControl(Line::A, 1), kEmpty));
}

TEST_F(DragWiringTest, ElementThatDoesNotFitWarnsInRedAndIsUndone) {
  // Twenty letters in slot 1 leave no room, so hovering the time over slot 2 shows the red
  // warning, and the release undoes the drop.
  typeText(QStringLiteral("abcdefghijklmnopqrst"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  press(centre(kCtlTimeSource));
  moveTo(centre(slotControl(Line::A, 2)));
  QWidget* warning = grid().control(kCtlWarning);
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(labelText(kCtlWarning), QStringLiteral("Zu Viele Zeichen"));
  EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  release(centre(slotControl(Line::A, 2)));
  EXPECT_FALSE(warning->isVisible());
  EXPECT_TRUE(set().at({Line::A, 2}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
}

TEST_F(DragWiringTest, AltDuringADragPutsTheElementBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  press(centre(slotControl(Line::A, 3)));
  moveTo(centre(slotControl(Line::B, 5)));
  QTest::keyClick(grid().textBox(), Qt::Key_A);  // swallowed during a drag
  // A system key cancels the drag and puts the element back at slot 3.
  QTest::keyClick(&window(), Qt::Key_Alt);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
  EXPECT_TRUE(shows(slotControl(Line::B, 5), kEmpty));
  // The empty text box shows that the key pressed during the drag never reached it.
  EXPECT_EQ(grid().textBox()->text(), QString());
  // The button is still down: its release belongs to no drag.
  release(centre(slotControl(Line::B, 5)));
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
}

// Another window taking over lets the pointer go: the element goes back as
// at a system key.
TEST_F(DragWiringTest, AnotherWindowTakingOverPutsADraggedElementBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  press(centre(slotControl(Line::A, 3)));
  moveTo(centre(slotControl(Line::B, 5)));
  // During the drag the grid holds the mouse grab.
  ASSERT_EQ(QWidget::mouseGrabber(), &grid());
  // Sending WindowDeactivate straight to the window stands for another window taking over, with no
  // second window shown.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window(), &deactivate);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(shows(slotControl(Line::A, 3), kTime));
  EXPECT_TRUE(shows(slotControl(Line::B, 5), kEmpty));
  release(centre(slotControl(Line::B, 5)));
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
}

TEST_F(DragWiringTest, PlacedSingleUseKindShowsInactive) {
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  drag(kCtlDate1Source, slotControl(Line::B, 2));
  // The second drop of the single-use date kind is refused with exactly one information message,
  // and slot 2 stays empty.
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(m_prompter.messages[0].text, "Inaktiv");
  EXPECT_EQ(m_prompter.messages[0].title, "K36 Vodex easy");
  EXPECT_TRUE(set().at({Line::B, 2}).empty());
}

// Records which widgets were painted.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    // Returning false lets each paint through; the filter only records.
    return false;
  }
  QSet<QObject*> painted;
};

// A hover step repaints the slots whose icon changed and those the moving
// outline passes over, and no other slot.
TEST_F(DragWiringTest, HoverStepRepaintsOnlyTheSlotsItChanges) {
  typeText(QStringLiteral("ab"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 2));
  // Offscreen widgets paint only once exposed; without this wait the log would stay empty in every
  // step.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  press(centre(kCtlNumberingSource));
  // Paints caused by the press are flushed here, so they do not land in the first step's log.
  QApplication::processEvents();
  // The control rectangle under the source is the outline's start; it moves with the pointer.
  const QRect before = grid().controlRectAt(centre(kCtlNumberingSource));

  struct Step {
    QPoint to;
    std::vector<int> changed;  // positions on line A whose icon changes
  } steps[] = {
      {centre(slotControl(Line::A, 1)), {1, 2, 3}},  // placeholder, neighbours pushed aside
      {centre(slotControl(Line::A, 1)) + QPoint(1, 0), {}},
      {centre(kCtlNumberingSource), {1, 2, 3}},  // the preview taken back
  };
  // The outline is moved by the pointer's step: the second step moves it 1 px right, changes no
  // icon, so only slots under the old or new outline may paint.
  QRect outline = before;
  QPoint last = centre(kCtlNumberingSource);
  for (const Step& step : steps) {
    // A fresh log each step on every slot of both lines, so a step counts only its own paints.
    PaintLog log;
    for (Line line : kLines)
      for (int position = 1; position <= kPositionsPerLine; ++position)
        grid().control(slotControl(line, position))->installEventFilter(&log);
    const QRect passed = outline;
    outline.translate(step.to - last);
    last = step.to;
    moveTo(step.to);
    QApplication::processEvents();
    for (Line line : kLines)
      for (int position = 1; position <= kPositionsPerLine; ++position) {
        QWidget* slot = grid().control(slotControl(line, position));
        const bool changed =
            line == Line::A && std::count(step.changed.begin(), step.changed.end(), position) > 0;
        const bool underOutline =
            slot->geometry().intersects(passed) || slot->geometry().intersects(outline);
        const bool painted = log.painted.contains(slot);
        // Slots under the outline may repaint or not, so they are checked only when their icon
        // changed; every changed slot must paint, and no other slot away from the outline may.
        if (changed || !underOutline) {
          EXPECT_EQ(painted, changed) << "line " << lineLetter(line) << " slot " << position;
        }
      }
  }
  // Releasing over the source ends the drag without dropping anything.
  release(centre(kCtlNumberingSource));
}

}  // namespace
}  // namespace k36::test
