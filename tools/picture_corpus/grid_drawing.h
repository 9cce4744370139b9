// Sudoku grids drawn with QPainter the many ways programs, sites and printed pages draw them:
// the font and its weight, thin cell lines and thick block lines (grey or black), coloured cell
// backgrounds, shaded givens, digits entered in another colour, and small pencil notes in the
// corners of empty cells (notes are not digits: a cell holding only notes reads as empty).
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "corpus_puzzle.h"
#include "corpus_random.h"

class QPainter;

namespace norvane::corpus {

struct GridStyle {
  QString family = QStringLiteral("DejaVu Sans");
  bool bold = false;
  double digitShare = 0.65;  // the type's pixel size as a share of the cell's side
  double thinLine = 1;       // pixels
  double thickLine = 3;      // pixels; the block lines and the frame
  QColor thinColour = Qt::black;
  QColor thickColour = Qt::black;
  QColor paper = Qt::white;  // the cells' background
  QColor givenShade;         // when valid, the background of the given cells
  QColor givenInk = Qt::black;
  QColor entryInk = Qt::black;   // the digits "entered by the player"
  double entryShare = 0;         // the share of the digits drawn in entryInk
  QColor highlight;              // when valid, a selected cell's row, column and block
  double colouredCellShare = 0;  // the share of cells with a pastel background of their own
  double noteShare = 0;          // the share of empty cells with pencil notes in corners
};

// The families the corpus draws its digits in: those of a fixed list that are installed.
const std::vector<QString>& DigitFamilies();

// A style as a program or web page on screen might draw its grid.
GridStyle ScreenStyle(Rng& rng);
// A style as a newspaper or puzzle book prints it: black lines on white, no colours.
GridStyle PrintStyle(Rng& rng);

// Draws puzzle (shape.Side() squared cells, '0' empty) filling the square box; the random
// choices of the drawing (which cells are coloured, which notes) come from rng.
void DrawStyledGrid(QPainter& painter, const QRectF& box, const std::string& puzzle,
                    const GridStyle& style, Rng& rng, GridShape shape = {});

}  // namespace norvane::corpus
