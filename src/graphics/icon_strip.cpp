/*
 * Draws pictures side by side on a transparent canvas, then flattens them to opaque pixels with a
 * key colour in the gaps. CutIcon takes one picture out again and fills those gaps. The key is
 * matched exactly, so artwork must not come out in that very colour.
 */
#include "graphics/icon_strip.h"

#include <QPainter>
#include <cmath>

namespace norvane {
namespace {

QImage Flatten(const QImage& drawn, const StripEdges& edges) {
  const QColor tone = edges.edgeTone;
  QImage strip(drawn.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = QColor::fromRgba(drawn.pixel(x, y));
      const int a = c.alpha();
      if (a < edges.minAlpha) {
        strip.setPixel(x, y, kStripKey);
        continue;
      }
      // Weighs ink against tone by alpha: ink 0 at alpha 128 on tone 255 gives 255 * 127 / 255 =
      // 127.
      auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
      strip.setPixel(
          x, y,
          qRgb(mix(c.red(), tone.red()), mix(c.green(), tone.green()), mix(c.blue(), tone.blue())));
    }
  }
  return strip;
}

}  // namespace

QPen RoundPen(QColor colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage DrawIconStrip(std::span<const IconPainter> painters, int size, const StripEdges& edges,
                     qreal ratio) {
  const int side = static_cast<int>(std::lround(size * ratio));
  QImage drawn(side * static_cast<int>(painters.size()), side, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  QPainter p(&drawn);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (std::size_t i = 0; i < painters.size(); ++i) {
    p.save();
    p.translate(static_cast<int>(i) * side, 0);
    // Scaled by the rounded side, not by ratio, so a picture fills its square even when size *
    // ratio is not whole.
    p.scale(side / static_cast<qreal>(size), side / static_cast<qreal>(size));
    painters[i](p);
    p.restore();
  }
  p.end();
  QImage strip = Flatten(drawn, edges);
  // Set last, because a ratio on the canvas would make the painter scale a second time.
  strip.setDevicePixelRatio(ratio);
  return strip;
}

QImage CutIcon(const QImage& strip, int number, int size, QColor background) {
  QImage icon = strip.copy((number - 1) * size, 0, size, size);
  const QRgb fill = background.rgb();
  for (int y = 0; y < icon.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
    for (int x = 0; x < icon.width(); ++x) {
      if (row[x] == kStripKey) row[x] = fill;
    }
  }
  return icon;
}

}  // namespace norvane
