/*
 * Makes two-colour gradients in two ways: a stepped ramp computed into an image, and a smooth fill
 * left to Qt. For the ramp, the packed colours are split into channels, a table of colours is
 * built, and each pixel picks the entry that matches its distance along the direction. Table
 * length and index are worked out apart and have to agree for each direction, or the lookup would
 * leave the table.
 */
#include "graphics/gradient.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "graphics/colours.h"

namespace norvane {
namespace {

struct Channels {
  int r, g, b;
};

Channels Split(std::int32_t colour) {
  const auto v = static_cast<std::uint32_t>(colour);
  return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
          static_cast<int>((v >> 16) & 0xFF)};
}

std::vector<QRgb> Ramp(Channels a, Channels b, int n) {
  // A run of one pixel has n = 0, which the loop below would divide by.
  if (n == 0) return {qRgb(a.r / 2 + b.r / 2, a.g / 2 + b.g / 2, a.b / 2 + b.b / 2)};
  std::vector<QRgb> ramp(n + 1);
  for (int i = 0; i <= n; ++i) {
    // Multiplying before dividing keeps the small steps: from 0 to 255 with n = 2, entry 1 is 255
    // * 1 / 2 = 127.
    ramp[i] = qRgb(a.r + (b.r - a.r) * i / n, a.g + (b.g - a.g) * i / n, a.b + (b.b - a.b) * i / n);
  }
  return ramp;
}

int RampLength(int width, int height, int direction) {
  switch (direction) {
    case 0:
      return width - 1;
    case 1:
      return height - 1;
    default:
      // The steps from one corner to the opposite one: 4 x 3 pixels give 5, so the ramp has six
      // entries.
      return width + height - 2;
  }
}

int RampIndex(int u, int v, int height, int direction) {
  switch (direction) {
    case 0:
      return u;
    case 1:
      return v;
    case 2:
      return u + v;
    default:
      // Rows count from the top, so v is turned round to make the bottom left pixel entry 0.
      return u + (height - 1 - v);
  }
}

}  // namespace

QImage GradientImage(int width, int height, std::int32_t colour1, std::int32_t colour2,
                     int direction) {
  if (width < 1 || height < 1) return QImage();
  const std::vector<QRgb> ramp =
      Ramp(Split(colour1), Split(colour2), RampLength(width, height, direction));
  QImage image(width, height, QImage::Format_RGB32);
  for (int v = 0; v < height; ++v) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(v));
    if (direction == 1) {  // top to bottom: one colour a row, as a large window needs it fast
      std::fill(line, line + width, ramp[v]);
      continue;
    }
    for (int u = 0; u < width; ++u) line[u] = ramp[RampIndex(u, v, height, direction)];
  }
  return image;
}

void PaintGradient(QPainter& painter, int x, int y, int width, int height, std::int32_t colour1,
                   std::int32_t colour2, int direction) {
  const QImage image = GradientImage(width, height, colour1, colour2, direction);
  if (!image.isNull()) painter.drawImage(x, y, image);
}

std::int32_t TranslateColour(std::int32_t colour) {
  return colour == -1 ? colour : (colour & 0xFFFFFF);
}

void GradientFillRect(QPainter& painter, int left, int top, int right, int bottom,
                      std::int32_t colour1, std::int32_t colour2, bool vertical) {
  const QColor from = ToQColor(static_cast<std::uint32_t>(TranslateColour(colour1)));
  const QColor to = ToQColor(static_cast<std::uint32_t>(TranslateColour(colour2)));
  QLinearGradient gradient(left, top, vertical ? left : right, vertical ? bottom : top);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  // A QRect made from two points includes both, hence the - 1: left 0 and right 10 fill columns 0
  // to 9.
  painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), gradient);
}

}  // namespace norvane
