// The hover preview's snapshots and placeholder marks.
#include "composer/line_preview.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"

namespace k36 {
namespace {

// Checks LinePreview over the fixture's ImprintSet. reserve() frees a slot by shifting a line's
// elements one place right, always starting from the snapshot taken at the line's first
// reservation, so successive reservations never stack; leave() restores that snapshot once. Marks
// cover the reserved slot and a drag's origin; unmarkOthers() drops the origin mark only for work
// on its own line, and end() clears every mark.
const std::string kXyz = "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\"";

class LinePreviewTest : public test::ComposerTest {
 protected:
  LinePreview linePreview{set};
};

TEST_F(LinePreviewTest, ReservationsStartFromTheSnapshotAndLeavingRestoresIt) {
  load(Line::A, kXyz);
  // Reserving A1 shifts X, Y and Z to 2 to 4; slot 1 keeps its copy of X.
  ASSERT_TRUE(linePreview.reserve({Line::A, 1}));
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"X\"#2#162#\"X\"#3#162#\"Y\"#4#162#\"Z\"");
  // A second reservation does not push what the first one pushed.
  ASSERT_TRUE(linePreview.reserve({Line::A, 3}));
  EXPECT_EQ(set.encodeLine(Line::A), "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\"#4#162#\"Z\"");
  EXPECT_TRUE(linePreview.isMarked({Line::A, 3}));
  EXPECT_FALSE(linePreview.isMarked({Line::A, 1}));

  // leave() reports true while a snapshot is held and false once it has been restored.
  EXPECT_TRUE(linePreview.leave(Line::A));
  EXPECT_EQ(set.encodeLine(Line::A), kXyz);
  EXPECT_FALSE(linePreview.isMarked({Line::A, 3}));
  EXPECT_FALSE(linePreview.leave(Line::A));
}

TEST_F(LinePreviewTest, FullLineKeepsItsSnapshotButReservesNothing) {
  std::string full;
  for (int p = 1; p <= kPositionsPerLine; ++p) full += "#" + std::to_string(p) + "#162#\"A\"";
  load(Line::B, full);
  // A full line cannot shift, so reserve() fails and marks nothing, yet the snapshot is still
  // taken and leave() returns true.
  EXPECT_FALSE(linePreview.reserve({Line::B, 7}));
  EXPECT_FALSE(linePreview.isMarked({Line::B, 7}));
  EXPECT_TRUE(linePreview.leave(Line::B));
  EXPECT_EQ(set.encodeLine(Line::B), full);
}

TEST_F(LinePreviewTest, OriginMarkStaysUntilItsLineIsWorkedOnOrTheDragEnds) {
  linePreview.markOrigin({Line::A, 4});
  // Work on line B leaves A's origin mark; work on line A removes it.
  EXPECT_FALSE(linePreview.unmarkOthers({Line::B, 4}));
  EXPECT_TRUE(linePreview.isMarked({Line::A, 4}));
  EXPECT_TRUE(linePreview.unmarkOthers({Line::A, 5}));
  EXPECT_FALSE(linePreview.isMarked({Line::A, 4}));

  linePreview.markOrigin({Line::B, 2});
  ASSERT_TRUE(linePreview.reserve({Line::A, 9}));
  linePreview.end();
  EXPECT_FALSE(linePreview.isMarked({Line::B, 2}));
  EXPECT_FALSE(linePreview.isMarked({Line::A, 9}));
}

}  // namespace
}  // namespace k36
