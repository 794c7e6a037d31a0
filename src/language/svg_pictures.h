// Pictures of a language module, drawn from its SVG files at the size asked for.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace k36 {

// Drawn at size times ratio device pixels and marked with that ratio, so that
// a scaled screen shows it sharp at size. A null pixmap when the file is
// missing or no valid SVG, or the size is empty.
QPixmap renderSvg(const QString& path, QSize size, qreal ratio = 1.0);
// At the size the drawing declares for itself.
QPixmap renderSvg(const QString& path, qreal ratio = 1.0);
// One pixmap a size, each size x size device pixels; the file is read once.
// Empty when the file is missing or no valid SVG.
std::vector<QPixmap> renderSvgSizes(const QString& path, const std::vector<int>& sizes);

// Cursor drawings are 32 x 32 and mark their hot spot with an invisible
// element whose id is "hotspot"; its centre is the hot spot. Without such an
// element the hot spot is the centre of the cursor.
std::optional<QCursor> cursorFromSvg(const QString& path);

}  // namespace k36
