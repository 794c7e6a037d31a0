// Pictures of a language module, drawn from its SVG files at the size asked for.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

namespace k36 {

// A null pixmap when the file is missing or no valid SVG, or the size is empty.
QPixmap renderSvg(const QString& path, QSize size);
// At the size the drawing declares for itself.
QPixmap renderSvg(const QString& path);

// Cursor drawings are 32 x 32 and mark their hot spot with an invisible
// element whose id is "hotspot"; its centre is the hot spot. Without such an
// element the hot spot is the centre of the cursor.
std::optional<QCursor> cursorFromSvg(const QString& path);

}  // namespace k36
