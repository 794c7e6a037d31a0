// Hit-testing the client area: which control, which line zone, the trash zone.
#include "ui/composer_grid.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "language/language_module.h"
#include "shared/main_window_layout.h"
#include "ui/dialog_units.h"
#include "window_fixture.h"

namespace k36::ui {
namespace {

class ComposerGridTest : public ::testing::Test {
 protected:
  // The control's geometry, whose centre or corner the tests pass to placeAt as a pointer
  // position.
  QRect rectOf(int control) const { return m_grid.control(control)->geometry(); }

  // Members are built in declaration order, so the module is loaded before m_grid is constructed
  // from it; each test gets a fresh module and grid.
  std::optional<LanguageModule> m_module = LanguageModule::loadFirst(test::moduleFolder());
  ComposerGrid m_grid{*m_module, nullptr};
};

// Each of the five sources and the text box reports its own target, while the trash and preview A
// fall to Other; none of these controls lies in a line zone, so zoneLine stays empty.
TEST_F(ComposerGridTest, ControlsUnderThePointerBecomeTargets) {
  struct Case {
    int control;
    Target target;
  };
  const Case cases[] = {
      {kCtlTextSource, Target::TextSource},
      {kCtlTimeSource, Target::TimeSource},
      {kCtlDate1Source, Target::Date1Source},
      {kCtlDate2Source, Target::Date2Source},
      {kCtlNumberingSource, Target::NumberingSource},
      {kCtlTextBox, Target::TextBox},
      {kCtlTrash, Target::Other},
      {kCtlPreviewA, Target::Other},
  };
  // The control number is streamed into each failure message so a failing case names its control.
  for (const Case& c : cases) {
    const PointerPlace place = m_grid.placeAt(rectOf(c.control).center());
    EXPECT_EQ(place.target, c.target) << c.control;
    EXPECT_EQ(place.zoneLine, std::nullopt) << c.control;
  }
}

// Slot controls are numbered consecutively from kCtlFirstSlotA and kCtlFirstSlotB, and position
// counts from one: kCtlFirstSlotA + 2 is position 3, and the + 19 cases are position 20 of each
// line.
TEST_F(ComposerGridTest, SlotsNameTheirLineAndPosition) {
  struct Case {
    int control;
    Line zoneLine;
    int position;
  };
  const Case cases[] = {{kCtlFirstSlotA, Line::A, 1},
                        {kCtlFirstSlotA + 2, Line::A, 3},
                        {kCtlFirstSlotA + 19, Line::A, 20},
                        {kCtlFirstSlotB, Line::B, 1},
                        {kCtlFirstSlotB + 19, Line::B, 20}};
  for (const Case& c : cases) {
    const PointerPlace place = m_grid.placeAt(rectOf(c.control).center());
    EXPECT_EQ(place.target, Target::Slot) << c.control;
    EXPECT_EQ(place.zoneLine, c.zoneLine) << c.control;
    EXPECT_EQ(place.position, c.position) << c.control;
  }
}

// A line zone runs from the first slot's corner to the last slot's, edges
// excluded; between two slots the pointer is over the grid's group box.
TEST_F(ComposerGridTest, LineZonesExcludeTheirEdges) {
  const QRect first = rectOf(kCtlFirstSlotA);
  const QRect second = rectOf(kCtlFirstSlotA + 1);
  // A point in the gap between the two slots: for example a right edge of 40 and a left edge of 46
  // give (40 + 46) / 2 + 1 = 44.
  const QPoint between((first.right() + second.left()) / 2 + 1, first.center().y());
  const PointerPlace gap = m_grid.placeAt(between);
  EXPECT_EQ(gap.target, Target::GridBox);
  EXPECT_EQ(gap.zoneLine, Line::A);
  // Lying in line A's zone while over the group box yields no slot.
  EXPECT_FALSE(slotUnder(gap));

  // The slot's own top-left pixel is on the zone's edge, so the target is the slot but zoneLine is
  // empty and slotUnder finds nothing: a slot counts only with both the target and the zone line.
  const PointerPlace corner = m_grid.placeAt(first.topLeft());
  EXPECT_EQ(corner.target, Target::Slot);
  EXPECT_EQ(corner.zoneLine, std::nullopt);
  EXPECT_FALSE(slotUnder(corner));
  // One pixel inward on both axes, the same slot lies inside line A's zone.
  EXPECT_EQ(m_grid.placeAt(first.topLeft() + QPoint(1, 1)).zoneLine, Line::A);
}

// The zone's edges in pixels: the first pixel whose corner lies at or past
// the layout's left or top edge, the last one at or before its right or
// bottom edge.
TEST_F(ComposerGridTest, TrashZoneReachesBeyondTheTrash) {
  // The trash's layout rectangle in dialog units, widened by the four trash margins and scaled to
  // pixels. Left and top round up and right and bottom round down, so a pixel only partly inside
  // is left out: 12.5 gives a left of 13 and 87.5 gives a right of 87.
  const LayoutControl& trash = *kMainWindowLayout.find(kCtlTrash);
  const int left = static_cast<int>(std::ceil((trash.x - kTrashMarginLeft) * kPixelsPerUnitX));
  const int top = static_cast<int>(std::ceil((trash.y - kTrashMarginTop) * kPixelsPerUnitY));
  const int right =
      static_cast<int>(std::floor((trash.x + trash.cx + kTrashMarginRight) * kPixelsPerUnitX));
  const int bottom =
      static_cast<int>(std::floor((trash.y + trash.cy + kTrashMarginBottom) * kPixelsPerUnitY));
  // The probes lie on the trash's centre row or centre column, so each case crosses exactly one
  // edge.
  const QPoint centre = rectOf(kCtlTrash).center();
  struct Case {
    QPoint point;
    bool inZone;
  };
  // Each edge pixel is in the zone, and its outward neighbour is not.
  const Case cases[] = {
      {QPoint(left, centre.y()), true},   {QPoint(left - 1, centre.y()), false},
      {QPoint(centre.x(), top), true},    {QPoint(centre.x(), top - 1), false},
      {QPoint(right, centre.y()), true},  {QPoint(right + 1, centre.y()), false},
      {QPoint(centre.x(), bottom), true}, {QPoint(centre.x(), bottom + 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_grid.inTrashZone(c.point), c.inZone) << c.point.x() << "," << c.point.y();
    // placeAt must agree with inTrashZone at every probe.
    EXPECT_EQ(m_grid.placeAt(c.point).inTrashZone, c.inZone);
  }
}

TEST_F(ComposerGridTest, PointOutsideTheWindowIsNowhere) {
  // A point left of and below the window is Nowhere, while (3, 3), inside the window, is Other.
  const PointerPlace place = m_grid.placeAt(QPoint(-5, m_grid.height() + 5));
  EXPECT_EQ(place.target, Target::Nowhere);
  EXPECT_EQ(m_grid.placeAt(QPoint(3, 3)).target, Target::Other);
}

TEST_F(ComposerGridTest, PreviewShowsAnAmpersandAsPrinted) {
  // Line A gets the remaining count 17 and the text "A&B"; the preview label must keep the
  // ampersand as a character, and the remaining label must show the count as a decimal.
  m_grid.showLines(LinesShown{{17, 20}, {"A&B", ""}});
  EXPECT_EQ(qobject_cast<QLabel*>(m_grid.control(kCtlPreviewA))->text(), QStringLiteral("A&B"));
  EXPECT_EQ(qobject_cast<QLabel*>(m_grid.control(kCtlRemainingA))->text(), QStringLiteral("17"));
}

// Drawn for the size the button shows it at, so nothing is scaled and blurred.
TEST_F(ComposerGridTest, ButtonIconsAreDrawnAtTheirSize) {
  // Both navigation states are shown in turn, so the icons must still match their buttons' sizes
  // after the state changes.
  for (const NavigationState state : {NavigationState{false, true}, NavigationState{true, false}}) {
    m_grid.showNavigation(state);
    for (int control : {kCtlTransfer, kCtlExternalTransfer, kCtlPrevious, kCtlNext, kCtlExit}) {
      const QPushButton* button = m_grid.button(control);
      const QList<QSize> sizes = button->icon().availableSizes();
      // The icon holds exactly one size, the one the button displays it at.
      EXPECT_EQ(sizes, QList<QSize>{button->iconSize()}) << control;
    }
  }
}

}  // namespace
}  // namespace k36::ui
