// Composing with key messages on the focused controls of the real Windows
// window: Tab through the palette and the slots with the focus mark, Space,
// the arrows, Enter, Escape and Delete, the menu key, Undo and Redo, and the
// names a screen reader reads. The stored lines are those the Linux window
// stores for the same keys.
#include <gtest/gtest.h>

#include <vector>

#include "main_frame_fixture.h"

namespace k36::test {
namespace {

constexpr int kSources[] = {kCtlTextSource, kCtlTimeSource, kCtlDate1Source, kCtlDate2Source,
                            kCtlNumberingSource};

class MainFrameKeysTest : public MainFrameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(open()); }
  void typeIntoTextBox(const std::wstring& characters) {
    focusOn(kCtlTextBox);
    type(characters);
  }
  RECT controlRect(int control) {
    RECT rect{};
    ::GetWindowRect(item(control), &rect);
    ::MapWindowPoints(nullptr, dialog(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  // The mark lies around the control, not on it.
  bool marks(int control) {
    const RECT mark = focusMark();
    const RECT shown = controlRect(control);
    RECT both{};
    ::IntersectRect(&both, &mark, &shown);
    return ::EqualRect(&both, &shown) && !::EqualRect(&mark, &shown);
  }
};

TEST_F(MainFrameKeysTest, TabGoesThroughThePaletteAndEverySlotWithAVisibleMark) {
  focusOn(kCtlTextBox);
  const RECT none = focusMark();
  EXPECT_TRUE(::IsRectEmpty(&none));
  std::vector<int> marked(std::begin(kSources), std::end(kSources));
  for (Line line : kLines)
    for (int position = 1; position <= kPositionsPerLine; ++position)
      marked.push_back(slotControl(line, position));
  for (const int control : marked) {
    key(VK_TAB);
    ASSERT_EQ(focused(), item(control)) << control;
    EXPECT_TRUE(marks(control)) << control;
  }
  // Then the buttons (the previous imprint's is off on the first).
  for (const int control : {kCtlTransfer, kCtlExternalTransfer, kCtlNext, kCtlExit}) {
    key(VK_TAB);
    EXPECT_EQ(focused(), item(control)) << control;
    const RECT mark = focusMark();
    EXPECT_TRUE(::IsRectEmpty(&mark));
  }
  key(VK_TAB);
  EXPECT_EQ(focused(), item(kCtlTextBox));
}

// The example imprint composed with the mouse on imprint 26 and with the
// keyboard alone on imprint 27; the stored records are the same.
TEST_F(MainFrameKeysTest, KeyboardAloneStoresWhatThePointerStores) {
  typeIntoTextBox(L"muster");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  drag(kCtlTimeSource, slotControl(Line::A, 8));
  drag(kCtlDate1Source, slotControl(Line::B, 1));
  drag(kCtlNumberingSource, slotControl(Line::B, 2));
  keys({VK_DOWN});
  ASSERT_EQ(text(kCtlGridGroup), L"Abdruck  27");

  tabFromTextBox(1);  // the text goes to the first free slot, A1
  keys({VK_SPACE, VK_RETURN});
  EXPECT_EQ(focused(), item(slotControl(Line::A, 1)));
  tabFromTextBox(2);  // the time from A2 six to the right
  keys({VK_SPACE, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN});
  tabFromTextBox(3);  // date 1 down to line B and left to its first position
  keys({VK_SPACE, VK_DOWN, VK_LEFT, VK_RETURN});
  tabFromTextBox(5);
  keys({VK_SPACE, VK_DOWN, VK_RETURN});
  EXPECT_EQ(focused(), item(slotControl(Line::B, 2)));
  keys({VK_UP});  // nothing carried: back to imprint 26, storing 27
  ASSERT_EQ(text(kCtlGridGroup), L"Abdruck  26");

  EXPECT_EQ(storedLines(2), storedLines(1));
  EXPECT_NE(storedLines(1).find("#8#156#"), std::string::npos) << storedLines(1);
}

TEST_F(MainFrameKeysTest, RefusedDropWarnsAndKeepsTheLineAsItWas) {
  typeIntoTextBox(L"abcdefghijklmnopqrst");
  tabFromTextBox(1);
  keys({VK_SPACE, VK_RETURN});
  const std::string before = set().encodeLine(Line::A);
  tabFromTextBox(2);
  keys({VK_SPACE});
  EXPECT_EQ(focused(), item(slotControl(Line::A, 2)));
  EXPECT_EQ(picture(slotControl(Line::A, 2)), kPlaceholder);
  EXPECT_TRUE(visible(kCtlWarning));
  EXPECT_EQ(text(kCtlWarning), L"Zu Viele Zeichen");
  // The counter and the preview show the line as it is, not the fit test's trial.
  EXPECT_EQ(text(kCtlRemainingA), L"0");
  EXPECT_EQ(text(kCtlPreviewA), L"ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(frame().cursorShown(), kCursorDoesNotFit);
  keys({VK_RETURN});
  EXPECT_FALSE(visible(kCtlWarning));
  EXPECT_EQ(frame().cursorShown(), kCursorNone);
  EXPECT_EQ(set().encodeLine(Line::A), before);
  EXPECT_EQ(picture(slotControl(Line::A, 2)), kEmpty);
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
}

TEST_F(MainFrameKeysTest, EscapePutsAPlacedElementBackAndTheFocusWithIt) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  const std::string before = set().encodeLine(Line::A);
  focusOn(slotControl(Line::A, 3));
  keys({VK_SPACE, VK_RIGHT, VK_DOWN});
  EXPECT_EQ(focused(), item(slotControl(Line::B, 4)));
  EXPECT_TRUE(marks(slotControl(Line::B, 4)));
  EXPECT_EQ(picture(slotControl(Line::B, 4)), kPlaceholder);
  // The target is announced with the element that would land there.
  EXPECT_EQ(text(slotControl(Line::B, 4)), L"Zeile 2, Position 4: Uhrzeit");
  EXPECT_EQ(text(slotControl(Line::A, 3)), L"Zeile 1, Position 3: leer");
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  keys({VK_ESCAPE});
  EXPECT_EQ(set().encodeLine(Line::A), before);
  EXPECT_TRUE(set().encodeLine(Line::B).empty());
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(picture(slotControl(Line::B, 4)), kEmpty);
  EXPECT_EQ(focused(), item(slotControl(Line::A, 3)));
  EXPECT_TRUE(::IsWindowVisible(dialog()));  // Escape never closes the window
}

// A text on line A goes up into the text box by keyboard as it is dragged
// back there with the mouse, and Down brings it back to the line.
TEST_F(MainFrameKeysTest, UpCarriesAPlacedTextBackIntoTheTextBox) {
  typeIntoTextBox(L"hallo");
  drag(kCtlTextSource, slotControl(Line::A, 2));
  typeIntoTextBox(L"neu");
  focusOn(slotControl(Line::A, 2));
  keys({VK_SPACE, VK_UP});
  EXPECT_EQ(focused(), item(kCtlTextBox));
  keys({VK_LEFT, VK_DOWN});
  EXPECT_EQ(focused(), item(slotControl(Line::A, 2)));
  keys({VK_UP, VK_RETURN});
  EXPECT_EQ(focused(), item(kCtlTextBox));
  EXPECT_EQ(text(kCtlTextBox), L"HALLO");
  EXPECT_TRUE(set().encodeLine(Line::A).empty());
  EXPECT_EQ(picture(slotControl(Line::A, 2)), kEmpty);
  EXPECT_FALSE(set().unchanged());
  EXPECT_FALSE(visible(kCtlWarning));
  EXPECT_EQ(frame().cursorShown(), kCursorNone);
}

TEST_F(MainFrameKeysTest, DeleteClearsThePositionAndItsName) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  focusOn(slotControl(Line::A, 3));
  keys({VK_DELETE});
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_TRUE(set().kindAvailable(ElementKind::Time));
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  EXPECT_EQ(text(kCtlPreviewA), L"");
  EXPECT_EQ(text(slotControl(Line::A, 3)), L"Zeile 1, Position 3: leer");
  // In the text box Delete and Space edit the text as ever.
  typeIntoTextBox(L"ab");
  ::SendMessageW(item(kCtlTextBox), EM_SETSEL, 0, 0);
  keys({VK_DELETE, VK_SPACE});
  EXPECT_EQ(text(kCtlTextBox), L" B");
}

// The menu key opens the focused control's context menu; its entry is chosen
// with the keyboard too.
TEST_F(MainFrameKeysTest, MenuKeyOpensTheFocusedControlsContextMenu) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  MenuSeen numbering;
  focusOn(kCtlNumberingSource);
  whenMenuOpens([](const MenuSeen&) { return false; }, numbering);
  key(VK_APPS);
  EXPECT_EQ(numbering.text, L"Eigenschaften");
  MenuSeen slot;
  focusOn(slotControl(Line::A, 3));
  whenMenuOpens([](const MenuSeen&) { return true; }, slot);
  key(VK_F10, true);
  EXPECT_EQ(slot.text, L"Position l\u00F6schen");
  EXPECT_TRUE(set().at({Line::A, 3}).empty());
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
}

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) wherever the focus is, the text box
// too; the menu's entries are on only when there is something to take back.
TEST_F(MainFrameKeysTest, UndoAndRedoByTheirKeys) {
  const auto entries = [this] {
    return std::string(menuEnabled(kCmdUndo) ? "U" : "-") + (menuEnabled(kCmdRedo) ? "R" : "-");
  };
  EXPECT_EQ(entries(), "--");
  typeIntoTextBox(L"ab");
  drag(kCtlTextSource, slotControl(Line::A, 1));
  const std::string textOnly = set().encodeLine(Line::A);
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  const std::string both = set().encodeLine(Line::A);
  EXPECT_EQ(entries(), "U-");

  focusOn(kCtlTextBox);
  key('Z', false, true);
  EXPECT_EQ(set().encodeLine(Line::A), textOnly);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kEmpty);
  EXPECT_EQ(entries(), "UR");
  key('Z', false, true);
  EXPECT_EQ(set().encodeLine(Line::A), "");
  EXPECT_EQ(text(kCtlRemainingA), L"20");
  EXPECT_EQ(entries(), "-R");
  key('Y', false, true);
  EXPECT_EQ(set().encodeLine(Line::A), textOnly);
  key('Z', true, true);
  EXPECT_EQ(set().encodeLine(Line::A), both);
  EXPECT_EQ(picture(slotControl(Line::A, 3)), kTime);
  EXPECT_EQ(entries(), "U-");
  // The keys went to the imprint, not to the text box's own typing.
  EXPECT_EQ(text(kCtlTextBox), L"AB");
}

// No shortcut acts on the imprint under a carried element's preview.
TEST_F(MainFrameKeysTest, ShortcutsWaitUntilTheElementIsDown) {
  drag(kCtlDate2Source, slotControl(Line::B, 1));
  focusOn(kCtlTimeSource);
  keys({VK_SPACE});
  key('Z', false, true);
  EXPECT_EQ(set().at({Line::B, 1}).kind, ElementKind::Date2);
  EXPECT_EQ(picture(slotControl(Line::A, 1)), kPlaceholder);
  keys({VK_ESCAPE});
  key('Z', false, true);
  EXPECT_TRUE(set().at({Line::B, 1}).empty());
}

// A click or the closing reaches the window past the keyboard: the carried
// element goes back first, so nothing stores the hover preview.
TEST_F(MainFrameKeysTest, AClickOrTheClosingPutsACarriedElementBackFirst) {
  drag(kCtlTimeSource, slotControl(Line::A, 3));
  focusOn(slotControl(Line::A, 3));
  keys({VK_SPACE, VK_RIGHT});
  ASSERT_TRUE(set().at({Line::A, 3}).empty());
  press(kCtlNext);
  release(kCtlNext);
  EXPECT_EQ(text(kCtlGridGroup), L"Abdruck  27");
  EXPECT_EQ(storedLines(1).rfind("#3#156#", 0), 0u) << storedLines(1);
  EXPECT_EQ(frame().cursorShown(), kCursorNone);

  focusOn(slotControl(Line::B, 1));
  keys({VK_UP});
  focusOn(slotControl(Line::A, 3));
  keys({VK_SPACE, VK_DOWN});
  closeWindow();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(storedLines(1).rfind("#3#156#", 0), 0u) << storedLines(1);
}

TEST_F(MainFrameKeysTest, EveryComposingControlHasANameInTheModulesLanguage) {
  typeIntoTextBox(L"ab");
  drag(kCtlTextSource, slotControl(Line::B, 2));
  const std::pair<int, const wchar_t*> names[] = {
      {kCtlTextSource, L"Text"},
      {kCtlTimeSource, L"Uhrzeit"},
      {kCtlDate1Source, L"Datum 1"},
      {kCtlDate2Source, L"Datum 2"},
      {kCtlNumberingSource, L"Numeroteur"},
      {slotControl(Line::B, 2), L"Zeile 2, Position 2: Text \u201EAB\u201C"},
      {slotControl(Line::A, 20), L"Zeile 1, Position 20: leer"},
      {kCtlTransfer, L"\u00DCbertragen"},
      {kCtlExit, L"Beenden"},
      {kCtlNext, L"N\u00E4chster Abdruck"},
  };
  for (const auto& [control, name] : names) EXPECT_EQ(text(control), name) << control;
}

}  // namespace
}  // namespace k36::test
