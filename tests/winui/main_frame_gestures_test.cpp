// The gestures the Linux window is driven through in its own test, made on the
// real Windows window with the system's messages: both must leave the working
// copy tests/support/window_gestures.pce holds, byte for byte.
#include <gtest/gtest.h>

#include "main_frame_fixture.h"
#include "module_paths.h"

namespace k36::test {
namespace {

class MainFrameGesturesTest : public MainFrameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(open()); }
  // A click into the text box, which takes the focus there.
  void clickTextBox() {
    press(kCtlTextBox);
    release(kCtlTextBox);
  }
  void click(int control) {
    press(control);
    release(control);
  }
};

TEST_F(MainFrameGesturesTest, LeaveTheWorkingCopyTheLinuxWindowLeaves) {
  // The example imprint on 26 by pointer.
  clickTextBox();
  type(L"muster");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 8));
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  drag(kCtlNumberingSource, slotControl(Line::B, 2));
  keys({VK_DOWN});
  // The same on 27 by keyboard.
  clickTextBox();
  keys({VK_TAB, VK_SPACE, VK_RETURN});
  clickTextBox();
  keys({VK_TAB, VK_TAB, VK_SPACE, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT,
        VK_RETURN});
  clickTextBox();
  keys({VK_TAB, VK_TAB, VK_TAB, VK_SPACE, VK_DOWN, VK_LEFT, VK_RETURN});
  clickTextBox();
  keys({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_SPACE, VK_DOWN, VK_RETURN});
  // On 28: a drop undone, a move undone and redone, one thrown away.
  keys({VK_DOWN});
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  drag(kCtlDate2Source, slotControl(Line::A, 5));
  key('Z', false, true);
  drag(slotControl(Line::A, 3), slotControl(Line::B, 4));
  key('Z', false, true);
  key('Y', false, true);
  drag(kCtlNumberingSource, slotControl(Line::B, 6));
  drag(slotControl(Line::B, 6), kCtlTrash);
  click(kCtlNext);
  click(kCtlPrevious);
  click(kCtlExit);

  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(readFile(m_session->workingCopyPath()), fileBytes(gestureLinesFile()));
}

}  // namespace
}  // namespace k36::test
