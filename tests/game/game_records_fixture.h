// Puzzles, sessions and a record on a clock the test moves, for the record's tests.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "game/game_records.h"

namespace norvane::test {

const QString kPuzzleA = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
const QString kPuzzleB = QStringLiteral(
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000");
const QString kPuzzleC = QStringLiteral(
    "100000000000000000000000000000000000000000000000000000000000000000000000000000009");

// A puzzle of its own for each n >= 1 (a game closed in this run is remembered by its puzzle).
inline QString Puzzle(int n) {
  return QStringLiteral("%1").arg(n, 81, 10, QLatin1Char('0'));
}

inline SessionRecord Session(qint64 ms, int hints = 0, int checks = 0) {
  SessionRecord session;
  session.elapsedMs = ms;
  session.started = true;
  session.hints = hints;
  session.checks = checks;
  return session;
}

// The puzzle as handed over, nothing done on it.
inline PuzzleState Untouched(const QString& puzzle) {
  PuzzleState state = PuzzleState::Empty(static_cast<int>(puzzle.size()));
  state.symbols = state.givens = state.reset = puzzle;
  return state;
}

// The puzzle with one entry of the player's.
inline PuzzleState Played(const QString& puzzle) {
  PuzzleState state = Untouched(puzzle);
  state.symbols[state.symbols.indexOf(QLatin1Char('0'))] = QLatin1Char('4');
  return state;
}

class GameRecordsTest : public ::testing::Test {
 protected:
  GameRecordsTest() : records([this] { return now; }) {}

  const CategoryRecord& Of(RecordCategory c) const { return records.Data().Of(c); }
  void Later(int seconds) { now = now.addSecs(seconds); }

  QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(8, 30, 15), Qt::UTC);
  GameRecords records;
};

}  // namespace norvane::test
