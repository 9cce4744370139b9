// Where a cell lies in a grid of block size b: GridSize n = b * b rows, columns and blocks,
// n * n cells. Cells count from 1, row by row (cell = row * n + column + 1); rows, columns,
// blocks and positions inside a unit count from 0, blocks row by row as well.
//
//   b = 3:   cell  1  2  3 | 4 ...      block 0 | 1 | 2
//                 10 11 12 | ...        ------+---+---
//                 ...                   block 3 | 4 | 5   ...
#pragma once

#include <string>

namespace norvane {

constexpr int CellAt(int row, int column, int gridSize) {
  return row * gridSize + column + 1;
}

constexpr int RowOfCell(int cell, int gridSize) {
  return (cell - 1) / gridSize;
}

constexpr int ColumnOfCell(int cell, int gridSize) {
  return (cell - 1) % gridSize;
}

constexpr int BlockOfCell(int cell, int blockSize) {
  const int n = blockSize * blockSize;
  return RowOfCell(cell, n) / blockSize * blockSize + ColumnOfCell(cell, n) / blockSize;
}

// The cell at position p (0 .. n - 1, row by row) of block.
constexpr int BlockCell(int block, int p, int blockSize) {
  return CellAt(block / blockSize * blockSize + p / blockSize,
                block % blockSize * blockSize + p % blockSize, blockSize * blockSize);
}

// The cell's name: its row as a letter ("A" for the first), its column as a number counted
// from 1, so "A1" for cell 1 and "I9" for cell 81 of a 9 x 9 grid.
inline std::string CellLabelOf(int cell, int gridSize) {
  return static_cast<char>('A' + RowOfCell(cell, gridSize)) +
         std::to_string(ColumnOfCell(cell, gridSize) + 1);
}

}  // namespace norvane
