// The statistics' arithmetic: the median time, the figures of a category and the daily streaks
// over gaps, month and year ends and leap days.
#include <gtest/gtest.h>

#include <QDate>
#include <string>
#include <vector>

#include "game/record_stats.h"

namespace norvane {
namespace {

// An empty median means there were no times to take one from, which differs from a median of 0 ms.
struct MedianCase {
  std::string name;
  std::vector<qint64> times;
  std::optional<qint64> median;
};

TEST(RecordStatsTest, MedianOfOddAndEvenCounts) {
  // For an even count the expected value is the mean of the two middle times after sorting, cut to
  // whole milliseconds: 1, 2, 3, 4 gives 2.5 and so 2, and 10000 with 20001 gives 15000.
  const std::vector<MedianCase> cases = {
      {"none", {}, std::nullopt},
      {"one", {42000}, 42000},
      {"odd count, unsorted", {300, 100, 200}, 200},
      {"even count: mean of the two middle ones", {4000, 1000, 3000, 2000}, 2500},
      {"even count, mean rounded down", {1, 2, 3, 4}, 2},
      {"two", {10000, 20001}, 15000},
      {"repeated middle", {5, 7, 7, 9}, 7},
      {"the middle pair not adjacent in the input", {90, 10, 80, 20, 70, 30}, 50},
      {"times of a year", {kRecordTimeLimit, kRecordTimeLimit - 2}, kRecordTimeLimit - 1},
  };
  for (const MedianCase& c : cases) {
    EXPECT_EQ(MedianMs(c.times), c.median) << c.name;
  }
}

// The fixed date does for all games here, since the expectations look only at outcomes, times and
// hints.
PlayedGame Game(GameOutcome outcome, qint64 ms, int hints) {
  return PlayedGame{QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC), outcome, ms, hints};
}

TEST(RecordStatsTest, SummaryTakesTheMedianOfThePlayersSolvesOnly) {
  CategoryRecord record;
  // Three solved by the player, one by the program and one abandoned make five; the sixth is still
  // open.
  record.started = 6;
  record.player = 3;
  record.program = 1;
  record.abandoned = 1;
  record.hints = 7;
  record.bestMs = 60000;  // a best from a game no longer among the last ones
  // Only two of the three player solves are listed, so the counts and the best time can't be
  // rebuilt from this list.
  record.last = {Game(GameOutcome::kPlayer, 300000, 0), Game(GameOutcome::kProgram, 1000, 5),
                 Game(GameOutcome::kAbandoned, 2000, 2), Game(GameOutcome::kPlayer, 100000, 0)};

  const CategorySummary summary = Summarise(record);
  EXPECT_EQ(summary.started, 6);
  EXPECT_EQ(summary.player, 3);
  EXPECT_EQ(summary.program, 1);
  EXPECT_EQ(summary.abandoned, 1);
  EXPECT_EQ(summary.bestMs, 60000);
  // The mean of 100000 and 300000. Had the program's 1000 and the abandoned 2000 been included,
  // the middle pair would be 2000 and 100000, giving 51000.
  EXPECT_EQ(summary.medianMs, 200000);
  // The times come in the order of the list, not sorted.
  EXPECT_EQ(PlayerTimes(record), (std::vector<qint64>{300000, 100000}));
  EXPECT_EQ(summary.hints, 7);
  // An assertion that ends the test here, because the next line dereferences the optional.
  ASSERT_TRUE(summary.hintsPerGame.has_value());
  EXPECT_DOUBLE_EQ(*summary.hintsPerGame, 7.0 / 5);  // five games ended; the open one has not
}

TEST(RecordStatsTest, SummaryOfACategoryNeverPlayed) {
  // With no games ended there is nothing to divide the hints by, so the figure is absent instead
  // of zero.
  const CategorySummary summary = Summarise(CategoryRecord{});
  EXPECT_FALSE(summary.bestMs.has_value());
  EXPECT_FALSE(summary.medianMs.has_value());
  EXPECT_FALSE(summary.hintsPerGame.has_value());
}

// Carries its own today, so results don't depend on the day the test runs. The expected pair is
// the current run, then the best one.
struct StreakCase {
  std::string name;
  std::vector<QDate> solved;
  QDate today;
  Streaks streaks;
};

TEST(RecordStatsTest, DailyStreaks) {
  const QDate today(2026, 12, 18);
  // A current run may end today or yesterday. With today the 18th, a run over the 15th and 16th
  // gives 0 now and 2 at best. 2100 has no 29 February, so 28 February and 1 March touch; 2000 has
  // one, so there they don't.
  const std::vector<StreakCase> cases = {
      {"nothing solved", {}, today, {0, 0}},
      {"today only", {today}, today, {1, 1}},
      {"a run up to today", {QDate(2026, 12, 16), QDate(2026, 12, 17), today}, today, {3, 3}},
      {"a run up to yesterday still stands",
       {QDate(2026, 12, 15), QDate(2026, 12, 16), QDate(2026, 12, 17)},
       today,
       {3, 3}},
      {"a run that ended the day before yesterday is over",
       {QDate(2026, 12, 15), QDate(2026, 12, 16)},
       today,
       {0, 2}},
      {"a gap of one day splits the run",
       {QDate(2026, 12, 14), QDate(2026, 12, 15), QDate(2026, 12, 17), today},
       today,
       {2, 2}},
      {"the best run lies in the past",
       {QDate(2026, 11, 1), QDate(2026, 11, 2), QDate(2026, 11, 3), QDate(2026, 11, 4), today},
       today,
       {1, 4}},
      {"over a month end",
       {QDate(2026, 11, 29), QDate(2026, 11, 30), QDate(2026, 12, 1)},
       QDate(2026, 12, 1),
       {3, 3}},
      {"over a year end",
       {QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 1)},
       QDate(2027, 1, 2),
       {3, 3}},
      {"over a leap day",
       {QDate(2028, 2, 28), QDate(2028, 2, 29), QDate(2028, 3, 1)},
       QDate(2028, 3, 1),
       {3, 3}},
      {"a missed leap day breaks the run",
       {QDate(2028, 2, 28), QDate(2028, 3, 1)},
       QDate(2028, 3, 1),
       {1, 1}},
      {"no leap day in a common year",
       {QDate(2027, 2, 28), QDate(2027, 3, 1)},
       QDate(2027, 3, 1),
       {2, 2}},
      {"no leap day in 2100", {QDate(2100, 2, 28), QDate(2100, 3, 1)}, QDate(2100, 3, 2), {2, 2}},
      {"a leap day in 2000", {QDate(2000, 2, 28), QDate(2000, 3, 1)}, QDate(2000, 3, 1), {1, 1}},
      {"an old date solved later joins its run",
       {QDate(2026, 12, 10), QDate(2026, 12, 11), QDate(2026, 12, 12)},
       today,
       {0, 3}},
      {"a future date does not lengthen today's run",
       {QDate(2026, 12, 17), today, QDate(2026, 12, 20)},
       today,
       {2, 2}},
  };
  for (const StreakCase& c : cases) {
    // The set puts the dates in order and drops repeats before they are counted.
    const std::set<QDate> solved(c.solved.begin(), c.solved.end());
    const Streaks got = DailyStreaks(solved, c.today);
    EXPECT_EQ(got.current, c.streaks.current) << c.name;
    EXPECT_EQ(got.best, c.streaks.best) << c.name;
  }
}

}  // namespace
}  // namespace norvane
