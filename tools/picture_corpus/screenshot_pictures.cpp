// Screenshots: a grid as a program or web page shows it, cut out tightly or with some of the
// window around it (a tool strip with buttons above, a status line under it).
#include <QPainter>

#include "grid_drawing.h"
#include "kind_makers.h"

namespace norvane::corpus {

namespace {

// Bits of a window around the grid: a strip of buttons above and a line of text below.
void DrawWindowParts(QPainter& painter, const QRect& whole, const QRectF& grid, Rng& rng) {
  painter.fillRect(QRectF(0, 0, whole.width(), grid.top() - 4), QColor(236, 236, 236));
  const double button = std::min(28.0, grid.top() - 12);
  for (double x = 6; x + button < whole.width() / 2.0; x += button + 6) {
    painter.setPen(QColor(150, 150, 150));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(QRectF(x, 4, button, button), 3, 3);
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(QColor(60, 60, 60));
  painter.drawText(QRectF(6, grid.bottom() + 4, whole.width() - 12, 16),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Level %1   Time %2:%3")
                       .arg(rng.Between(1, 7))
                       .arg(rng.Between(0, 59))
                       .arg(rng.Between(10, 59)));
}

}  // namespace

CorpusPicture ScreenshotPicture(int seed, GridShape shape) {
  Rng rng(static_cast<std::uint64_t>(seed) * 7 + 1);
  CorpusPicture picture;
  const std::string puzzle = RandomPuzzle(rng, rng.Real(0.25, 0.55), shape);
  GridStyle style = ScreenStyle(rng);
  if (shape.Side() != 9) style.noteShare = 0;
  const int side = rng.Between(200, 1000);
  const bool window = side > 320 && rng.Chance(0.4);
  const int margin = window ? rng.Between(12, 60) : rng.Between(0, 8);
  const int top = window ? margin + 36 : margin, bottom = window ? margin + 24 : margin;
  const int gridSide = side - 2 * margin;
  QImage image(side, gridSide + top + bottom, QImage::Format_RGB32);
  image.fill(rng.Chance(0.6)
                 ? QColor(Qt::white)
                 : QColor(rng.Between(200, 250), rng.Between(200, 250), rng.Between(200, 250)));
  QPainter painter(&image);
  // Screens draw a 1-pixel line on a pixel: the frame starts half a pixel in.
  const double inset = style.thickLine / 2;
  const QRectF grid(margin + inset, top + inset, gridSide - 2 * inset, gridSide - 2 * inset);
  if (window) DrawWindowParts(painter, image.rect(), grid, rng);
  DrawStyledGrid(painter, grid, puzzle, style, rng, shape);
  painter.end();
  picture.image = image;
  picture.puzzle = shape.Side() == 9 ? puzzle : std::string();
  picture.description =
      QStringLiteral("screenshot %1x%2, %3%4, digits %5, lines %6/%7%8%9%10")
          .arg(image.width())
          .arg(image.height())
          .arg(style.family)
          .arg(style.bold ? QStringLiteral(" bold") : QString())
          .arg(style.digitShare, 0, 'f', 2)
          .arg(style.thinLine)
          .arg(style.thickLine)
          .arg(style.noteShare > 0 ? QStringLiteral(", notes") : QString())
          .arg(style.givenShade.isValid() ? QStringLiteral(", shaded") : QString())
          .arg(window ? QStringLiteral(", window parts") : QString());
  return picture;
}

}  // namespace norvane::corpus
