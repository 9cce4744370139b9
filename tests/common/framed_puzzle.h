// A puzzle laid out the way puzzle sites and forums print it: nine lines of cells framed by
// "|" and "+-------+" rules, dots for empty cells.
#pragma once

#include <QString>

namespace norvane::test {

inline QString Framed(const QString& grid) {
  const QString rule = QStringLiteral("+-------+-------+-------+\n");
  QString text = rule;
  for (int row = 0; row < 9; ++row) {
    QString line = QStringLiteral("|");
    for (int column = 0; column < 9; ++column) {
      const QChar c = grid[row * 9 + column];
      line += QLatin1Char(' ') + (c == QLatin1Char('0') ? QLatin1Char('.') : c);
      if (column % 3 == 2) line += QStringLiteral(" |");
    }
    text += line + QLatin1Char('\n');
    if (row % 3 == 2) text += rule;
  }
  return text;
}

}  // namespace norvane::test
