// The puzzle file reader on arbitrary bytes, against a plain model of the two layouts: the head is
// cut at the read limit and split at LF; a CR at a line's end is dropped; the sud layout takes
// the first line whole, the row layout every second character of the first N lines; a UTF-8
// byte-order mark at the start is dropped.
//
// The first byte picks the layout (bit 0) and the grid side N (the rest); the others are the
// head of the file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "files/puzzle_file.h"
#include "fuzz_check.h"

namespace {

using norvane::PuzzleRead;

constexpr std::array<int, 7> kSides = {9, 1, 2, 3, 4, 5, 16};

struct ModelLine {
  QByteArray text;
  bool cut = false;  // no line end before the read limit
};

// The lines of the head as the model sees them.
QList<ModelLine> ModelLines(const QByteArray& head) {
  QByteArray looked = head.left(norvane::kPuzzleReadLimit);
  const bool full = looked.size() >= norvane::kPuzzleReadLimit;
  if (looked.startsWith("\xEF\xBB\xBF")) looked.remove(0, 3);  // a UTF-8 byte-order mark
  QList<ModelLine> lines;
  if (looked.isEmpty()) return lines;
  const QList<QByteArray> pieces = looked.split('\n');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const bool last = i + 1 == pieces.size();
    if (last && looked.endsWith('\n')) break;  // nothing after the final LF
    ModelLine line{pieces[i], last && full};
    if (line.text.endsWith('\r')) line.text.chop(1);
    lines.push_back(line);
  }
  return lines;
}

PuzzleRead::Status ModelStatus(const QList<ModelLine>& lines, bool sud, int side, QString& cells) {
  const int rows = sud ? 1 : side;
  const qsizetype length = sud ? side * side : 2 * side - 1;
  for (int row = 0; row < rows; ++row) {
    if (row >= lines.size()) return PuzzleRead::Status::Error;
    const ModelLine& line = lines[row];
    if (line.cut || line.text.size() != length) return PuzzleRead::Status::Illegal;
    if (sud) {
      cells = QString::fromLatin1(line.text);
    } else {
      for (int column = 0; column < side; ++column) cells += QLatin1Char(line.text[2 * column]);
    }
  }
  return PuzzleRead::Status::Ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool sud = (data[0] & 1) != 0;
  const int side = kSides[(data[0] >> 1) % kSides.size()];
  const QByteArray head(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  const PuzzleRead read = norvane::ParsePuzzleText(head, sud, side * side);
  QString cells;
  const PuzzleRead::Status expected = ModelStatus(ModelLines(head), sud, side, cells);
  FUZZ_CHECK(read.status == expected);
  if (read.status == PuzzleRead::Status::Ok) {
    FUZZ_CHECK(read.cells.size() == side * side);
    FUZZ_CHECK(read.cells == cells);
  } else {
    FUZZ_CHECK(read.cells.isEmpty());
  }
  FUZZ_CHECK(read.error.isEmpty() == (read.status != PuzzleRead::Status::Error));
  return 0;
}
