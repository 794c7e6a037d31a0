// Dragging in the real Windows window with the mouse's messages: palette to
// grid, the hover preview, the trash, the text box, the warning label, and
// the drag ended by a system key or by another window taking the pointer.
// The lines and texts expected are those the Linux window shows for the
// same gestures.
#include <gtest/gtest.h>

#include "main_frame_fixture.h"

namespace k36::test {
namespace {

// Adds two helpers to the shared main-window fixture: a check of line A's slot pictures and a way
// to type into the text box. Both go through the fixture's own control lookup and input functions.
class MainFramePointerTest : public MainFrameFixture {
 protected:
  // Every test starts from a freshly opened main window. If open() fails, the test stops here and
  // no gesture runs against a window that is not there.
  void SetUp() override { ASSERT_TRUE(open()); }
  // Line A's slots 1 to n show these pictures.
  void expectLineA(std::initializer_list<int> pictures) {
    // Positions count from 1, as the slots do. Only as many slots as pictures are given are
    // checked, so {kEmpty, kEmpty, kTime} says nothing about slot 4 onward. The position in the
    // message names the slot that failed.
    int position = 1;
    for (const int shown : pictures) {
      EXPECT_EQ(picture(slotControl(Line::A, position)), shown) << "position " << position;
      ++position;
    }
  }
  void typeIntoTextBox(const std::wstring& characters) {
    // The focus is set first so the typed characters reach the text box and not whichever control
    // held the focus before.
    focusOn(kCtlTextBox);
    type(characters);
  }
};

TEST_F(MainFramePointerTest, TimeSourceDroppedOnSlotThreeOfLineA) {
  // Before any drop there is nothing to take back; the drop must turn the undo entry on, which the
  // last check confirms.
  EXPECT_FALSE(menuEnabled(kCmdUndo));
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_FALSE(set().unchanged());
  expectLineA({kEmpty, kEmpty, kTime, kEmpty});
  EXPECT_EQ(text(slotControl(Line::A, 3)), L"Zeile 1, Position 3: Uhrzeit");
  // The preview shows two blanks for the empty positions 1 and 2, then the time's five characters.
  // Those seven characters leave 20 - 7 = 13 of line A's twenty free.
  EXPECT_EQ(text(kCtlPreviewA), L"  hh:mm");
  EXPECT_EQ(text(kCtlRemainingA), L"13");
  // Once the drop is done, the drag cursor is gone and the dialog no longer holds the mouse
  // capture.
  EXPECT_EQ(frame().cursorShown(), kCursorNone);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(menuEnabled(kCmdUndo));
}

TEST_F(MainFramePointerTest, HoverShiftsTheNeighboursAndLeavingRestoresThem) {
  typeIntoTextBox(L"ab");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 2));
  expectLineA({kText, kTime, kEmpty});

  // Pressing a palette source starts a drag at once: the dialog takes the capture and shows the
  // drag-started cursor instead of the arrow.
  press(kCtlNumberingSource);
  EXPECT_EQ(::GetCapture(), dialog());
  EXPECT_EQ(frame().cursorShown(), kCursorDragStarted);
  EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
  // Hovering over A1, which already holds the text, previews the numbering there. The text and the
  // time move one slot right, and the fits cursor says the numbering would have room.
  moveTo(slotControl(Line::A, 1));
  expectLineA({kPlaceholder, kText, kTime});
  EXPECT_EQ(frame().cursorShown(), kCursorFits);
  EXPECT_NE(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));

  // Moving back over the palette source drops the preview, so line A shows its stored state again.
  // Releasing there places nothing, and the numbering stays available.
  moveTo(kCtlNumberingSource);
  expectLineA({kText, kTime, kEmpty});
  release(kCtlNumberingSource);
  // The stored text expression is the typed text, upper-cased and in double quotes.
  EXPECT_EQ(set().at({Line::A, 1}).expression, "\"AB\"");
  EXPECT_EQ(set().at({Line::A, 2}).kind, ElementKind::Time);
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Numbering));
  // The preview runs the text's two characters and the time together with no gap. After the
  // release the capture is freed and the normal arrow cursor is back.
  EXPECT_EQ(text(kCtlPreviewA), L"ABhh:mm");
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

// The outline follows the pointer from the pressed control, and goes with
// the release.
TEST_F(MainFramePointerTest, TheOutlineFollowsThePointer) {
  // The outline is a child of the dialog, found through the fixture's item(). It stays hidden
  // until a press.
  const HWND outline = item(winui::kCtlDragOutline);
  EXPECT_FALSE(::IsWindowVisible(outline));
  press(kCtlTimeSource);
  RECT source{};
  ::GetWindowRect(item(kCtlTimeSource), &source);
  RECT shown{};
  ::GetWindowRect(outline, &shown);
  // At the press the outline covers the pressed source exactly, in screen coordinates.
  EXPECT_TRUE(::EqualRect(&shown, &source));
  moveTo(slotControl(Line::B, 4));
  ::GetWindowRect(outline, &shown);
  // After the move the outline has shifted by the distance between the two controls' centres, so
  // it keeps its offset to the pointer. The helpers move the pointer from centre to centre.
  const POINT to = centre(slotControl(Line::B, 4));
  const POINT from = centre(kCtlTimeSource);
  EXPECT_EQ(shown.left - source.left, to.x - from.x);
  EXPECT_EQ(shown.top - source.top, to.y - from.y);
  EXPECT_TRUE(::IsWindowVisible(outline));
  release(slotControl(Line::B, 4));
  EXPECT_FALSE(::IsWindowVisible(outline));
}

TEST_F(MainFramePointerTest, DropOnTheTrashRemovesAndFreesTheKind) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // Pressing a placed element lifts it: its slot shows the placeholder while the element is
  // carried.
  press(slotControl(Line::A, 3));
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kPlaceholder);
  moveTo(kCtlTrash);
  // The trash shows open only while the carried element hovers over it, and closed again after the
  // release.
  EXPECT_EQ(picture(kCtlTrash), kTrashOpen);
  release(kCtlTrash);
  EXPECT_EQ(picture(kCtlTrash), kTrashClosed);
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  EXPECT_EQ(text(slotControl(Line::A, 3)), L"Zeile 1, Position 3: leer");
  EXPECT_EQ(text(kCtlPreviewA), L"");
}

TEST_F(MainFramePointerTest, ReleaseOutsideTheLinesPutsAGridElementBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // Line A's preview is not a slot, so a release there returns the carried time to A3. The line,
  // the slot's picture and the preview are as before the drag.
  drag(slotControl(Line::A, 3), kCtlPreviewA);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(text(kCtlPreviewA), L"  hh:mm");
}

TEST_F(MainFramePointerTest, TextDraggedBackIntoTheTextBox) {
  typeIntoTextBox(L"muster");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  ::SetWindowTextW(item(kCtlTextBox), L"");
  focusOn(kCtlTimeSource);
  drag(slotControl(Line::A, 1), kCtlTextBox);
  EXPECT_EQ(text(kCtlTextBox), L"MUSTER");
  // The dropped text lands in the box and in the palette's text alike, in the upper-cased form it
  // was stored in.
  EXPECT_EQ(palette().text, "MUSTER");
  EXPECT_EQ(focused(), item(kCtlTextBox));
  // EM_GETSEL writes the start and end of the selection. Both 6 put the caret after the last
  // character of MUSTER, with nothing selected.
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(item(kCtlTextBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 6u);
  EXPECT_EQ(end, 6u);
  EXPECT_TRUE(set().at({Line::A, 1}).empty());
  EXPECT_EQ(picture(slotControl(Line::A, 1)), kEmpty);
}

TEST_F(MainFramePointerTest, ElementThatDoesNotFitWarnsInRedAndIsUndone) {
  // Twenty characters fill line A, so the time has no room at A2.
  typeIntoTextBox(L"abcdefghijklmnopqrst");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  press(kCtlTimeSource);
  moveTo(slotControl(Line::A, 2));
  // The warning and the does-not-fit cursor appear while hovering, before any release. The release
  // then places nothing and leaves the time available.
  EXPECT_TRUE(visible(kCtlWarning));
  EXPECT_EQ(text(kCtlWarning), L"Zu Viele Zeichen");
  EXPECT_EQ(frame().cursorShown(), kCursorDoesNotFit);
  release(slotControl(Line::A, 2));
  EXPECT_FALSE(visible(kCtlWarning));
  EXPECT_TRUE(set().at({Line::A, 2}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
}

TEST_F(MainFramePointerTest, AltDuringADragPutsTheElementBack) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  // The focus is on the text box so the check below shows that the 'A' key never reached it.
  focusOn(kCtlTextBox);
  press(slotControl(Line::A, 3));
  moveTo(slotControl(Line::B, 5));
  key('A');  // swallowed during a drag
  // The system key ends the drag the same way a lost capture does: cursor and capture are
  // released, the time stays at A3, and B5 is left empty.
  altKey(VK_MENU);
  EXPECT_EQ(frame().cursorShown(), kCursorNone);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
  EXPECT_EQ(picture(slotControl(Line::B, 5)), kEmpty);
  EXPECT_EQ(text(kCtlTextBox), L"");
  // The button is still down: its release belongs to no drag.
  release(slotControl(Line::B, 5));
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
}

// Another window taking the pointer ends the drag as a system key does.
TEST_F(MainFramePointerTest, ALostCaptureEndsTheDrag) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  press(slotControl(Line::A, 3));
  moveTo(slotControl(Line::B, 5));
  // The drag holds the capture on the dialog. Handing the capture to the text box and then
  // releasing it makes the dialog lose it; pump() lets the window handle that message.
  ASSERT_EQ(::GetCapture(), dialog());
  ::SetCapture(item(kCtlTextBox));
  ::ReleaseCapture();
  pump();
  EXPECT_EQ(frame().cursorShown(), kCursorNone);
  EXPECT_EQ(set().at({Line::A, 3}).kind, ElementKind::Time);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(picture(slotControl(Line::B, 5)), kEmpty);
  EXPECT_FALSE(::IsWindowVisible(item(winui::kCtlDragOutline)));
  // As after Alt, the button's later release belongs to no drag and places nothing at B5.
  release(slotControl(Line::B, 5));
  EXPECT_TRUE(set().at({Line::B, 5}).empty());
}

TEST_F(MainFramePointerTest, PlacedSingleUseKindShowsInactive) {
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  // Date 1 can be placed only once. A second drag of its source produces one information message,
  // "Inaktiv", and leaves B2 empty.
  drag(kCtlDate1Source, slotControl(Line::B, 2));
  ASSERT_EQ(m_prompter.messages.size(), 1u);
  EXPECT_EQ(m_prompter.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(m_prompter.messages[0].text, "Inaktiv");
  EXPECT_EQ(m_prompter.messages[0].title, "K36 Vodex easy");
  EXPECT_TRUE(set().at({Line::B, 2}).empty());
}

}  // namespace
}  // namespace k36::test
