#include "files/puzzle_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <optional>

namespace norvane {
namespace {

// One line of the head, without its line end. cut: the head stopped at the read limit before
// the line ended, so its real length is unknown.
struct Line {
  QByteArray text;
  bool cut = false;
};

// The line that starts at *pos, or nothing when head ends there; *pos moves past the line end.
std::optional<Line> NextLine(const QByteArray& head, qsizetype* pos) {
  if (*pos >= head.size()) return std::nullopt;
  const qsizetype lf = head.indexOf('\n', *pos);
  Line line;
  if (lf < 0) {
    line.text = head.mid(*pos);
    line.cut = head.size() >= kPuzzleReadLimit;
    *pos = head.size();
  } else {
    line.text = head.mid(*pos, lf - *pos);
    *pos = lf + 1;
  }
  if (line.text.endsWith('\r')) line.text.chop(1);
  return line;
}

bool HasLength(const Line& line, int length) {
  return !line.cut && line.text.size() == length;
}

PuzzleRead Read(QString cells) {
  return {PuzzleRead::Status::Ok, std::move(cells), {}};
}
PuzzleRead Illegal() {
  return {PuzzleRead::Status::Illegal, {}, {}};
}
PuzzleRead Failed(QString reason) {
  return {PuzzleRead::Status::Error, {}, std::move(reason)};
}

// Where the text of the head starts: after a UTF-8 byte-order mark, when it has one.
qsizetype TextStart(const QByteArray& head) {
  return head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

QString EmptyFileReason() {
  return QCoreApplication::translate("PuzzleFile", "the file is empty");
}

PuzzleRead ParseSudLayout(const QByteArray& head, int cellCount) {
  qsizetype pos = TextStart(head);
  const std::optional<Line> line = NextLine(head, &pos);
  if (!line) return Failed(EmptyFileReason());
  if (!HasLength(*line, cellCount)) return Illegal();
  return Read(QString::fromLatin1(line->text));
}

// Row i of the grid is line i: its values at the odd positions 1, 3, .., 2N-1.
PuzzleRead ParseRowLayout(const QByteArray& head, int cellCount) {
  const int side = static_cast<int>(std::lround(std::sqrt(cellCount)));
  QString cells;
  cells.reserve(cellCount);
  qsizetype pos = TextStart(head);
  for (int row = 0; row < side; ++row) {
    const std::optional<Line> line = NextLine(head, &pos);
    if (!line) {
      return Failed(row == 0
                        ? EmptyFileReason()
                        : QCoreApplication::translate(
                              "PuzzleFile", "the file ends after %1 of the %2 rows of the puzzle")
                              .arg(row)
                              .arg(side));
    }
    if (!HasLength(*line, 2 * side - 1)) return Illegal();
    for (int column = 0; column < side; ++column) {
      cells += QLatin1Char(line->text.at(2 * column));
    }
  }
  return Read(cells);
}

}  // namespace

bool IsSudPath(const QString& path) {
  return path.contains(QLatin1String(".sud"));
}

PuzzleRead ParsePuzzleText(const QByteArray& head, bool sudLayout, int cellCount) {
  const QByteArray looked = head.left(kPuzzleReadLimit);
  return sudLayout ? ParseSudLayout(looked, cellCount) : ParseRowLayout(looked, cellCount);
}

PuzzleRead ReadPuzzleFile(const QString& path, int cellCount) {
  // Opening a FIFO or a device for reading may wait for a writer forever: refuse them unopened.
  const QFileInfo info(path);
  if (info.isDir())
    return Failed(QCoreApplication::translate("PuzzleFile", "it is a folder, not a file"));
  if (info.exists() && !info.isFile())
    return Failed(QCoreApplication::translate("PuzzleFile", "it is not a regular file"));

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failed(file.errorString());
  const QByteArray head = file.read(kPuzzleReadLimit);
  if (file.error() != QFileDevice::NoError) return Failed(file.errorString());
  return ParsePuzzleText(head, IsSudPath(path), cellCount);
}

QString SavePathFor(const QString& fileName) {
  const QLatin1String extension(".sud");  // untranslated
  if (fileName.right(extension.size()).toLower() == extension) return fileName;
  return fileName + extension;
}

QByteArray PuzzleFileText(const QString& cells) {
  return cells.toLatin1() + "\r\n";
}

SaveOutcome WritePuzzleFile(const QString& path, const QString& cells) {
  // QSaveFile writes a temporary file beside the target and puts it in the target's place
  // only in commit(). commit() misses a write that fell short without an error (a full disk,
  // a file size limit), so the count is checked here and such a file is discarded.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString()};
  const QByteArray bytes = PuzzleFileText(cells);
  const qint64 written = file.write(bytes);
  if (written != bytes.size()) {
    const QString reason =
        written < 0
            ? file.errorString()
            : QCoreApplication::translate("PuzzleFile", "only %1 of its %2 bytes could be written")
                  .arg(written)
                  .arg(bytes.size());
    file.cancelWriting();
    file.commit();  // discards the temporary file
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, {}};
}

}  // namespace norvane
