/*
 * Turns a category's record into display figures, and a set of solved dates into streaks.
 * Summarise copies the counters and passes PlayerTimes to MedianMs, so the median rests on the
 * listed games alone.
 */
#include "game/record_stats.h"

#include <algorithm>

namespace norvane {

namespace {

// The length of the run of consecutive dates in solved that ends on last (0 if last is not in).
int RunEndingOn(const std::set<QDate>& solved, QDate last) {
  int length = 0;
  while (solved.count(last) != 0) {
    ++length;
    last = last.addDays(-1);
  }
  return length;
}

}  // namespace

std::optional<qint64> MedianMs(std::vector<qint64> times) {
  if (times.empty()) return std::nullopt;
  const std::size_t middle = times.size() / 2;
  // Nothing before middle is now larger than upper, so for an even count the largest of that front
  // part is the lower middle time.
  std::nth_element(times.begin(), times.begin() + middle, times.end());
  const qint64 upper = times[middle];
  if (times.size() % 2 == 1) return upper;
  const qint64 lower = *std::max_element(times.begin(), times.begin() + middle);
  // Halving the difference avoids overflowing a sum: 10 and 13 give 11.
  return lower + (upper - lower) / 2;
}

std::vector<qint64> PlayerTimes(const CategoryRecord& record) {
  std::vector<qint64> times;
  for (const PlayedGame& game : record.last) {
    if (game.outcome == GameOutcome::kPlayer) times.push_back(game.elapsedMs);
  }
  return times;
}

Streaks DailyStreaks(const std::set<QDate>& solved, const QDate& today) {
  Streaks streaks;
  int run = 0;
  QDate previous;
  for (const QDate& date : solved) {
    // The set is in ascending order without duplicates, so a gap restarts the run at 1.
    run = previous.isValid() && previous.addDays(1) == date ? run + 1 : 1;
    streaks.best = std::max(streaks.best, run);
    previous = date;
  }
  // A puzzle not yet solved today leaves yesterday's run standing.
  streaks.current = solved.count(today) != 0 ? RunEndingOn(solved, today)
                                             : RunEndingOn(solved, today.addDays(-1));
  return streaks;
}

CategorySummary Summarise(const CategoryRecord& record) {
  CategorySummary summary;
  summary.started = record.started;
  summary.player = record.player;
  summary.program = record.program;
  summary.abandoned = record.abandoned;
  summary.bestMs = record.bestMs;
  summary.medianMs = MedianMs(PlayerTimes(record));
  summary.hints = record.hints;
  // The open game is left out, as its hints are not final.
  const int ended = record.player + record.program + record.abandoned;
  if (ended > 0) summary.hintsPerGame = static_cast<double>(record.hints) / ended;
  return summary;
}

}  // namespace norvane
