#include "files/puzzle_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace norvane {
namespace {

constexpr int kGridSize = 9;
constexpr int kCellCount = kGridSize * kGridSize;

bool IsIgnored(QChar c) {
  return c.isSpace() || c == QLatin1Char('|') || c == QLatin1Char('-') || c == QLatin1Char('+');
}

bool IsCellSymbol(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// The character that starts at position i of line as a message names it: itself in quotes, or
// its code when it does not print. A surrogate pair counts as one character.
QString NamedCharacter(const QString& line, qsizetype i) {
  char32_t code = line[i].unicode();
  if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
    code = QChar::surrogateToUcs4(line[i], line[i + 1]);
  if (QChar::isPrint(code)) return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&code, 1));
  return QCoreApplication::translate("PuzzleText", "the character U+%1")
      .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

PastedPuzzle Failure(const QString& problem) {
  return {false, QString(), problem};
}

// The text without a byte-order mark at its start.
QString WithoutByteOrderMark(const QString& text) {
  return text.startsWith(QChar(QChar::ByteOrderMark)) ? text.mid(1) : text;
}

// The cells of each line that holds any, in order, with "." turned into "0"; a first line of a
// whole grid ends the reading. A character that is neither a cell nor ignored stops the reading:
// bad then names it, and the result is empty.
QStringList CellLines(const QString& text, QString& bad) {
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines;
  for (const QString& line : normalised.split(QLatin1Char('\n'))) {
    QString cells;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar c = line[i];
      if (IsIgnored(c)) continue;
      if (!IsCellSymbol(c)) {
        bad = NamedCharacter(line, i);
        return {};
      }
      cells += c == QLatin1Char('.') ? QLatin1Char('0') : c;
    }
    if (cells.isEmpty()) continue;
    lines << cells;
    if (lines.size() == 1 && cells.size() == kCellCount) break;
  }
  return lines;
}

}  // namespace

PastedPuzzle ReadPastedPuzzle(const QString& text) {
  if (text.size() > kPastedTextLimit) {
    return Failure(QCoreApplication::translate(
                       "PuzzleText", "It is too long to be a puzzle: %1 characters, more than %2.")
                       .arg(text.size())
                       .arg(kPastedTextLimit));
  }
  QString bad;
  const QStringList lines = CellLines(WithoutByteOrderMark(text), bad);
  if (!bad.isEmpty())
    return Failure(QCoreApplication::translate("PuzzleText",
                                               "It holds %1, which is neither a digit nor a dot.")
                       .arg(bad));
  if (lines.isEmpty())
    return Failure(QCoreApplication::translate("PuzzleText", "It holds no cells."));
  if (lines.size() == 1) {
    if (lines[0].size() == kCellCount) return {true, lines[0], QString()};
    return Failure(QCoreApplication::translate("PuzzleText", "Its one line holds %1 cells, not %2.")
                       .arg(lines[0].size())
                       .arg(kCellCount));
  }
  if (lines.size() != kGridSize) {
    return Failure(
        QCoreApplication::translate("PuzzleText", "It holds %1 lines of cells, not 1 or %2.")
            .arg(lines.size())
            .arg(kGridSize));
  }
  for (int row = 0; row < kGridSize; ++row) {
    if (lines[row].size() != kGridSize) {
      return Failure(QStringLiteral("Row %1 holds %2 cells, not %3.")
                         .arg(row + 1)
                         .arg(lines[row].size())
                         .arg(kGridSize));
    }
  }
  return {true, lines.join(QString()), QString()};
}

}  // namespace norvane
