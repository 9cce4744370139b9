// The rule every symbol that reaches a cell passes, as pure functions of the grid shown.
//
// A symbol is refused when another cell of its row, column or block shows it; anything that is
// not a symbol ("0", a letter, a blank) empties the cell and gives it the program's ink, ready
// for the symbols the program places; an empty text empties the cell. Whatever the verdict, the
// focus then moves on to the next cell (after the last cell: the first).
//
// The grid is a GridString of blockSize^4 cells; cells are numbered 1 .. count, row by row.
#pragma once

#include <QString>
#include <vector>

namespace norvane {

// The symbols of a grid of block size blockSize: the first blockSize^2 of "123456789ABCDEFG".
QString SymbolAlphabetFor(int blockSize);

// The cells of k's row, column and block, k itself among them: for i = 0 .. size - 1 the i-th
// cell of the row, of the column and of the block, in that order.
std::vector<int> UnitCellsOf(int k, int blockSize);

// True when cells a and b lie in one row, column or block.
bool SharesUnit(int a, int b, int blockSize);

// Cell k's name: its row as a letter, its column as a number ("A3" for cell 3, "B1" for cell 10
// of a grid of gridSize 9).
QString CellName(int k, int gridSize);

// The cell after k in reading order; after the last of cellCount cells, the first.
inline int CellAfter(int k, int cellCount) {
  return k >= cellCount ? 1 : k + 1;
}

// The symbols no other cell of k's row, column and block shows, in alphabet order. Cell k's own
// symbol stays in unless another cell of those units shows it too.
QString PossibleSymbols(const QString& grid, int k, int blockSize);

enum class EntryVerdict {
  Placed,   // the symbol stays, in the cell's ink
  Emptied,  // the text was empty: the cell is emptied, its ink unchanged
  Wiped,    // not a symbol, or "0": the cell is emptied and takes the program's ink
  Refused,  // the symbol stands elsewhere in the row, column or block: the cell is emptied
};

struct EntryCheck {
  EntryVerdict verdict = EntryVerdict::Emptied;
  QChar symbol = QLatin1Char('0');  // the cell's symbol after the entry; "0" for empty
  int nextFocus = 1;                // the cell the keyboard focus moves to
};

// What writing text (at most one character is looked at; longer text is not a symbol) into
// cell k of grid gives.
EntryCheck CheckEntry(const QString& grid, int k, const QString& text, int blockSize);

}  // namespace norvane
