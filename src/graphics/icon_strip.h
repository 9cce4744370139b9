// Artwork drawn by code into a strip of square pictures side by side, with one colour that
// stands for "transparent": the toolbar's button pictures and the message boxes' icons.
//
//   +------+------+------+--
//   |  1   |  2   |  3   |  ...   each picture size x size pixels; key colour where nothing
//   +------+------+------+--      was drawn
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <span>

class QPainter;

namespace norvane {

inline constexpr QRgb kStripKey = 0xFF00FF00;  // RGB(0,255,0), the strips' transparent colour

// Draws one picture into the square 0, 0 .. size, size.
using IconPainter = void (*)(QPainter&);

// The pen of all the artwork: round caps and joins.
QPen RoundPen(QColor colour, qreal width);

// How anti-aliased edges become the strip's opaque pixels: a pixel covered less than
// minAlpha (0 .. 255) becomes the key colour, the others are laid on edgeTone.
struct StripEdges {
  QColor edgeTone;
  int minAlpha = 1;
};

// An RGB32 strip of painters.size() pictures, each drawn anti-aliased on transparency by its
// painter and then flattened as edges says. With a ratio above 1 the pictures are drawn with
// ratio times the pixels each way, and the image carries that device pixel ratio: size stays
// the pictures' side in logical pixels.
QImage DrawIconStrip(std::span<const IconPainter> painters, int size, const StripEdges& edges,
                     qreal ratio = 1.0);

// Picture number (from 1) of a strip of size x size pictures, with the key colour replaced by
// background.
QImage CutIcon(const QImage& strip, int number, int size, QColor background);

}  // namespace norvane
