// The layout table: what a dialog template built from it needs to hold.
#include "shared/window_layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace k36 {
namespace {

constexpr WindowName kWindows[] = {WindowName::Main,      WindowName::Time, WindowName::Date,
                                   WindowName::Numbering, WindowName::Text, WindowName::Port,
                                   WindowName::Transfer,  WindowName::About};

// A control number names one control in its window, and every control lies
// inside its window, so a template built from the table shows all of it. A
// control made hidden may lie below: its window grows to show it.
TEST(WindowLayouts, ControlsAreNumberedOnceAndLieInsideTheirWindow) {
  for (WindowName name : kWindows) {
    const WindowLayout& layout = windowLayout(name);
    EXPECT_EQ(layout.name, name);
    std::set<int> numbers;
    for (const LayoutControl& control : layout) {
      EXPECT_TRUE(numbers.insert(control.id).second) << layout.dialog << ": " << control.id;
      EXPECT_GE(control.x, 0) << layout.dialog << ": " << control.id;
      EXPECT_GE(control.y, 0) << layout.dialog << ": " << control.id;
      EXPECT_LE(control.x + control.cx, layout.cx) << layout.dialog << ": " << control.id;
      if ((control.hints & kHintHidden) == 0) {
        EXPECT_LE(control.y + control.cy, layout.cy) << layout.dialog << ": " << control.id;
      }
      EXPECT_EQ(layout.find(control.id), &control);
    }
  }
}

TEST(WindowLayouts, MainWindowHoldsBothLinesOfSlotsOverTheGrid) {
  const WindowLayout& main = windowLayout(WindowName::Main);
  const LayoutControl* grid = main.find(kCtlGridGroup);
  ASSERT_NE(grid, nullptr);
  for (int first : {kCtlFirstSlotA, kCtlFirstSlotB}) {
    for (int k = 0; k < kPositionsPerLine; ++k) {
      const LayoutControl* slot = main.find(first + k);
      ASSERT_NE(slot, nullptr) << first + k;
      EXPECT_EQ(slot->kind, ControlKind::Icon);
      EXPECT_GT(slot, grid) << "made after the grid's box, so it lies on top";
      EXPECT_TRUE(covers(*grid, slot->x, slot->y));
    }
  }
}

}  // namespace
}  // namespace k36
