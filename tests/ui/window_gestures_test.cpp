// The gestures scripts/windows-test makes with xdotool on the Windows window,
// made here on the Linux window: both must leave the working copy
// tests/support/window_gestures.pce holds, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "window_fixture.h"

namespace k36::test {
namespace {

class WindowGesturesTest : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(open());
    activate(window());
  }
  void keys(std::initializer_list<QKeySequence> sequence) {
    for (const QKeySequence& key : sequence) QTest::keySequence(QApplication::focusWidget(), key);
  }
  // A click into the text box, which takes the focus there.
  void clickTextBox() {
    QTest::mouseClick(grid().textBox(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  }
  void click(int control) { QTest::mouseClick(grid().button(control), Qt::LeftButton); }
};

TEST_F(WindowGesturesTest, LeaveTheWorkingCopyTheWindowsWindowMustLeave) {
  // The example imprint on 26 by pointer.
  clickTextBox();
  QTest::keyClicks(grid().textBox(), QStringLiteral("muster"));
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 8));
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  drag(kCtlNumberingSource, slotControl(Line::B, 2));
  keys({Qt::Key_Down});
  // The same on 27 by keyboard.
  clickTextBox();
  keys({Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return});
  clickTextBox();
  keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
        Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
  clickTextBox();
  keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down, Qt::Key_Left,
        Qt::Key_Return});
  clickTextBox();
  keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space,
        Qt::Key_Down, Qt::Key_Return});
  // On 28: a drop undone, a move undone and redone, one thrown away.
  keys({Qt::Key_Down});
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  drag(kCtlDate2Source, slotControl(Line::A, 5));
  keys({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  drag(slotControl(Line::A, 3), slotControl(Line::B, 4));
  keys({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  drag(kCtlNumberingSource, slotControl(Line::B, 6));
  drag(slotControl(Line::B, 6), kCtlTrash);
  click(kCtlNext);
  click(kCtlPrevious);
  click(kCtlExit);

  EXPECT_EQ(readFile(workingCopyPath()), readFile(K36_GESTURE_LINES));
}

}  // namespace
}  // namespace k36::test
