// Everything the user sees of a puzzle, as one value: what the undo history keeps and what
// Reset, Undo and Redo put back whole.
//
//   symbols  "530070000600195000..."   a GridString, cell 1 first, "0" for an empty cell
//   inks     B B P B ...                per cell: the colour its symbol shows in (see Ink)
//   notes    0 0 0x0108 ...            per cell: the digits noted there, bit d - 1 for digit d
//   givens   "530070000600195000..."   the puzzle as given: the cells the player was handed
//   reset    "534070000600195000..."   the grid Reset returns to: the givens, or the grid as it
//                                       stood when Solve or an accepted hint loaded it
//   level    "Level : 4"               the status strip's level label
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace norvane {

// The colour a cell's symbol shows in: black for the user's entries and the givens, the
// program's colour (the setting SudFontCol) for symbols the program placed. An empty cell keeps
// an ink too: a symbol that arrives there takes it.
enum class Ink : std::uint8_t { Black, Program };

// Who put a cell's symbol there, as the user sees it.
enum class CellKind { Empty, Given, User, Program };

struct PuzzleState {
  QString symbols;
  std::vector<Ink> inks;
  std::vector<std::uint16_t> notes;
  QString givens;
  QString reset;
  QString level;

  // An empty puzzle of cellCount cells: every cell empty and black, no notes, no givens, an
  // empty reset point, level "Level : ".
  static PuzzleState Empty(int cellCount);

  int CellCount() const { return static_cast<int>(symbols.size()); }
  bool IsEmpty(int k) const { return symbols[k - 1] == QLatin1Char('0'); }  // 1 <= k <= count
  CellKind Kind(int k) const;

  // True when both show the same: the symbols, the notes, the givens, the level, and the ink of
  // every filled cell. The ink of an empty cell and the reset point (until Reset) do not show.
  bool LooksLike(const PuzzleState& other) const;
  bool operator==(const PuzzleState& other) const = default;
};

}  // namespace norvane
