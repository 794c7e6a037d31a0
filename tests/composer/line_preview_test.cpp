// The hover preview's snapshots and placeholder marks.
#include "composer/line_preview.h"

#include <gtest/gtest.h>

#include "composer/composer_fixture.h"

namespace k36 {
namespace {

const std::string kXyz = "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\"";

class LinePreviewTest : public test::ComposerTest {
 protected:
  LinePreview linePreview{set};
};

TEST_F(LinePreviewTest, ReservationsStartFromTheSnapshotAndLeavingRestoresIt) {
  load(kLineA, kXyz);
  ASSERT_TRUE(linePreview.reserve({kLineA, 1}));
  EXPECT_EQ(set.encodeLine(kLineA), "#1#162#\"X\"#2#162#\"X\"#3#162#\"Y\"#4#162#\"Z\"");
  // A second reservation does not push what the first one pushed.
  ASSERT_TRUE(linePreview.reserve({kLineA, 3}));
  EXPECT_EQ(set.encodeLine(kLineA), "#1#162#\"X\"#2#162#\"Y\"#3#162#\"Z\"#4#162#\"Z\"");
  EXPECT_TRUE(linePreview.isMarked({kLineA, 3}));
  EXPECT_FALSE(linePreview.isMarked({kLineA, 1}));

  EXPECT_TRUE(linePreview.leave(kLineA));
  EXPECT_EQ(set.encodeLine(kLineA), kXyz);
  EXPECT_FALSE(linePreview.isMarked({kLineA, 3}));
  EXPECT_FALSE(linePreview.leave(kLineA));
}

TEST_F(LinePreviewTest, FullLineKeepsItsSnapshotButReservesNothing) {
  std::string full;
  for (int p = 1; p <= kPositionsPerLine; ++p) full += "#" + std::to_string(p) + "#162#\"A\"";
  load(kLineB, full);
  EXPECT_FALSE(linePreview.reserve({kLineB, 7}));
  EXPECT_FALSE(linePreview.isMarked({kLineB, 7}));
  EXPECT_TRUE(linePreview.leave(kLineB));
  EXPECT_EQ(set.encodeLine(kLineB), full);
}

TEST_F(LinePreviewTest, OriginMarkStaysUntilItsLineIsWorkedOnOrTheDragEnds) {
  linePreview.markOrigin({kLineA, 4});
  EXPECT_FALSE(linePreview.unmarkOthers({kLineB, 4}));
  EXPECT_TRUE(linePreview.isMarked({kLineA, 4}));
  EXPECT_TRUE(linePreview.unmarkOthers({kLineA, 5}));
  EXPECT_FALSE(linePreview.isMarked({kLineA, 4}));

  linePreview.markOrigin({kLineB, 2});
  ASSERT_TRUE(linePreview.reserve({kLineA, 9}));
  linePreview.end();
  EXPECT_FALSE(linePreview.isMarked({kLineB, 2}));
  EXPECT_FALSE(linePreview.isMarked({kLineA, 9}));
}

}  // namespace
}  // namespace k36
