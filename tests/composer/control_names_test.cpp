// The names of slots and preview lines that a screen reader announces.
#include "composer/control_names.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"

namespace k36 {
namespace {

TEST(ControlNamesTest, SlotNamesItsLinePositionAndContent) {
  const StringTable strings = StringTable::german();
  struct Case {
    SlotRef slot;
    LinePosition content;
    const char* name;
  } cases[] = {
      {{Line::A, 3}, {ElementKind::Time, test::kTime}, "Zeile 1, Position 3: Uhrzeit"},
      {{Line::B, 20}, {}, "Zeile 2, Position 20: leer"},
      {{Line::B, 1}, {ElementKind::Date1, test::kDate}, "Zeile 2, Position 1: Datum 1"},
      {{Line::A, 2}, {ElementKind::Date2, test::kDate}, "Zeile 1, Position 2: Datum 2"},
      {{Line::A, 4}, {ElementKind::Numbering, test::kNumbering}, "Zeile 1, Position 4: Numeroteur"},
      {{Line::A, 1},
       {ElementKind::Text, "\"AB\""},
       "Zeile 1, Position 1: Text \x84"
       "AB\x93"},
      // A placeholder in the user's text is not filled.
      {{Line::A, 1}, {ElementKind::Text, "\"%d%s\""}, "Zeile 1, Position 1: Text \x84%d%s\x93"},
  };
  for (const Case& c : cases) EXPECT_EQ(slotName(strings, c.slot, c.content), c.name);
  EXPECT_EQ(previewName(strings, Line::B), "Vorschau Zeile 2");
}

}  // namespace
}  // namespace k36
