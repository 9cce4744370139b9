#include "ui/msgbox/msg_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "graphics/icon_strip.h"

namespace norvane {
namespace {

// A filled disc with a darker rim, the base of the round icons.
void Disc(QPainter& p, QColor fill, QColor rim) {
  p.setPen(RoundPen(rim, 1));
  p.setBrush(fill);
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

// A bold glyph centred in the icon.
void Glyph(QPainter& p, const QString& text, QColor colour) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

void DrawCritical(QPainter& p) {
  Disc(p, QColor(214, 40, 40), QColor(130, 10, 10));
  p.setPen(RoundPen(Qt::white, 2));
  p.drawLine(QPointF(5, 5), QPointF(11, 11));
  p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void DrawExclamation(QPainter& p) {
  p.setPen(RoundPen(QColor(150, 100, 0), 1));
  p.setBrush(QColor(255, 204, 40));
  p.drawPolygon(QPolygonF({{8, 0.5}, {15.5, 15}, {0.5, 15}}));
  p.setPen(RoundPen(Qt::black, 2));
  p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
  p.drawPoint(QPointF(8, 13));
}

void DrawInformation(QPainter& p) {
  Disc(p, QColor(40, 100, 210), QColor(10, 50, 130));
  p.setPen(RoundPen(Qt::white, 2));
  p.drawPoint(QPointF(8, 4.5));
  p.drawLine(QPointF(8, 7.5), QPointF(8, 12));
}

void DrawQuestion(QPainter& p) {
  Disc(p, QColor(40, 100, 210), QColor(10, 50, 130));
  Glyph(p, QStringLiteral("?"), Qt::white);
}

void DrawTick(QPainter& p) {
  Disc(p, QColor(40, 160, 70), QColor(10, 90, 30));
  p.setPen(RoundPen(Qt::white, 2));
  p.drawPolyline(QPolygonF({{4.5, 8.5}, {7, 11}, {11.5, 5}}));
}

void DrawStar(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? 7.5 : 3.2;
    star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
  }
  p.setPen(RoundPen(QColor(160, 100, 0), 1));
  p.setBrush(QColor(255, 190, 30));
  p.drawPolygon(star);
}

void DrawClock(QPainter& p) {
  Disc(p, QColor(235, 235, 240), QColor(70, 70, 90));
  p.setPen(RoundPen(QColor(40, 40, 60), 1.5));
  p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
  p.drawLine(QPointF(8, 8), QPointF(11.5, 10));
}

void DrawNothing(QPainter&) {}

// The close image: a cross, on a raised square under the mouse and a sunken one when pressed.
void Cross(QPainter& p, QColor colour, qreal shift) {
  p.setPen(RoundPen(colour, 2));
  p.drawLine(QPointF(5 + shift, 5 + shift), QPointF(11 + shift, 11 + shift));
  p.drawLine(QPointF(11 + shift, 5 + shift), QPointF(5 + shift, 11 + shift));
}

void DrawClose(QPainter& p) {
  Cross(p, QColor(100, 100, 100), 0);
}

void DrawCloseHover(QPainter& p) {
  p.setPen(RoundPen(QColor(120, 120, 120), 1));
  p.setBrush(QColor(252, 252, 252));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  Cross(p, QColor(200, 30, 30), 0);
}

void DrawClosePressed(QPainter& p) {
  p.setPen(RoundPen(QColor(70, 70, 70), 1));
  p.setBrush(QColor(196, 196, 196));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  Cross(p, QColor(140, 10, 10), 1);
}

constexpr std::array<IconPainter, kMsgIconCount> kPainters = {
    DrawCritical, DrawExclamation, DrawInformation, DrawQuestion,   DrawTick,         DrawStar,
    DrawClock,    DrawNothing,     DrawClose,       DrawCloseHover, DrawClosePressed, DrawNothing};

}  // namespace

// Pixels that are hardly covered become the transparent colour; the soft edges of the others
// are laid on a pale tone that suits the light box colours.
const QImage& MsgIconStrip() {
  static const QImage strip = DrawIconStrip(kPainters, kMsgIconSize, {QColor(248, 248, 236), 64});
  return strip;
}

QImage MsgIcon(int number, QColor background) {
  return CutIcon(MsgIconStrip(), number, kMsgIconSize, background);
}

int StripIcon(BalloonIcon icon) {
  // In the order of BalloonIcon.
  static constexpr std::array<int, 8> kStripIcons = {0, 1, 4, 2, 3, 5, 6, 7};
  return kStripIcons[static_cast<std::size_t>(icon)];
}

}  // namespace norvane
