#include "paper/paper_grid.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "graphics/grid_box.h"

namespace norvane {
namespace {

// The window's grid box, in its pixels (graphics/grid_box.h).
constexpr double kFirstCell = kGridBoxFirstCell;
constexpr double kCell = kGridBoxCell;
constexpr double kStep = kGridBoxCell - 1;  // from one cell to the next: they share a border line
constexpr double kBlockGap = kGridBoxBlockGap;
constexpr double kLastMargin = 8;  // from the last cell to the box's far edge
constexpr double kFontUnits = kGridBoxSymbolPixels;
constexpr double kLine = 1;  // a cell's border

int RootOf(qsizetype count) {
  return static_cast<int>(std::lround(std::sqrt(static_cast<double>(count))));
}

// Where cell index i (0-based, along a row or a column) starts.
double CellStart(int i, int blockSize) {
  return kFirstCell + i * kStep + (i / blockSize) * kBlockGap;
}

QFont SymbolFont(double unit) {
  QFont font = ArialTypeface();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontUnits * unit))));
  return font;
}

}  // namespace

PaperGrid PaperGrid::Plain(const QString& symbols) {
  PaperGrid grid;
  grid.symbols = symbols;
  grid.inks = QList<QColor>(symbols.size(), QColor(Qt::black));
  return grid;
}

double BoxUnits(int gridSize) {
  const int block = RootOf(gridSize);
  return CellStart(gridSize - 1, block) + kCell + kLastMargin;
}

void DrawGrid(QPainter& painter, const QRectF& box, const PaperGrid& grid, double minimumLine) {
  const int n = RootOf(grid.symbols.size());
  const int block = RootOf(n);
  if (n == 0) return;
  const double unit = box.width() / BoxUnits(n);
  const QRectF square(box.topLeft(), QSizeF(box.width(), box.width()));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(square, Qt::white);

  const QPen line(Qt::black, std::max(kLine * unit, minimumLine));
  painter.setFont(SymbolFont(unit));
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const QRectF cell(square.left() + CellStart(column, block) * unit,
                        square.top() + CellStart(row, block) * unit, kCell * unit, kCell * unit);
      // White as the paper; it also covers the part of the neighbour's border line that the two
      // cells share, which keeps the line as thin as the window's.
      painter.fillRect(cell, Qt::white);
      painter.setPen(line);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(cell);
      const int k = row * n + column;
      const QChar symbol = grid.symbols[k];
      if (symbol == QLatin1Char('0')) continue;
      painter.setPen(k < grid.inks.size() ? grid.inks[k] : QColor(Qt::black));
      painter.drawText(cell, Qt::AlignCenter, QString(symbol));
    }
  }
  painter.setPen(QPen(Qt::black, minimumLine));
  painter.drawRect(square);
  painter.restore();
}

}  // namespace norvane
