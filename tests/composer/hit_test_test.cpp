// The hit test over the main window's layout, in dialog units.
#include "composer/hit_test.h"

#include <gtest/gtest.h>

#include <optional>

#include "shared/control_ids.h"

namespace k36 {
namespace {

// Probes placeAt with points in dialog units and checks each field of the PointerPlace it returns:
// the target, the zone line, the position and whether the point lies in the trash zone. The table
// covers the palette sources, the text box, slots and the gaps between them, a slot's corner on
// the zone's edge, hidden or blank controls, the trash with its margin on all four sides and
// points outside the window. slotShownBy maps slot control ids to slot references and gives
// nothing for other controls.
constexpr std::optional<Line> kNoLine;

// A point exactly on A1's corner still counts as slot position 1 but gets no line; half a unit
// inside, it gets line A. The trash margin runs inclusively from 228 to 274 across and 171 to 212
// down; a tenth of a unit past any edge leaves inTrashZone false, while the target is still
// whatever lies under the point.
TEST(HitTest, PointsNameTheirPlace) {
  struct Case {
    const char* what;
    DialogPoint point;
    PointerPlace place;
  } cases[] = {
      {"text source", {88, 45}, {Target::TextSource, kNoLine, 0, false}},
      {"time source", {213, 40}, {Target::TimeSource, kNoLine, 0, false}},
      {"date 1 source", {298, 42}, {Target::Date1Source, kNoLine, 0, false}},
      {"date 2 source", {335, 42}, {Target::Date2Source, kNoLine, 0, false}},
      {"numbering source", {419, 40}, {Target::NumberingSource, kNoLine, 0, false}},
      {"text box", {50, 20}, {Target::TextBox, kNoLine, 0, false}},
      {"slot A1", {45, 114}, {Target::Slot, Line::A, 1, false}},
      {"slot B20", {463, 155}, {Target::Slot, Line::B, 20, false}},
      {"between A1 and A2", {56, 114}, {Target::GridBox, Line::A, 0, false}},
      {"A1's corner, the zone's edge", {35, 104}, {Target::Slot, kNoLine, 1, false}},
      {"just inside A1's corner", {35.5, 104.5}, {Target::Slot, Line::A, 1, false}},
      {"the warning, hidden", {240, 90}, {Target::GridBox, kNoLine, 0, false}},
      {"a blank label", {360, 90}, {Target::Other, kNoLine, 0, false}},
      {"the window's background", {3, 3}, {Target::Other, kNoLine, 0, false}},
      {"a preview line", {100, 250}, {Target::Other, kNoLine, 0, false}},
      {"on the trash", {251, 190}, {Target::Other, kNoLine, 0, true}},
      {"trash margin left, inside", {228, 190}, {Target::GridBox, kNoLine, 0, true}},
      {"trash margin left, outside", {227.9, 190}, {Target::GridBox, kNoLine, 0, false}},
      {"trash margin top, inside", {251, 171}, {Target::GridBox, kNoLine, 0, true}},
      {"trash margin top, outside", {251, 170.9}, {Target::GridBox, kNoLine, 0, false}},
      {"trash margin right, inside", {274, 190}, {Target::GridBox, kNoLine, 0, true}},
      {"trash margin right, outside", {274.1, 190}, {Target::GridBox, kNoLine, 0, false}},
      {"trash margin bottom, inside", {251, 212}, {Target::Other, kNoLine, 0, true}},
      {"trash margin bottom, outside", {251, 212.1}, {Target::Other, kNoLine, 0, false}},
      {"below the window", {-5, 320}, {Target::Nowhere, kNoLine, 0, false}},
      {"right of the window", {600, 100}, {Target::Nowhere, kNoLine, 0, false}},
  };
  // Each field is checked on its own so a failure names the field and the case label.
  for (const Case& c : cases) {
    const PointerPlace place = placeAt(c.point);
    EXPECT_EQ(place.target, c.place.target) << c.what;
    EXPECT_EQ(place.zoneLine, c.place.zoneLine) << c.what;
    EXPECT_EQ(place.position, c.place.position) << c.what;
    EXPECT_EQ(place.inTrashZone, c.place.inTrashZone) << c.what;
  }
}

// Each line has 20 slot controls counted up from its first id, so the first id plus 19 is position
// 20 and plus 20 lies past line B.
TEST(HitTest, SlotsAreKnownByTheirControls) {
  EXPECT_EQ(slotShownBy(kCtlFirstSlotA), (SlotRef{Line::A, 1}));
  EXPECT_EQ(slotShownBy(kCtlFirstSlotA + 19), (SlotRef{Line::A, 20}));
  EXPECT_EQ(slotShownBy(kCtlFirstSlotB), (SlotRef{Line::B, 1}));
  EXPECT_EQ(slotShownBy(kCtlFirstSlotB + 19), (SlotRef{Line::B, 20}));
  EXPECT_EQ(slotShownBy(kCtlTrash), std::nullopt);
  EXPECT_EQ(slotShownBy(kCtlFirstSlotB + 20), std::nullopt);
}

}  // namespace
}  // namespace k36
