/*
 * Holds the toolbar pictures as small drawing functions, which a table hands to DrawIconStrip.
 * Each works in a square of 48 units; the caller has already set the offset and scale, so no
 * function knows the real size. Later shapes cover earlier ones, which makes the order of calls
 * part of the artwork. Two helpers draw the paper sheet and the small grid that several pictures
 * share, and the window icon uses the grid as well.
 */
#include "graphics/toolbar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "graphics/icon_strip.h"

namespace norvane {
namespace {

const QColor kInk(40, 52, 80);
const QColor kGridBlue(40, 90, 170);

// A sheet of paper with a folded corner, the base of several pictures.
void Sheet(QPainter& p, QRectF r) {
  // The outline cuts 8 units off the top right corner; the two lines drawn last turn the cut into
  // a folded flap.
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 8, r.top());
  path.lineTo(r.right(), r.top() + 8);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(RoundPen(kInk, 1.5));
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - 8, r.top()), QPointF(r.right() - 8, r.top() + 8));
  p.drawLine(QPointF(r.right() - 8, r.top() + 8), QPointF(r.right(), r.top() + 8));
}

// A 3 x 3 grid of cells, some holding a dot.
void MiniGrid(QPainter& p, QRectF r, QColor fill) {
  p.setPen(RoundPen(kGridBlue, 1.5));
  p.setBrush(fill);
  p.drawRect(r);
  // Two inner lines each way, at the thirds: a grid 18 wide from x = 14 has them at 20 and 26.
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()),
               QPointF(r.left() + r.width() * i / 3, r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3),
               QPointF(r.right(), r.top() + r.height() * i / 3));
  }
}

void DrawOpen(QPainter& p) {
  p.setPen(RoundPen(QColor(140, 100, 20), 1.5));
  p.setBrush(QColor(240, 196, 80));
  // The darker shape goes first, so that the lighter, slanted one covers its lower part.
  p.drawPolygon(QPolygonF({{6, 12}, {18, 12}, {22, 16}, {40, 16}, {40, 38}, {6, 38}}));
  p.setBrush(QColor(252, 224, 130));
  p.drawPolygon(QPolygonF({{10, 22}, {44, 22}, {38, 38}, {6, 38}}));
}

void DrawSave(QPainter& p) {
  p.setPen(RoundPen(QColor(20, 40, 90), 1.5));
  p.setBrush(QColor(50, 100, 190));
  p.drawRoundedRect(QRectF(8, 8, 32, 32), 3, 3);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(14, 8, 20, 12));
  p.setBrush(QColor(190, 200, 215));
  p.drawRect(QRectF(13, 26, 22, 14));
  p.setBrush(QColor(20, 40, 90));
  p.drawRect(QRectF(27, 10, 4, 8));
}

void DrawNew(QPainter& p) {
  Sheet(p, QRectF(10, 6, 26, 34));
  MiniGrid(p, QRectF(14, 16, 18, 18), Qt::white);
  p.setPen(RoundPen(QColor(200, 140, 0), 2));
  const QPointF c(37, 11);
  // Each line runs through c to both sides, so four of them, 45 degrees apart, make eight rays.
  // For i = 2 the line goes from 37, 17 to 37, 5.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(c + QPointF(6 * std::cos(a), 6 * std::sin(a)),
               c - QPointF(6 * std::cos(a), 6 * std::sin(a)));
  }
}

void DrawSolve(QPainter& p) {
  MiniGrid(p, QRectF(6, 10, 28, 28), QColor(255, 255, 220));
  p.setPen(RoundPen(QColor(20, 150, 40), 5));
  // A polyline is not filled, so the brush MiniGrid left behind does not show.
  p.drawPolyline(QPolygonF({{18, 26}, {26, 36}, {42, 12}}));
}

void DrawHint(QPainter& p) {
  p.setPen(RoundPen(QColor(150, 110, 0), 1.5));
  p.setBrush(QColor(255, 230, 80));
  p.drawEllipse(QRectF(12, 5, 24, 24));
  p.setBrush(QColor(170, 170, 180));
  p.drawRect(QRectF(18, 28, 12, 10));
  p.drawLine(QPointF(18, 32), QPointF(30, 32));
  p.drawLine(QPointF(18, 35), QPointF(30, 35));
  p.setPen(RoundPen(QColor(150, 110, 0), 1.5));
  p.drawLine(QPointF(21, 40), QPointF(27, 40));
  p.setPen(RoundPen(Qt::white, 2));
  // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 90
  // degrees on from 90 is the top left quarter, a gleam on the yellow disc.
  p.drawArc(QRectF(16, 9, 12, 12), 90 * 16, 90 * 16);
}

void DrawReset(QPainter& p) {
  MiniGrid(p, QRectF(14, 14, 20, 20), Qt::white);
  p.setPen(RoundPen(QColor(30, 110, 200), 4));
  p.setBrush(Qt::NoBrush);
  // From 110 degrees, 290 further on ends at 400, that is 40, which leaves a gap of 70 degrees at
  // the top. The arrowhead below sits at the arc's start, near 18, 7.
  p.drawArc(QRectF(6, 6, 36, 36), 110 * 16, 290 * 16);
  p.setPen(RoundPen(QColor(30, 110, 200), 1));
  p.setBrush(QColor(30, 110, 200));
  p.drawPolygon(QPolygonF({{9, 3}, {19, 10}, {8, 15}}));
}

void DrawClear(QPainter& p) {
  MiniGrid(p, QRectF(4, 6, 26, 26), Qt::white);
  // With the origin moved and the axes turned, two plain rectangles meeting at x = 4 come out as
  // one slanted block.
  p.translate(30, 30);
  p.rotate(-40);
  p.setPen(RoundPen(QColor(120, 40, 60), 1.5));
  p.setBrush(QColor(240, 120, 150));
  p.drawRect(QRectF(-12, -7, 16, 14));
  p.setBrush(QColor(90, 130, 220));
  p.drawRect(QRectF(4, -7, 10, 14));
  // This drops the strip's offset and scale along with the rotation. DrawIconStrip restores its
  // own state after each picture, but anything drawn here after this line would land in the wrong
  // place.
  p.resetTransform();
}

void DrawCopyPicture(QPainter& p) {
  Sheet(p, QRectF(6, 5, 22, 28));
  Sheet(p, QRectF(18, 15, 24, 29));
  p.setPen(RoundPen(QColor(30, 120, 60), 1.5));
  p.setBrush(QColor(120, 200, 120));
  p.drawPolygon(QPolygonF({{21, 40}, {28, 30}, {33, 36}, {36, 32}, {40, 40}}));
  p.setBrush(QColor(240, 190, 40));
  // The disc has no outline, so the pen goes only after the polygon is drawn.
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(22, 22, 6, 6));
}

void DrawExport(QPainter& p) {
  Sheet(p, QRectF(8, 5, 26, 36));
  p.setPen(RoundPen(QColor(120, 130, 150), 2));
  for (int y = 14; y <= 32; y += 6) p.drawLine(QPointF(13, y), QPointF(28, y));
  p.setPen(RoundPen(QColor(30, 130, 60), 1));
  p.setBrush(QColor(50, 170, 80));
  p.drawPolygon(QPolygonF({{26, 29}, {36, 29}, {36, 23}, {46, 33}, {36, 43}, {36, 37}, {26, 37}}));
}

void DrawSettings(QPainter& p) {
  const QPointF c(24, 24);
  QPainterPath gear;
  const int teeth = 8;
  // Sixteen steps of 22.5 degrees, by turns at radius 18 and 13; step 0 spans -11.25 to 11.25
  // degrees. Each step starts at the angle where the last one ended, so the line between them is a
  // tooth's straight flank.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * M_PI / teeth - M_PI / (teeth * 2);
    const double r = i % 2 == 0 ? 18 : 13;
    const QPointF from = c + QPointF(r * std::cos(a0), r * std::sin(a0));
    const QPointF to =
        c + QPointF(r * std::cos(a0 + M_PI / teeth), r * std::sin(a0 + M_PI / teeth));
    // Without a moveTo the path would begin at 0, 0.
    if (i == 0) gear.moveTo(from);
    gear.lineTo(from);
    gear.lineTo(to);
  }
  gear.closeSubpath();
  // A QPainterPath fills by the odd-even rule unless told otherwise, so the inner circle becomes a
  // hole.
  gear.addEllipse(c, 6, 6);
  p.setPen(RoundPen(QColor(50, 60, 80), 1.5));
  p.setBrush(QColor(150, 160, 180));
  p.drawPath(gear);
}

// The order here is the order of the pictures in the strip. An entry too many does not compile;
// one too few would leave a null pointer that DrawIconStrip calls.
constexpr std::array<IconPainter, kToolbarIconCount> kPainters = {
    DrawOpen,  DrawSave,  DrawNew,         DrawSolve,  DrawHint,
    DrawReset, DrawClear, DrawCopyPicture, DrawExport, DrawSettings};

}  // namespace

// The soft edges of the pictures are laid on the toolbar's middle tone.
QImage ToolbarStrip(qreal ratio) {
  // With minAlpha 1 only pixels of alpha 0 become the key colour.
  return DrawIconStrip(kPainters, kToolbarIconSize, {QColor(178, 203, 241), 1}, ratio);
}

QImage ProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below, the font's pixel size included, is in units of a 48 wide square.
  p.scale(size / 48.0, size / 48.0);
  MiniGrid(p, QRectF(4, 4, 40, 40), QColor(255, 255, 192));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  // The grid's cells are 40 / 3, about 13.3, wide, so the three symbols at 4, 17.3 and 30.6 run
  // down the diagonal.
  p.drawText(QRectF(4, 4, 13.3, 13.3), Qt::AlignCenter, QStringLiteral("5"));
  p.setPen(Qt::red);
  p.drawText(QRectF(17.3, 17.3, 13.3, 13.3), Qt::AlignCenter, QStringLiteral("3"));
  p.setPen(kInk);
  p.drawText(QRectF(30.6, 30.6, 13.3, 13.3), Qt::AlignCenter, QStringLiteral("8"));
  return icon;
}

}  // namespace norvane
