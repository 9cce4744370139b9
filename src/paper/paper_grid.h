// A Sudoku grid drawn on paper as vectors: the cells' squares and lines as lines, the symbols as
// text, laid out like the window's grid box. Sizes are in box units, the window's pixels:
//
//   10 |<--45-->|44 ...          a cell is 45 units square; the next one starts 44 further on
//      +--------+--------+       (neighbours share their border line); a block's last cell is
//      |   5    |   3    |  ...  followed by a gap of 10 before the next block; the box is
//      +--------+--------+       435 units square for 9 x 9 cells, framed by a thin line.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace norvane {

// What one grid shows: the symbols and the colour each is printed in. The box and the cells are
// white, as the paper is, whatever colours the screen gives them.
struct PaperGrid {
  QString symbols;     // a GridString: cell 1 first, "0" for an empty cell
  QList<QColor> inks;  // per cell, the colour of its symbol; missing entries print black

  // Every symbol black on white: the booklet's puzzles and solutions.
  static PaperGrid Plain(const QString& symbols);
};

// The side of the square box of a grid of gridSize x gridSize cells, in box units (435 for 9).
double BoxUnits(int gridSize);

// Draws grid into the square box (its width is used for both sides), with painter's pen, brush
// and font restored afterwards. The grid size is the square root of the symbols' count (9 for
// 81). Lines are never thinner than minimumLine device units.
void DrawGrid(QPainter& painter, const QRectF& box, const PaperGrid& grid, double minimumLine);

}  // namespace norvane
