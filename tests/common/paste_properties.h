// What the paste parser keeps for every text, checked by its fuzz target and by the test over
// generated texts:
//  - an accepted text gives 81 cells of "0" .. "9" and no problem; a refused one no cells and a
//    problem; text over the length limit is refused as too long;
//  - the cells of an accepted text read back the same, as one line and framed;
//  - blanks and frame characters put in anywhere, LF turned into CR LF, or a byte-order mark put
//    in front give the same result, as long as the text stays within the limit.
#pragma once

#include <QString>
#include <cstdint>
#include <random>

#include "files/puzzle_text.h"
#include "framed_puzzle.h"

namespace norvane::test {

namespace paste_detail {

inline bool SameResult(const PastedPuzzle& a, const PastedPuzzle& b) {
  return a.ok == b.ok && a.cells == b.cells && a.problem == b.problem;
}

inline bool IsGrid(const QString& cells) {
  if (cells.size() != 81) return false;
  for (const QChar c : cells)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// text with up to eight blanks and frame characters put in at places drawn from random: never
// between the two halves of a surrogate pair, nor before a byte-order mark at the start.
inline QString WithIgnoredCharacters(QString text, std::minstd_rand& random) {
  static const QString kIgnored = QStringLiteral(" \t|-+") + QChar(0x00A0);
  const qsizetype first = text.startsWith(QChar(QChar::ByteOrderMark)) ? 1 : 0;
  const int count = 1 + static_cast<int>(random() % 8);
  for (int n = 0; n < count; ++n) {
    qsizetype at = first + static_cast<qsizetype>(random() % (text.size() - first + 1));
    if (at < text.size() && text[at].isLowSurrogate()) ++at;
    text.insert(at, kIgnored[random() % kIgnored.size()]);
  }
  return text;
}

// Compares the result for other with the one for text when other is within the limit; the
// property's name when they differ, otherwise empty.
inline QString SameAs(const PastedPuzzle& read, const QString& other, const char* property) {
  if (other.size() > kPastedTextLimit) return {};
  const PastedPuzzle again = ReadPastedPuzzle(other);
  if (SameResult(read, again)) return {};
  return QStringLiteral("%1: ok %2 -> %3, cells \"%4\" -> \"%5\", problem \"%6\" -> \"%7\"")
      .arg(QLatin1String(property))
      .arg(read.ok)
      .arg(again.ok)
      .arg(read.cells, again.cells, read.problem, again.problem);
}

}  // namespace paste_detail

// The first property that ReadPastedPuzzle breaks on text, in words; empty when it keeps them
// all. seed draws the places where blanks and frame characters are put in.
inline QString BrokenPasteProperty(const QString& text, std::uint32_t seed) {
  using namespace paste_detail;
  const PastedPuzzle read = ReadPastedPuzzle(text);
  if (read.ok && (!IsGrid(read.cells) || !read.problem.isEmpty()))
    return QStringLiteral("accepted, but cells \"%1\", problem \"%2\"")
        .arg(read.cells, read.problem);
  if (!read.ok && (!read.cells.isEmpty() || read.problem.isEmpty()))
    return QStringLiteral("refused, but cells \"%1\", no problem").arg(read.cells);
  if (text.size() > kPastedTextLimit) {
    if (read.ok || !read.problem.startsWith(QLatin1String("It is too long")))
      return QStringLiteral("%1 characters, not refused as too long").arg(text.size());
    return {};
  }
  if (read.ok) {
    if (QString broken = SameAs(read, read.cells, "the cells as one line"); !broken.isEmpty())
      return broken;
    if (QString broken = SameAs(read, Framed(read.cells), "the cells framed"); !broken.isEmpty())
      return broken;
  }
  std::minstd_rand random(seed);
  if (QString broken = SameAs(read, WithIgnoredCharacters(text, random), "blanks and frame put in");
      !broken.isEmpty())
    return broken;
  if (QString broken = SameAs(read, QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")),
                              "CR LF for LF");
      !broken.isEmpty())
    return broken;
  if (!text.startsWith(QChar(QChar::ByteOrderMark)))
    return SameAs(read, QChar(QChar::ByteOrderMark) + text, "a byte-order mark in front");
  return {};
}

}  // namespace norvane::test
