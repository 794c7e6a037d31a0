// An imprint set with its renderer, and pointer places written as the window's
// hit test would report them, for the composer's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "composer/drag_controller.h"
#include "composer/pointer_place.h"
#include "model/imprint_set.h"
#include "model/preview.h"
#include "model/string_table.h"

namespace k36::test {

inline const std::string kTime = "h1+h2+\":\"+m1+m2";
inline const std::string kDate = "d1+d2+\".\"+mo1+mo2+\".\"+y1+y2+y3+y4";
inline const std::string kNumbering = "n3+n4+n5+n6+n7+n8";

inline PointerPlace slotPlace(Line line, int position) {
  return {Target::Slot, line, position, false};
}
inline PointerPlace placeOn(Target target, std::optional<Line> zoneLine = std::nullopt) {
  return {target, zoneLine, 0, false};
}
inline PointerPlace trashPlace() {
  return {Target::Other, std::nullopt, 0, true};
}

// One letter per kind icon: '.' empty, 'X' text, 'H' time, 'D' date 1,
// 'E' date 2, 'N' numbering, '_' the placeholder.
inline char letterFor(int icon) {
  switch (icon) {
    case 162:
      return 'X';
    case 156:
      return 'H';
    case 211:
      return 'D';
    case 242:
      return 'E';
    case 214:
      return 'N';
    case kPlaceholderIcon:
      return '_';
    default:
      return '.';
  }
}

class ComposerTest : public ::testing::Test {
 protected:
  StringTable strings = StringTable::german();
  Preview preview{strings};
  ImprintSet set{preview, strings};

  // Puts a line record into the imprint as loading does: unchanged stays 1.
  void load(Line line, const std::string& record) {
    ASSERT_TRUE(set.decodeLine(line, record)) << record;
    set.rebuildLines();
  }
  // One letter per slot: '.' empty, 'X' text, 'H' time, 'D' date 1, 'E' date 2,
  // 'N' numbering.
  std::string kinds(Line line) const {
    std::string map;
    for (const LinePosition& p : set.line(line)) map += letterFor(kindNumber(p.kind));
    return map;
  }
  // The icons a drag shows on a line's slots, one letter each as kinds() writes them.
  static std::string icons(const DragController& drag, Line line) {
    std::string map;
    for (int p = 1; p <= kPositionsPerLine; ++p) map += letterFor(drag.slotIcon({line, p}));
    return map;
  }
  std::string records() const { return set.encodeLine(Line::A) + "|" + set.encodeLine(Line::B); }
};

}  // namespace k36::test
