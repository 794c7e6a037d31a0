// Hit-testing the client area: which control, which line zone, the trash zone.
#include "ui/composer_grid.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "language/language_module.h"
#include "window_fixture.h"

namespace k36::ui {
namespace {

class ComposerGridTest : public ::testing::Test {
 protected:
  QRect rectOf(int control) const { return m_grid.control(control)->geometry(); }

  std::optional<LanguageModule> m_module = LanguageModule::loadFirst(test::moduleFolder());
  ComposerGrid m_grid{*m_module, nullptr};
};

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
  for (const Case& c : cases) {
    const PointerPlace place = m_grid.placeAt(rectOf(c.control).center());
    EXPECT_EQ(place.target, c.target) << c.control;
    EXPECT_EQ(place.zoneLine, std::nullopt) << c.control;
  }
}

TEST_F(ComposerGridTest, SlotsNameTheirLineAndPosition) {
  struct Case {
    int control;
    Line zoneLine;
    int position;
  };
  const Case cases[] = {{1202, Line::A, 1},
                        {1204, Line::A, 3},
                        {1221, Line::A, 20},
                        {1222, Line::B, 1},
                        {1241, Line::B, 20}};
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
  const QRect first = rectOf(1202);
  const QRect second = rectOf(1203);
  const QPoint between((first.right() + second.left()) / 2 + 1, first.center().y());
  const PointerPlace gap = m_grid.placeAt(between);
  EXPECT_EQ(gap.target, Target::GridBox);
  EXPECT_EQ(gap.zoneLine, Line::A);
  EXPECT_FALSE(slotUnder(gap));

  const PointerPlace corner = m_grid.placeAt(first.topLeft());
  EXPECT_EQ(corner.target, Target::Slot);
  EXPECT_EQ(corner.zoneLine, std::nullopt);
  EXPECT_FALSE(slotUnder(corner));
  EXPECT_EQ(m_grid.placeAt(first.topLeft() + QPoint(1, 1)).zoneLine, Line::A);
}

TEST_F(ComposerGridTest, TrashZoneReachesBeyondTheTrash) {
  const QRect trash = rectOf(kCtlTrash);
  struct Case {
    QPoint point;
    bool inZone;
  };
  const Case cases[] = {
      {QPoint(trash.left() - 20, trash.center().y()), true},
      {QPoint(trash.left() - 21, trash.center().y()), false},
      {QPoint(trash.center().x(), trash.top() - 15), true},
      {QPoint(trash.center().x(), trash.top() - 16), false},
      {QPoint(trash.right() + 20, trash.center().y()), true},
      {QPoint(trash.right() + 21, trash.center().y()), false},
      {QPoint(trash.center().x(), trash.bottom() + 20), true},
      {QPoint(trash.center().x(), trash.bottom() + 21), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_grid.inTrashZone(c.point), c.inZone) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(m_grid.placeAt(c.point).inTrashZone, c.inZone);
  }
}

TEST_F(ComposerGridTest, PointOutsideTheWindowIsNowhere) {
  const PointerPlace place = m_grid.placeAt(QPoint(-5, m_grid.height() + 5));
  EXPECT_EQ(place.target, Target::Nowhere);
  EXPECT_EQ(m_grid.placeAt(QPoint(3, 3)).target, Target::Other);
}

TEST_F(ComposerGridTest, PreviewShowsAnAmpersandAsPrinted) {
  m_grid.showLines(LinesShown{{17, 20}, {"A&B", ""}});
  EXPECT_EQ(qobject_cast<QLabel*>(m_grid.control(kCtlPreviewA))->text(), QStringLiteral("A&B"));
  EXPECT_EQ(qobject_cast<QLabel*>(m_grid.control(kCtlRemainingA))->text(), QStringLiteral("17"));
}

// Drawn for the size the button shows it at, so nothing is scaled and blurred.
TEST_F(ComposerGridTest, ButtonIconsAreDrawnAtTheirSize) {
  for (const NavigationState state : {NavigationState{false, true}, NavigationState{true, false}}) {
    m_grid.showNavigation(state);
    for (int control : {kCtlTransfer, kCtlExternalTransfer, kCtlPrevious, kCtlNext, kCtlExit}) {
      const QPushButton* button = m_grid.button(control);
      const QList<QSize> sizes = button->icon().availableSizes();
      EXPECT_EQ(sizes, QList<QSize>{button->iconSize()}) << control;
    }
  }
}

}  // namespace
}  // namespace k36::ui
