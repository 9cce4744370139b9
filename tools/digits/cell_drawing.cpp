#include "cell_drawing.h"

#include "vision/cell_glyph.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace norvane::digits {

namespace {

constexpr int kSide = kInkScale * vision::kCellSide;
constexpr int kDrawPixels = 100;  // the font size a character's outline is taken at

// The character's outline, scaled to height (a share of the cell), widened by stretch,
// slanted by shear and rotated by degrees about its middle, which is put at centre.
void DrawCharacter(QPainter& painter, const Face& face, QChar character, double height,
                   QPointF centre, double degrees, double stretch, double shear) {
  QPainterPath path;
  path.addText(0, 0, face.Font(kDrawPixels), QString(character));
  const QRectF box = path.boundingRect();
  if (box.isEmpty()) return;
  double scale = height * kSide / box.height();
  scale = std::min(scale, 0.8 * kSide / (box.width() * stretch));
  QTransform transform;
  transform.translate(centre.x(), centre.y());
  transform.rotate(degrees);
  transform.shear(shear, 0);
  transform.scale(scale * stretch, scale);
  transform.translate(-box.center().x(), -box.center().y());
  painter.fillPath(transform.map(path), Qt::black);
}

void DrawMark(QPainter& painter, const CellPlan& plan, double tallest, Rng& rng) {
  const QPointF centre(kSide * (0.5 + rng.Uniform(-0.08, 0.08)),
                       kSide * (0.5 + rng.Uniform(-0.08, 0.08)));
  switch (plan.mark) {
    case Mark::Character:
      DrawCharacter(painter, plan.face, plan.character, rng.Uniform(0.40, tallest), centre,
                    rng.Uniform(-8, 8), rng.Uniform(0.8, 1.2), rng.Uniform(-0.15, 0.15));
      return;
    case Mark::Stroke: {
      QPainterPath path;
      const double reach = kSide * rng.Uniform(0.2, 0.45);
      const double angle = rng.Uniform(0, std::numbers::pi);
      const QPointF along(std::cos(angle) * reach, std::sin(angle) * reach);
      path.moveTo(centre - along);
      if (rng.Chance(0.5)) {
        const QPointF bend(rng.Uniform(-0.3, 0.3) * kSide, rng.Uniform(-0.3, 0.3) * kSide);
        path.quadTo(centre + bend, centre + along);
      } else {
        path.lineTo(centre + along);
      }
      painter.strokePath(
          path, QPen(Qt::black, kSide * rng.Uniform(0.03, 0.12), Qt::SolidLine, Qt::RoundCap));
      return;
    }
    case Mark::Blot:
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      painter.drawEllipse(centre, kSide * rng.Uniform(0.1, 0.3), kSide * rng.Uniform(0.1, 0.3));
      return;
  }
}

// Grid lines on some of the four edges: thin or thick, grey or black, a little tilted, and
// sometimes reaching a few pixels into the cell (a grid straightened imperfectly).
void DrawGridLines(QPainter& painter, Rng& rng) {
  for (int side = 0; side < 4; ++side) {
    if (!rng.Chance(0.8)) continue;
    const double width = rng.Uniform(1, 14);
    const double inside = rng.Chance(0.15) ? rng.Uniform(8, 18) : rng.Uniform(-width, 8);
    const double at = inside - width / 2;  // the line's middle, from the edge
    const double tilt = rng.Uniform(-6, 6);
    const int grey = rng.Chance(0.3) ? rng.Between(60, 170) : 0;
    painter.setPen(QPen(QColor(grey, grey, grey), width, Qt::SolidLine, Qt::FlatCap));
    const double a = at, b = at + tilt, far = kSide - at, farTilted = kSide - at - tilt;
    switch (side) {
      case 0:
        painter.drawLine(QPointF(0, a), QPointF(kSide, b));
        break;
      case 1:
        painter.drawLine(QPointF(0, far), QPointF(kSide, farTilted));
        break;
      case 2:
        painter.drawLine(QPointF(a, 0), QPointF(b, kSide));
        break;
      default:
        painter.drawLine(QPointF(far, 0), QPointF(farTilted, kSide));
        break;
    }
  }
}

// One to three small digits in a top or bottom corner, as players pencil in candidates.
void DrawCornerNotes(QPainter& painter, const Face& face, Rng& rng) {
  const int count = rng.Between(1, 3);
  const bool top = rng.Chance(0.5);
  const double height = rng.Uniform(0.1, 0.17);
  const double y = kSide * (top ? rng.Uniform(0.08, 0.12) : rng.Uniform(0.88, 0.92));
  const bool fromLeft = rng.Chance(0.5);
  for (int k = 0; k < count; ++k) {
    const double share = 0.1 + k * 0.15;
    const double x = kSide * (fromLeft ? share : 1 - share);
    DrawCharacter(painter, face, QChar(u'1' + rng.Between(0, 8)), height, QPointF(x, y),
                  rng.Uniform(-5, 5), 1, 0);
  }
}

}  // namespace

cv::Mat DrawInk(const CellPlan& plan, Rng& rng) {
  QImage canvas(kSide, kSide, QImage::Format_Grayscale8);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Notes share a cell with a digit only where the digit leaves the corners free.
    const bool notes = rng.Chance(0.12);
    DrawMark(painter, plan, notes ? 0.55 : 0.80, rng);
    DrawGridLines(painter, rng);
    if (notes) DrawCornerNotes(painter, plan.face, rng);
  }
  const cv::Mat grey(kSide, kSide, CV_8U, canvas.bits(), canvas.bytesPerLine());
  cv::Mat darkness;
  grey.convertTo(darkness, CV_32F, -1.0 / 255, 1.0);
  return darkness;
}

}  // namespace norvane::digits
