// Rendering SVG drawings into pixmaps and cursors.
#include "language/svg_pictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace k36 {
namespace {

// Cursor drawings are drawn at 32 x 32 device pixels.
constexpr int kCursorSize = 32;

QPixmap render(QSvgRenderer& renderer, QSize size, qreal ratio = 1.0) {
  if (!renderer.isValid() || size.isEmpty()) return QPixmap();
  // For size 24 x 24 and ratio 2 the pixmap holds 48 x 48 device pixels. With the ratio set, the
  // painter works in 24 x 24 logical units, which is why the target rectangle below uses size.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

// Maps the centre of the hotspot from view-box units to cursor pixels: with view box 0 0 16 16 and
// centre (4, 8) the spot is (8, 16).
QPoint hotSpot(QSvgRenderer& renderer) {
  const QRectF box = renderer.viewBoxF();
  if (!renderer.elementExists(QStringLiteral("hotspot")) || box.isEmpty())
    return {kCursorSize / 2, kCursorSize / 2};
  const QPointF centre = renderer.boundsOnElement(QStringLiteral("hotspot")).center();
  const QPointF scaled((centre.x() - box.x()) * kCursorSize / box.width(),
                       (centre.y() - box.y()) * kCursorSize / box.height());
  return scaled.toPoint();
}

}  // namespace

QPixmap renderSvg(const QString& path, QSize size, qreal ratio) {
  if (!QFileInfo::exists(path)) return QPixmap();
  QSvgRenderer renderer(path);
  return render(renderer, size, ratio);
}

QPixmap renderSvg(const QString& path, qreal ratio) {
  if (!QFileInfo::exists(path)) return QPixmap();
  QSvgRenderer renderer(path);
  // The declared size comes from the drawing itself. An invalid file makes render() return a null
  // pixmap.
  return render(renderer, renderer.defaultSize(), ratio);
}

std::vector<QPixmap> renderSvgSizes(const QString& path, const std::vector<int>& sizes) {
  if (!QFileInfo::exists(path)) return {};
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  std::vector<QPixmap> pixmaps;
  // Ratio 1: each pixmap is exactly size device pixels, and the icon picks among them.
  for (int size : sizes) pixmaps.push_back(render(renderer, QSize(size, size)));
  return pixmaps;
}

std::optional<QCursor> cursorFromSvg(const QString& path) {
  if (!QFileInfo::exists(path)) return std::nullopt;
  QSvgRenderer renderer(path);
  const QPixmap pixmap = render(renderer, {kCursorSize, kCursorSize});
  if (pixmap.isNull()) return std::nullopt;
  const QPoint spot = hotSpot(renderer);
  return QCursor(pixmap, spot.x(), spot.y());
}

}  // namespace k36
