/*
 * Draws a Sudoku grid in a randomly chosen style. ScreenStyle or PrintStyle first draws a
 * GridStyle from the generator, with a font from DigitFamilies; DrawStyledGrid then paints the
 * puzzle in that style. It settles the cell backgrounds first, then fills each cell and puts a
 * digit or notes on it, and draws the lines last. Styles and drawing take their numbers from the
 * caller's Rng, so the order of the draws is part of what a seed means. The font list is the one
 * thing worked out once and kept.
 */
#include "grid_drawing.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPen>

namespace norvane::corpus {

namespace {

const std::vector<QColor> kPastels = {
    QColor(255, 244, 196), QColor(214, 236, 255), QColor(222, 247, 222), QColor(255, 224, 230),
    QColor(236, 226, 255), QColor(255, 233, 210), QColor(230, 230, 230)};

const std::vector<QColor> kEntryInks = {QColor(30, 80, 200), QColor(0, 110, 60),
                                        QColor(140, 40, 160), QColor(80, 80, 80),
                                        QColor(200, 40, 40)};

QColor Grey(int level) {
  return QColor(level, level, level);
}

// The background of cell (row, column) of an n x n grid: a highlight of the selected cell's
// row, column and block, a shade for givens, a pastel of its own, or the paper.
struct CellColours {
  // One colour for each cell, row by row, at the same index as in the puzzle string.
  std::vector<QColor> background;

  // Later assignments win: a pastel covers the highlight, which covers the shade of a given, which
  // covers the paper. The puzzle must hold n * n characters.
  CellColours(const std::string& puzzle, const GridStyle& style, Rng& rng, GridShape shape) {
    const int n = shape.Side();
    background.assign(puzzle.size(), style.paper);
    // Drawn even when the style has no highlight, so that the draws after it do not depend on
    // that.
    const int selected = rng.Below(n * n);
    for (int k = 0; k < n * n; ++k) {
      const int r = k / n, c = k % n, sr = selected / n, sc = selected % n;
      // Whole-number division gives the block. In a 9 x 9 grid, cell 50 (row 5, column 5) and
      // selected cell 30 (row 3, column 3) both give block row 1 and block column 1.
      const bool sameBlock = r / shape.blockRows == sr / shape.blockRows &&
                             c / shape.blockColumns == sc / shape.blockColumns;
      if (style.givenShade.isValid() && puzzle[k] != '0') background[k] = style.givenShade;
      if (style.highlight.isValid() && (r == sr || c == sc || sameBlock))
        background[k] = style.highlight;
      // Chance draws a number for each cell even at a share of 0, where it is never true.
      if (rng.Chance(style.colouredCellShare)) background[k] = rng.Pick(kPastels);
    }
  }
};

void DrawDigit(QPainter& painter, const QRectF& cell, QChar digit, const QFont& font,
               const QColor& ink) {
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(cell, Qt::AlignCenter, QString(digit));
}

// One to four small digits in the corners (and the top edge's middle) of an empty cell.
void DrawNotes(QPainter& painter, const QRectF& cell, const GridStyle& style, Rng& rng) {
  QFont font(style.family);
  // The lower limit keeps the size valid in tiny cells, as setPixelSize needs a value above 0.
  font.setPixelSize(std::max(3, static_cast<int>(cell.width() * rng.Real(0.16, 0.24))));
  painter.setFont(font);
  painter.setPen(rng.Chance(0.5) ? Grey(90) : rng.Pick(kEntryInks));
  // Three such boxes fit side by side without touching. In a cell 34 wide, w is 10 and the boxes
  // along the top span 1 to 11, 12 to 22 and 23 to 33.
  const double w = cell.width() / 3.4;
  const QRectF spots[] = {QRectF(cell.left() + 1, cell.top() + 1, w, w),
                          QRectF(cell.right() - 1 - w, cell.top() + 1, w, w),
                          QRectF(cell.left() + 1, cell.bottom() - 1 - w, w, w),
                          QRectF(cell.right() - 1 - w, cell.bottom() - 1 - w, w, w),
                          QRectF(cell.center().x() - w / 2, cell.top() + 1, w, w)};
  // Taking spots from a shuffled list keeps two notes off the same spot; the digits themselves may
  // repeat.
  std::vector<int> order = {0, 1, 2, 3, 4};
  rng.Shuffle(order);
  const int notes = rng.Between(1, 4);
  for (int i = 0; i < notes; ++i)
    painter.drawText(spots[order[i]], Qt::AlignCenter, QString::number(rng.Between(1, 9)));
}

// Expects a square box, since the width alone sets the spacing in both directions.
void DrawLines(QPainter& painter, const QRectF& box, const GridStyle& style, GridShape shape) {
  const int n = shape.Side();
  const double cell = box.width() / n;
  // Thin lines first, so that the block lines lie over them.
  for (const bool thick : {false, true}) {
    QPen pen(thick ? style.thickColour : style.thinColour,
             thick ? style.thickLine : style.thinLine);
    // Square caps run half a line width past the ends, which closes the corners of the frame.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    for (int i = 0; i <= n; ++i) {
      const bool verticalThick = i % shape.blockColumns == 0;
      const bool horizontalThick = i % shape.blockRows == 0;
      const double at = i * cell;
      if (verticalThick == thick)
        painter.drawLine(QPointF(box.left() + at, box.top()),
                         QPointF(box.left() + at, box.bottom()));
      if (horizontalThick == thick)
        painter.drawLine(QPointF(box.left(), box.top() + at), QPointF(box.right(), box.top() + at));
    }
  }
}

}  // namespace

// Worked out at the first call and kept. Pick chooses by position in this list, so a seed can give
// another font where other families are installed.
const std::vector<QString>& DigitFamilies() {
  static const std::vector<QString> families = [] {
    const QStringList wanted = {"DejaVu Sans",
                                "DejaVu Serif",
                                "DejaVu Sans Mono",
                                "Liberation Sans",
                                "Liberation Serif",
                                "Liberation Mono",
                                "Nimbus Sans",
                                "Nimbus Roman",
                                "Nimbus Mono PS",
                                "C059",
                                "P052",
                                "URW Bookman",
                                "URW Gothic",
                                "FreeSans",
                                "FreeSerif",
                                "FreeMono",
                                "Arimo",
                                "Tinos",
                                "Cousine",
                                "Noto Sans",
                                "Noto Serif",
                                "Noto Sans Mono",
                                "TeX Gyre Heros",
                                "TeX Gyre Termes",
                                "TeX Gyre Pagella",
                                "TeX Gyre Schola",
                                "TeX Gyre Adventor",
                                "Carlito",
                                "Caladea"};
    const QStringList installed = QFontDatabase::families();
    std::vector<QString> found;
    for (const QString& family : wanted)
      if (installed.contains(family)) found.push_back(family);
    // Pick must not get an empty list, as Below would then divide by 0.
    if (found.empty()) found.push_back(QFont().defaultFamily());
    return found;
  }();
  return families;
}

GridStyle ScreenStyle(Rng& rng) {
  GridStyle style;
  style.family = rng.Pick(DigitFamilies());
  style.bold = rng.Chance(0.4);
  style.digitShare = rng.Real(0.5, 0.8);
  // Repeated values act as weights: three lines in four are 1 pixel wide.
  style.thinLine = rng.Pick(std::vector<double>{1, 1, 1, 2});
  // Adding to the thin width keeps block lines at least 1 pixel wider; the result is 2 to 5.
  style.thickLine = style.thinLine + rng.Pick(std::vector<double>{1, 1, 2, 3});
  const bool greyLines = rng.Chance(0.4);
  style.thinColour = greyLines ? Grey(rng.Between(110, 190)) : Qt::black;
  // Grey block lines appear only with grey cell lines, and their range of 40 to 110 is never
  // lighter than the 110 to 190 of the thin ones.
  style.thickColour = greyLines && rng.Chance(0.5) ? Grey(rng.Between(40, 110)) : Qt::black;
  style.paper = rng.Chance(0.7) ? QColor(Qt::white) : rng.Pick(kPastels).lighter(104);
  // Left unset, the colour is invalid, which CellColours takes as no shade. The highlight works
  // the same way.
  if (rng.Chance(0.4)) style.givenShade = Grey(rng.Between(215, 240));
  style.givenInk = rng.Chance(0.8) ? QColor(Qt::black) : Grey(40);
  style.entryInk = rng.Pick(kEntryInks);
  style.entryShare = rng.Chance(0.5) ? rng.Real(0.1, 0.4) : 0;
  if (rng.Chance(0.3)) style.highlight = rng.Pick(kPastels);
  style.colouredCellShare = rng.Chance(0.3) ? rng.Real(0.05, 0.2) : 0;
  style.noteShare = rng.Chance(0.5) ? rng.Real(0.1, 0.5) : 0;
  return style;
}

// Paper, shade, highlight and line colours keep their GridStyle defaults, which gives black lines
// on plain white.
GridStyle PrintStyle(Rng& rng) {
  GridStyle style;
  style.family = rng.Pick(DigitFamilies());
  style.bold = rng.Chance(0.3);
  style.digitShare = rng.Real(0.55, 0.75);
  style.thinLine = rng.Real(1, 3);
  // A factor keeps the block lines thicker at any thin width: from 1.5 up to 9 pixels.
  style.thickLine = style.thinLine * rng.Real(1.5, 3);
  style.noteShare = rng.Chance(0.3) ? rng.Real(0.1, 0.3) : 0;
  style.entryInk = rng.Chance(0.5) ? QColor(20, 40, 120) : QColor(Qt::black);
  style.entryShare = rng.Chance(0.3) ? rng.Real(0.1, 0.3) : 0;
  return style;
}

void DrawStyledGrid(QPainter& painter, const QRectF& box, const std::string& puzzle,
                    const GridStyle& style, Rng& rng, GridShape shape) {
  // Paired with restore at the end, so the caller gets back its own pen, font and render hints.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int n = shape.Side();
  const double side = box.width() / n;
  // Takes its draws for all cells before the first digit or note takes one.
  const CellColours colours(puzzle, style, rng, shape);
  QFont font(style.family);
  font.setPixelSize(std::max(4, static_cast<int>(side * style.digitShare)));
  font.setBold(style.bold);
  for (int k = 0; k < n * n; ++k) {
    const QRectF cell(box.left() + (k % n) * side, box.top() + (k / n) * side, side, side);
    painter.fillRect(cell, colours.background[k]);
    if (puzzle[k] != '0') {
      const bool entered = rng.Chance(style.entryShare);
      DrawDigit(painter, cell, QChar(puzzle[k]), font, entered ? style.entryInk : style.givenInk);
    } else if (rng.Chance(style.noteShare)) {
      DrawNotes(painter, cell, style, rng);
    }
  }
  // Last, because the cell fills would cover the inner half of each line.
  DrawLines(painter, box, style, shape);
  painter.restore();
}

}  // namespace norvane::corpus
