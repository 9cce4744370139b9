// The game kept between runs: the puzzle on screen and its play session, as a small versioned
// text. Pure functions on bytes; the file itself is src/files' business.
//
//   NorvaneGame 2                      magic word and format version
//   symbols 5300700006...              CellCount characters: a symbol or "0"
//   inks BBBPBBBBB...                  CellCount characters: B black, P the program's ink
//   notes 0 0 1a0 0 ...                CellCount lowercase hex numbers, bit d - 1 for digit d
//   givens 5300700006...               the puzzle as given: CellCount characters, symbol or "0"
//   reset 5340700006...                the grid Reset returns to, likewise
//   level Level : 4                    the level label, the rest of the line (may be empty)
//   elapsed 754000                     milliseconds spent on the puzzle
//   clock running                      "none" (not started), "running" or "stopped" (finished)
//   hints 2                            hints taken
//   checks 1                           checks asked for
//   solver player                      "player", or "program" once Solve ran on the puzzle
//
// Every line is a key, one blank and its value, ended by LF; the file is UTF-8. The writer puts
// the keys in this order; the reader takes them in any order but each exactly once. Version 1
// (the keys symbols, inks, notes, givens, level, elapsed, hints) is read as well: its givens
// are also its reset point, and its clock runs unless the grid is solved.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "game/play_session.h"
#include "game/puzzle_state.h"

namespace norvane {

inline constexpr qsizetype kKeptGameSizeLimit = 64 * 1024;  // bytes; larger input is refused
inline constexpr int kKeptLevelLimit = 64;                  // characters of the level label
inline constexpr qint64 kKeptElapsedLimit = 366LL * 24 * 3600 * 1000;  // a year, in ms
inline constexpr int kKeptHintsLimit = 1000000;

struct KeptGame {
  PuzzleState state;
  SessionRecord session;

  bool operator==(const KeptGame& other) const = default;
};

// The text of game. For a game the reader accepts (see ReadKeptGame), reading the text gives
// the game back unchanged.
QByteArray WriteKeptGame(const KeptGame& game);

// The game in bytes for a grid of block size blockSize (1 .. 4), or nullopt when bytes are not
// a game this program could have kept:
//  - more than kKeptGameSizeLimit bytes (not looked at), not UTF-8, a first line other than
//    "NorvaneGame 1" or "NorvaneGame 2", a line without LF at its end, a key missing, repeated
//    or unknown;
//  - symbols, givens or reset of another length, or holding anything but the alphabet's symbols
//    and "0"; a symbol standing twice in one row, column or block (of any of the three);
//  - inks of another length or other than B and P; notes not exactly CellCount canonical hex
//    numbers, a note outside the alphabet, or notes in a filled cell;
//  - a level label over kKeptLevelLimit characters or holding a control character;
//  - elapsed, hints or checks not canonical decimal numbers in 0 .. their limit; a clock or
//    solver other than the words above.
// The givens need not show in their cells, nor in black: the user may overwrite a given (unless
// the givens are protected), and a version 1 file's givens may hold the program's placements.
std::optional<KeptGame> ReadKeptGame(const QByteArray& bytes, int blockSize);

}  // namespace norvane
