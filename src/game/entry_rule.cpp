#include "game/entry_rule.h"

namespace norvane {

QString CellName(int k, int gridSize) {
  return QChar(u'A' + (k - 1) / gridSize) + QString::number((k - 1) % gridSize + 1);
}

QString SymbolAlphabetFor(int blockSize) {
  return QStringLiteral("123456789ABCDEFG").left(blockSize * blockSize);
}

std::vector<int> UnitCellsOf(int k, int blockSize) {
  const int n = blockSize * blockSize;
  const int row = (k - 1) / n;
  const int column = (k - 1) % n;
  const int top = row / blockSize * blockSize;
  const int left = column / blockSize * blockSize;
  std::vector<int> cells;
  cells.reserve(static_cast<std::size_t>(3 * n));
  for (int i = 0; i < n; ++i) {
    cells.push_back(row * n + i + 1);
    cells.push_back(i * n + column + 1);
    cells.push_back((top + i / blockSize) * n + left + i % blockSize + 1);
  }
  return cells;
}

bool SharesUnit(int a, int b, int blockSize) {
  const int n = blockSize * blockSize;
  const int rowA = (a - 1) / n, columnA = (a - 1) % n;
  const int rowB = (b - 1) / n, columnB = (b - 1) % n;
  return rowA == rowB || columnA == columnB ||
         (rowA / blockSize == rowB / blockSize && columnA / blockSize == columnB / blockSize);
}

QString PossibleSymbols(const QString& grid, int k, int blockSize) {
  const std::vector<int> units = UnitCellsOf(k, blockSize);
  auto shownElsewhere = [&](QChar symbol) {
    for (const int other : units) {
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
