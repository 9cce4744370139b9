// Puzzle files: reading the first bytes of a file into the text of the cells, and writing the
// cells back as one line.
//
//   sud layout (a path containing ".sud")      row layout (any other path), N = 9
//   ------------------------------------      -----------------------------------
//   530070000600195000...  <- cellCount       5 3 0 0 7 0 0 0 0   <- row 1: N values,
//   (anything after line 1 is ignored)         6 0 0 1 9 5 0 0 0      single blanks between,
//                                              ...                    2N-1 characters
//                                              (anything after line N is ignored)
//
// Lines end at LF; a CR right before the LF, or a CR as the very last byte, is dropped. A UTF-8
// byte-order mark (EF BB BF) at the start of the file is dropped. Bytes are Latin-1: one byte is
// one character. "0" stands for an empty cell; every character of a
// cell is passed on as it is, since the window's entry check decides what a cell accepts.
#pragma once

#include <QByteArray>
#include <QString>

namespace norvane {

inline constexpr int kPuzzleReadLimit = 4096;  // bytes read at most from a puzzle file

struct PuzzleRead {
  enum class Status { Ok, Illegal, Error };
  Status status = Status::Error;
  QString cells;  // Ok: exactly cellCount characters, cell 1 first: what to write into each cell
  QString error;  // Error: the reason in plain words, for a message that also names the file
};

// --- Reading ---

// True when path contains ".sud" anywhere (exact letter case), which selects the sud layout.
bool IsSudPath(const QString& path);

// Parses the first bytes of a file (only the first kPuzzleReadLimit bytes of head are looked
// at). Precondition: cellCount = N * N with N >= 1.
//  sud layout: Ok with the first line as it is when it has exactly cellCount characters,
//   Illegal for any other length, Error when head has no line at all (an empty file).
//  row layout: Ok when each of the first N lines has 2N-1 characters; cell j of row i is
//   character 2j-1 of line i, the characters between the values are not looked at. Lines are
//   checked in order: one of another length gives Illegal, running out of lines before line N
//   gives Error.
// A line that still has no end when head reaches kPuzzleReadLimit bytes counts as too long.
PuzzleRead ParsePuzzleText(const QByteArray& head, bool sudLayout, int cellCount = 81);

// Reads at most kPuzzleReadLimit bytes of the file at path and parses them in the layout that
// IsSudPath(path) selects. A path that exists but is not a regular file (a folder, a FIFO, a
// device) is refused with Error before it is opened, so reading never blocks; a file that
// cannot be opened or read gives Error with the file system's reason.
PuzzleRead ReadPuzzleFile(const QString& path, int cellCount = 81);

// --- Writing ---

// The name a saved file gets: fileName unchanged when its last four characters are ".sud" in
// any letter case, otherwise fileName with ".sud" appended.
QString SavePathFor(const QString& fileName);

// The bytes of a puzzle file: cells (one character per cell, cell 1 first, "0" for an empty
// cell) in Latin-1 as one line, then CR LF.
QByteArray PuzzleFileText(const QString& cells);

struct SaveOutcome {
  bool ok = false;
  QString error;  // when !ok: why, in plain words
};

// Writes PuzzleFileText(cells) to path through a temporary file that replaces the old file
// (if any) only once it is complete. On any failure the old file stays as it was, no file is
// left behind, and the outcome says why.
SaveOutcome WritePuzzleFile(const QString& path, const QString& cells);

}  // namespace norvane
