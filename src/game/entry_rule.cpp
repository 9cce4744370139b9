/*
 * Decides what a text typed into a cell leads to, using plain functions over the grid string.
 * CheckEntry takes the alphabet to tell symbols from other text, then PossibleSymbols, which looks
 * through the cells from UnitCellsOf for symbols already in use. Cells count from 1, so cell k is
 * character k - 1 of the string.
 */
#include "game/entry_rule.h"

#include "engine/cell_geometry.h"
#include "engine/symbols.h"

namespace norvane {

QString CellName(int k, int gridSize) {
  return QString::fromStdString(CellLabelOf(k, gridSize));
}

QString SymbolAlphabetFor(int blockSize) {
  const std::string_view symbols = kAllSymbols.substr(0, blockSize * blockSize);
  return QString::fromLatin1(symbols.data(), static_cast<qsizetype>(symbols.size()));
}

std::vector<int> UnitCellsOf(int k, int blockSize) {
  const int n = blockSize * blockSize;
  const int row = RowOfCell(k, n);
  const int column = ColumnOfCell(k, n);
  const int block = BlockOfCell(k, blockSize);
  std::vector<int> cells;
  // k comes three times and its block neighbours in the same row or column twice: with block size
  // 3 the list has 27 entries for 21 different cells.
  cells.reserve(static_cast<std::size_t>(3 * n));
  for (int i = 0; i < n; ++i) {
    cells.push_back(CellAt(row, i, n));
    cells.push_back(CellAt(i, column, n));
    cells.push_back(BlockCell(block, i, blockSize));
  }
  return cells;
}

bool SharesUnit(int a, int b, int blockSize) {
  const int n = blockSize * blockSize;
  return RowOfCell(a, n) == RowOfCell(b, n) || ColumnOfCell(a, n) == ColumnOfCell(b, n) ||
         BlockOfCell(a, blockSize) == BlockOfCell(b, blockSize);
}

QString PossibleSymbols(const QString& grid, int k, int blockSize) {
  const std::vector<int> units = UnitCellsOf(k, blockSize);
  auto shownElsewhere = [&](QChar symbol) {
    for (const int other : units) {
      // Leaving k out lets a symbol be written again over itself and still be Placed.
      if (other != k && grid[other - 1] == symbol) return true;
    }
    return false;
  };
  QString possible;
  for (const QChar symbol : SymbolAlphabetFor(blockSize)) {
    if (!shownElsewhere(symbol)) possible += symbol;
  }
  return possible;
}

EntryCheck CheckEntry(const QString& grid, int k, const QString& text, int blockSize) {
  const int count = static_cast<int>(grid.size());
  EntryCheck check;
  check.nextFocus = CellAfter(k, count);
  if (text.isEmpty()) return check;
  if (text.size() != 1 || !SymbolAlphabetFor(blockSize).contains(text[0])) {
    check.verdict = EntryVerdict::Wiped;
    return check;
  }
  if (!PossibleSymbols(grid, k, blockSize).contains(text[0])) {
    check.verdict = EntryVerdict::Refused;
    return check;
  }
  check.verdict = EntryVerdict::Placed;
  check.symbol = text[0];
  return check;
}

}  // namespace norvane
