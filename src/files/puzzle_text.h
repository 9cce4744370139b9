// A puzzle in the text forms people exchange, as found on the clipboard: the cells row by row,
// a digit 1 .. 9 for a given and "0" or "." for an empty cell.
//
//   one line of 81         nine lines of nine      nine lines, blanks between, framed
//   ----------------       ------------------      -----------------------------------
//   53..7....6..195...     53..7....               5 3 0 | 0 7 0 | 0 0 0
//                          6..195...               6 0 0 | 1 9 5 | 0 0 0
//                          ...                     ------+-------+------
//                                                  ...
//
// Blanks (any white space) and the frame characters "|", "-" and "+" are ignored wherever they
// stand; a line that holds nothing else (a frame line, an empty line, the final line end) does
// not count. Lines end at LF, CR LF or CR. A byte-order mark (U+FEFF) at the very start is
// dropped. When the first line that holds cells holds 81 of them, it is the puzzle and the rest
// of the text is not looked at, as a puzzle file's further lines are not.
#pragma once

#include <QString>

namespace norvane {

// The longest text looked at. The widest layout people print, every cell boxed ("| 5 ") and a
// rule under every row, is 19 lines of 37 characters and a CR LF: 741 characters. Ten times
// that leaves room for any blanks; longer text is refused unread, so that a huge clipboard costs
// no time and no memory.
inline constexpr qsizetype kPastedTextLimit = 8192;

struct PastedPuzzle {
  bool ok = false;
  QString cells;    // ok: a GridString, 81 characters of "0" .. "9", cell 1 first
  QString problem;  // !ok: what is wrong with the text, one plain sentence
};

// Reads a puzzle from text. ok when the cells, frame and blanks taken away, form a first line of
// 81 or nine lines of nine; text longer than kPastedTextLimit characters, any character other
// than a digit, ".", a blank or a frame character where cells are read, and any other shape make
// it fail.
PastedPuzzle ReadPastedPuzzle(const QString& text);

}  // namespace norvane
