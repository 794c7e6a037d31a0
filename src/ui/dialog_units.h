// Dialog units, the measure of the window layouts, in pixels: the base units
// of an 8-point dialog font at 96 DPI. Qt's own high-DPI scaling comes on top.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "composer/hit_test.h"
#include "shared/layout.h"

namespace k36::ui {

inline constexpr double kPixelsPerUnitX = 1.5;
inline constexpr double kPixelsPerUnitY = 1.625;

inline int dluX(int units) {
  return static_cast<int>(std::lround(units * kPixelsPerUnitX));
}

inline int dluY(int units) {
  return static_cast<int>(std::lround(units * kPixelsPerUnitY));
}

inline QSize dluSize(int width, int height) {
  return QSize(dluX(width), dluY(height));
}

inline QRect dlu(int x, int y, int width, int height) {
  return QRect(dluX(x), dluY(y), dluX(width), dluY(height));
}

inline QRect dlu(const LayoutControl& control) {
  return dlu(control.x, control.y, control.cx, control.cy);
}

// A pixel's top left corner in dialog units, for the hit test.
inline DialogPoint toDialogUnits(QPoint point) {
  return {point.x() / kPixelsPerUnitX, point.y() / kPixelsPerUnitY};
}

// The system's dialog font at the point size a layout was drawn for, so that
// captions fit the dialog units above.
inline QFont dialogFont(int pointSize) {
  QFont font = QApplication::font();
  font.setPointSize(pointSize);
  return font;
}

}  // namespace k36::ui
