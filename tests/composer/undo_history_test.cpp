// Undo and redo of the composer's edits, per imprint, driven through the drag
// controller and the context menu as the window drives them.
#include "composer/undo_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "composer/composer_fixture.h"
#include "composer/context_menu.h"
#include "composer/drag_controller.h"
#include "support/recording_prompter.h"

namespace k36 {
namespace {

using test::kTime;
using test::placeOn;
using test::slotPlace;
using test::trashPlace;

const std::string kStartA = "#1#162#\"X\"#2#162#\"Y\"";
const std::string kStartB = "#3#156#" + kTime;

class UndoHistoryTest : public test::ComposerTest {
 protected:
  test::RecordingPrompter prompter;
  DragController drag{set, prompter, strings};
  ContextMenuModel menu{set};
  UndoHistory history{set};
  PaletteValues palette{"ABC", kTime, "", ""};

  // The imprint as the working copy would hold it after loading.
  void loadStart() {
    set.clearAll();
    load(Line::A, kStartA);
    load(Line::B, kStartB);
    set.setUnchanged(true);
  }
  std::string records() const { return set.encodeLine(Line::A) + "|" + set.encodeLine(Line::B); }
  // A drag from one place to another, bracketed as the window brackets it.
  ReleaseResult dragFromTo(const PointerPlace& from, const PointerPlace& to) {
    history.beginEdit();
    ReleaseResult result;
    if (drag.press(from, palette)) {
      drag.hover(to);
      result = drag.release(to);
    }
    history.endEdit();
    return result;
  }
  // The menu's command as the window brackets it: the menu, once open, holds
  // its subject until the command empties it.
  void clearByMenu(SlotRef slot) {
    ASSERT_TRUE(menu.open(slotPlace(slot.line, slot.position), false));
    history.edit([&] { menu.command(kCmdClearPosition); });
  }
};

TEST_F(UndoHistoryTest, EveryKindOfEditIsUndoneAndRedone) {
  struct Case {
    const char* name;
    std::function<void()> edit;
    std::string after;
  } cases[] = {
      {"drop from the palette",
       [this] { dragFromTo(placeOn(Target::TextSource), slotPlace(Line::A, 5)); },
       kStartA + "#5#162#\"ABC\"|" + kStartB},
      {"move within the grid", [this] { dragFromTo(slotPlace(Line::B, 3), slotPlace(Line::A, 7)); },
       kStartA + "#7#156#" + kTime + "|"},
      {"drop on the trash", [this] { dragFromTo(slotPlace(Line::A, 2), trashPlace()); },
       "#1#162#\"X\"|" + kStartB},
      {"text put back into the text box",
       [this] {
         EXPECT_EQ(dragFromTo(slotPlace(Line::A, 1), placeOn(Target::TextBox)).action,
                   ReleaseAction::PutInTextBox);
       },
       "#2#162#\"Y\"|" + kStartB},
      {"position cleared by the menu",
       [this] {
         clearByMenu({Line::B, 3});
       },
       kStartA + "|"},
  };
  for (const Case& c : cases) {
    loadStart();
    history.clear();
    const std::string before = records();
    c.edit();
    ASSERT_EQ(records(), c.after) << c.name;
    set.setUnchanged(true);  // as if stored since

    ASSERT_TRUE(history.undo()) << c.name;
    EXPECT_EQ(records(), before) << c.name;
    EXPECT_FALSE(set.unchanged()) << c.name;
    EXPECT_EQ(set.remainingChars(Line::B), 13) << c.name;  // the lines were rebuilt
    EXPECT_FALSE(history.canUndo()) << c.name;

    ASSERT_TRUE(history.redo()) << c.name;
    EXPECT_EQ(records(), c.after) << c.name;
    EXPECT_FALSE(history.canRedo()) << c.name;
    EXPECT_TRUE(history.canUndo()) << c.name;
  }
}

TEST_F(UndoHistoryTest, ActionsThatChangeNothingLeaveNoStep) {
  loadStart();
  dragFromTo(slotPlace(Line::A, 5), slotPlace(Line::A, 6));        // press on an empty slot
  dragFromTo(slotPlace(Line::A, 1), slotPlace(Line::A, 1));        // dropped where it was
  dragFromTo(slotPlace(Line::A, 2), placeOn(Target::Nowhere));     // back to its origin
  dragFromTo(slotPlace(Line::B, 3), placeOn(Target::TextBox));     // a time goes back home
  dragFromTo(placeOn(Target::TimeSource), slotPlace(Line::A, 9));  // the time is placed already
  history.edit([&] { menu.dialogClosed(); });
  EXPECT_EQ(records(), kStartA + "|" + kStartB);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo());
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(records(), kStartA + "|" + kStartB);
}

TEST_F(UndoHistoryTest, StepsAreUndoneLastFirstAndANewEditCutsOffTheRedos) {
  loadStart();
  const std::string start = records();
  dragFromTo(placeOn(Target::TextSource), slotPlace(Line::A, 5));
  const std::string oneDrop = records();
  dragFromTo(slotPlace(Line::A, 1), trashPlace());
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), oneDrop);
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), start);
  ASSERT_TRUE(history.redo());
  EXPECT_EQ(records(), oneDrop);
  ASSERT_TRUE(history.canRedo());

  clearByMenu({Line::B, 3});
  EXPECT_FALSE(history.canRedo());
  EXPECT_FALSE(history.redo());
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), oneDrop);
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), start);
  EXPECT_FALSE(history.undo());
}

TEST_F(UndoHistoryTest, EachImprintKeepsItsOwnSteps) {
  loadStart();
  dragFromTo(slotPlace(Line::A, 1), trashPlace());
  const std::string storedFirst = records();

  // Another imprint is loaded: none of the first one's steps apply to it.
  set.setCurrentImprint("2");
  set.clearAll();
  set.rebuildLines();
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo());
  dragFromTo(placeOn(Target::TimeSource), slotPlace(Line::B, 1));
  const std::string storedSecond = records();

  // Back on the first, loaded as it was stored, its step is still there.
  set.setCurrentImprint("1");
  set.clearAll();
  load(Line::A, storedFirst.substr(0, storedFirst.find('|')));
  load(Line::B, kStartB);
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), kStartA + "|" + kStartB);
  EXPECT_FALSE(history.canUndo());

  set.setCurrentImprint("2");
  set.clearAll();
  load(Line::B, storedSecond.substr(storedSecond.find('|') + 1));
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), "|");
}

TEST_F(UndoHistoryTest, NothingIsUndoneWhileADragIsInFlight) {
  loadStart();
  clearByMenu({Line::A, 2});
  history.beginEdit();
  ASSERT_TRUE(drag.press(slotPlace(Line::A, 1), palette));
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo());
  drag.release(slotPlace(Line::A, 4));
  history.endEdit();
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(records(), "#1#162#\"X\"|" + kStartB);
}

TEST_F(UndoHistoryTest, HistoryIsLimitedAndCanBeCleared) {
  loadStart();
  const std::string start = records();
  std::string oldestKept;
  for (std::size_t i = 0; i < UndoHistory::kDepth + 5; ++i) {
    if (i == 5) oldestKept = records();
    dragFromTo(slotPlace(Line::A, 1 + static_cast<int>(i % 2)),
               slotPlace(Line::A, 2 - static_cast<int>(i % 2)));
  }
  std::size_t undone = 0;
  while (history.undo()) ++undone;
  EXPECT_EQ(undone, UndoHistory::kDepth);
  // The oldest steps went, not the newest.
  EXPECT_EQ(records(), oldestKept);
  EXPECT_NE(records(), start);

  ASSERT_TRUE(history.redo());
  set.setCurrentImprint("3");
  dragFromTo(placeOn(Target::TextSource), slotPlace(Line::B, 9));
  history.clear();
  EXPECT_FALSE(history.canUndo());
  set.setCurrentImprint("1");
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

}  // namespace
}  // namespace k36
