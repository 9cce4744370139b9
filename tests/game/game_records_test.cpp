// The record of games as the window feeds it: a puzzle begins, the grid is finished, a puzzle is
// replaced unfinished; today's puzzle and its dates, the last games and the best time.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "game/game_records_fixture.h"

namespace norvane {
namespace {

using namespace norvane::test;

TEST_F(GameRecordsTest, AGameSolvedByThePlayer) {
  EXPECT_TRUE(records.GameStarted(RecordCategory::kLevel4, kPuzzleA));
  ASSERT_TRUE(records.Open().has_value());
  EXPECT_EQ(records.Open()->started, now);
  EXPECT_EQ(Of(RecordCategory::kLevel4).started, 1);
  // The clock gives the date of the game's end. The time played comes from the session, as the
  // tests show that count a time without moving the clock.
  Later(312);

  EXPECT_TRUE(records.GameFinished(Finish::Player, Session(312000, 2), kPuzzleA));
  // A reference into the record, taken after the finish.
  const CategoryRecord& level4 = Of(RecordCategory::kLevel4);
  EXPECT_EQ(level4.player, 1);
  EXPECT_EQ(level4.program, 0);
  EXPECT_EQ(level4.hints, 2);
  EXPECT_EQ(level4.bestMs, 312000);
  ASSERT_EQ(level4.last.size(), 1u);
  EXPECT_EQ(level4.last.back(), (PlayedGame{now, GameOutcome::kPlayer, 312000, 2}));
  EXPECT_FALSE(records.Open().has_value());
  // The game must have touched its own category only, so each of the others still equals an empty
  // one.
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    if (i != CategoryIndex(RecordCategory::kLevel4)) {
      EXPECT_EQ(records.Data().categories[i], CategoryRecord{}) << i;
    }
  }
}

TEST_F(GameRecordsTest, AGameSolvedByTheProgramHasNoTime) {
  records.GameStarted(RecordCategory::kLevel2, kPuzzleA);
  EXPECT_TRUE(records.GameFinished(Finish::Program, Session(5000, 1), kPuzzleA));
  const CategoryRecord& level2 = Of(RecordCategory::kLevel2);
  EXPECT_EQ(level2.program, 1);
  EXPECT_EQ(level2.player, 0);
  // The session's 5000 ms are not taken as a best time, while its hint is counted like any other.
  EXPECT_FALSE(level2.bestMs.has_value());
  EXPECT_EQ(level2.hints, 1);
  EXPECT_EQ(level2.last.back().outcome, GameOutcome::kProgram);
}

TEST_F(GameRecordsTest, AFinishThatCountsNothing) {
  EXPECT_FALSE(records.GameFinished(Finish::Player, Session(1000), kPuzzleA));  // no game open
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  // A copy, not a reference, or the comparison below would hold the record against itself.
  const RecordsData before = records.Data();
  // A finish of kind None leaves the game open, which is why the player's finish after it still
  // counts.
  EXPECT_FALSE(records.GameFinished(Finish::None, Session(1000), kPuzzleA));
  EXPECT_EQ(records.Data(), before);
  EXPECT_TRUE(records.GameFinished(Finish::Player, Session(1000), kPuzzleA));
  EXPECT_FALSE(
      records.GameFinished(Finish::Player, Session(1000), kPuzzleA));  // finished once only
  EXPECT_EQ(Of(RecordCategory::kLevel1).player, 1);
}

// The window finishes or replaces a puzzle the record did not see begin: the open game is not
// credited with the finish, and is abandoned without the other puzzle's time when replaced.
TEST_F(GameRecordsTest, AnotherPuzzleThanTheOpenOne) {
  records.GameStarted(RecordCategory::kLevel2, kPuzzleA);
  // The puzzle handed over is compared with the open game's. As they differ, nothing is credited
  // and the game stays open.
  EXPECT_FALSE(records.GameFinished(Finish::Player, Session(1000), kPuzzleB));
  EXPECT_EQ(Of(RecordCategory::kLevel2).player, 0);
  ASSERT_TRUE(records.Open().has_value());

  // The 90 seconds and 3 hints belong to puzzle B, so the game on puzzle A is closed with 0 for
  // both.
  EXPECT_TRUE(records.GameAbandoned(Session(90000, 3), Played(kPuzzleB)));
  const CategoryRecord& level2 = Of(RecordCategory::kLevel2);
  EXPECT_EQ(level2.abandoned, 1);
  EXPECT_EQ(level2.hints, 0);
  EXPECT_EQ(level2.last.back(), (PlayedGame{now, GameOutcome::kAbandoned, 0, 0}));
  EXPECT_FALSE(records.Open().has_value());
}

TEST_F(GameRecordsTest, TheBestTimeIsTheLeastEver) {
  // The least time is neither first nor last, and 200001 misses it by a single millisecond.
  const qint64 times[] = {500000, 200000, 350000, 200001};
  for (const qint64 ms : times) {
    // The time doubles as the puzzle's number, which gives each round a puzzle of its own. A
    // puzzle closed earlier in the run could be reopened instead of starting a new game.
    records.GameStarted(RecordCategory::kLevel3, Puzzle(static_cast<int>(ms)));
    records.GameFinished(Finish::Player, Session(ms), Puzzle(static_cast<int>(ms)));
  }
  records.GameStarted(RecordCategory::kLevel3, kPuzzleB);
  records.GameFinished(Finish::Program, Session(1000), kPuzzleB);  // faster, but not the player's
  EXPECT_EQ(Of(RecordCategory::kLevel3).bestMs, 200000);
  EXPECT_EQ(Of(RecordCategory::kLevel3).player, 4);
}

TEST_F(GameRecordsTest, TheLastGamesAreCappedButTheTotalsAndTheBestAreNot) {
  records.GameStarted(RecordCategory::kLevel5, kPuzzleA);
  records.GameFinished(Finish::Player, Session(1000), kPuzzleA);  // the best, soon pushed out
  // With the game before the loop this makes kLastGamesKept + 6 games, so six drop out of the
  // list: that first one and the rounds 0 to 4. The oldest game kept is round 5, with 100005 ms.
  for (int i = 0; i < kLastGamesKept + 5; ++i) {
    records.GameStarted(RecordCategory::kLevel5, Puzzle(i + 1));
    records.GameFinished(Finish::Player, Session(100000 + i), Puzzle(i + 1));
  }
  const CategoryRecord& level5 = Of(RecordCategory::kLevel5);
  ASSERT_EQ(level5.last.size(), static_cast<std::size_t>(kLastGamesKept));
  EXPECT_EQ(level5.last.front().elapsedMs, 100000 + 5);
  EXPECT_EQ(level5.last.back().elapsedMs, 100000 + kLastGamesKept + 4);
  EXPECT_EQ(level5.player, kLastGamesKept + 6);
  EXPECT_EQ(level5.started, kLastGamesKept + 6);
  // The game with this time has left the list, so the best time can't be worked out from the games
  // kept.
  EXPECT_EQ(level5.bestMs, 1000);
}

TEST_F(GameRecordsTest, TimesAndHintsBeyondTheLimitsCountAsTheLimits) {
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  // Both values are one above their limits. They are cut down to them, and the game is still
  // counted.
  records.GameFinished(Finish::Player, Session(kRecordTimeLimit + 1, kRecordHintsLimit + 1),
                       kPuzzleA);
  EXPECT_EQ(Of(RecordCategory::kLevel1).last.back().elapsedMs, kRecordTimeLimit);
  EXPECT_EQ(Of(RecordCategory::kLevel1).last.back().hints, kRecordHintsLimit);
  EXPECT_EQ(Of(RecordCategory::kLevel1).hints, kRecordHintsLimit);
}

struct AbandonCase {
  std::string name;
  SessionRecord session;
  PuzzleState state;
  bool counted;  // abandoned; otherwise dropped as never played
};

TEST_F(GameRecordsTest, AReplacedGameCountsAsAbandonedOnlyWhenPlayed) {
  PuzzleState noted = Untouched(kPuzzleA);
  // A note in an empty cell counts as play even though no symbol was entered.
  noted.notes[2] = 0x10;
  PuzzleState givenOverwritten = Untouched(kPuzzleA);
  // The number of filled cells stays the same, so the change shows only when the symbols are
  // compared with the givens.
  givenOverwritten.symbols[0] = QLatin1Char('1');
  // Every case has the same 90 seconds, and the first shows that time alone doesn't make a game
  // played.
  const std::vector<AbandonCase> cases = {
      {"nothing done", Session(90000), Untouched(kPuzzleA), false},
      {"an entry", Session(90000), Played(kPuzzleA), true},
      {"a note", Session(90000), noted, true},
      {"a given overwritten", Session(90000), givenOverwritten, true},
      {"a hint", Session(90000, 1), Untouched(kPuzzleA), true},
      {"a check", Session(90000, 0, 1), Untouched(kPuzzleA), true},
  };
  for (const AbandonCase& c : cases) {
    // A record of its own for each case, as all of them start the same puzzle and the totals have
    // to begin at zero.
    GameRecords fresh([this] { return now; });
    fresh.GameStarted(RecordCategory::kLevel6, kPuzzleA);
    // True even for the game that is dropped, because the record changes then too: the open game
    // goes away and its start is taken back.
    EXPECT_TRUE(fresh.GameAbandoned(c.session, c.state)) << c.name;
    const CategoryRecord& level6 = fresh.Data().Of(RecordCategory::kLevel6);
    // GameStarted had already counted 1. For an unplayed game it goes back to 0, so the totals
    // look as if it had not begun.
    EXPECT_EQ(level6.started, c.counted ? 1 : 0) << c.name;
    EXPECT_EQ(level6.abandoned, c.counted ? 1 : 0) << c.name;
    EXPECT_EQ(level6.hints, c.session.hints) << c.name;
    EXPECT_EQ(level6.last.size(), c.counted ? 1u : 0u) << c.name;
    EXPECT_FALSE(fresh.Open().has_value()) << c.name;
  }
  EXPECT_FALSE(records.GameAbandoned(Session(1), Played(kPuzzleA)));  // no game open
}

TEST_F(GameRecordsTest, StartingAnotherPuzzleAbandonsTheOpenOne) {
  records.GameStarted(RecordCategory::kLevel2, kPuzzleA);
  Later(60);
  // The new start brings no session or grid of the old game, so that one is abandoned with 0 ms
  // and 0 hints, dated by the clock at this moment.
  EXPECT_TRUE(records.GameStarted(RecordCategory::kLevel3, kPuzzleB));
  EXPECT_EQ(Of(RecordCategory::kLevel2).abandoned, 1);
  EXPECT_EQ(Of(RecordCategory::kLevel2).last.back(),
            (PlayedGame{now, GameOutcome::kAbandoned, 0, 0}));
  EXPECT_EQ(records.Open()->category, RecordCategory::kLevel3);
}

TEST_F(GameRecordsTest, TodaysPuzzleSolvedByThePlayerMarksItsDate) {
  const QDate monday(2026, 12, 14);
  records.GameStarted(RecordCategory::kDaily, kPuzzleA, monday);
  Later(86400 * 3);  // finished three days later: the puzzle's date counts
  records.GameFinished(Finish::Player, Session(400000), kPuzzleA);
  // Neither a puzzle solved by the program nor an abandoned one marks its date, so of three games
  // started only the first leaves a day.
  records.GameStarted(RecordCategory::kDaily, kPuzzleB, QDate(2026, 12, 15));
  records.GameFinished(Finish::Program, Session(400000), kPuzzleB);
  records.GameStarted(RecordCategory::kDaily, kPuzzleC, QDate(2026, 12, 16));
  records.GameAbandoned(Session(1000), Played(kPuzzleC));
  EXPECT_EQ(records.Data().dailySolved, std::set<QDate>{monday});
  EXPECT_EQ(Of(RecordCategory::kDaily).started, 3);
  EXPECT_EQ(Of(RecordCategory::kDaily).player, 1);
}

TEST_F(GameRecordsTest, OnlyTodaysPuzzleKeepsADate) {
  // The date is handed in with a level's puzzle and dropped at the start, so solving the puzzle
  // marks no day either.
  records.GameStarted(RecordCategory::kLevel7, kPuzzleA, QDate(2026, 12, 20));
  EXPECT_FALSE(records.Open()->dailyDate.isValid());
  records.GameFinished(Finish::Player, Session(1000), kPuzzleA);
  EXPECT_TRUE(records.Data().dailySolved.empty());
}

TEST_F(GameRecordsTest, TheEarliestDailyDateGoesPastTheLimit) {
  const QDate first(1990, 1, 1);
  // The loop includes the limit and so solves one day more than is kept. Days 0 to
  // kRecordDaysLimit are handed in, and day 0 is the one that goes.
  for (int i = 0; i <= kRecordDaysLimit; ++i) {
    records.GameStarted(RecordCategory::kDaily, Puzzle(i + 1), first.addDays(i));
    records.GameFinished(Finish::Player, Session(1000), Puzzle(i + 1));
  }
  const std::set<QDate>& days = records.Data().dailySolved;
  EXPECT_EQ(days.size(), static_cast<std::size_t>(kRecordDaysLimit));
  // The set is sorted by date, so its two ends are the earliest and the latest day kept.
  EXPECT_EQ(*days.begin(), first.addDays(1));
  EXPECT_EQ(*days.rbegin(), first.addDays(kRecordDaysLimit));
}

TEST_F(GameRecordsTest, ResetKeepsTheOpenGameAsStarted) {
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  records.GameFinished(Finish::Player, Session(1000), kPuzzleA);
  records.GameStarted(RecordCategory::kDaily, kPuzzleB, QDate(2026, 12, 18));
  records.GameFinished(Finish::Player, Session(1000), kPuzzleB);
  records.GameStarted(RecordCategory::kLevel3, kPuzzleC);
  // Copied before the reset, so that the expected value doesn't depend on what the reset does to
  // the record.
  const OpenGame open = *records.Open();

  records.Reset();
  RecordsData expected;
  expected.open = open;
  // The open game still counts as started, or its later finish would give a category more games
  // ended than begun.
  expected.Of(RecordCategory::kLevel3).started = 1;
  EXPECT_EQ(records.Data(), expected);

  // Puzzle A was finished before the reset. Starting it now has to count as a new game, and it
  // closes the open one on puzzle C as abandoned.
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);  // no longer one to reopen
  EXPECT_EQ(Of(RecordCategory::kLevel1).started, 1);
  EXPECT_EQ(Of(RecordCategory::kLevel3).abandoned, 1);
}

struct LabelCase {
  QString label;
  RecordCategory category;
};

TEST(RecordCategoryTest, CategoryOfALevelLabel) {
  // The blank after the colon may be missing, but the rest has to be a single digit from 1 to 7.
  // The 4 in "4 (easy)" and the 1 in "12" are not picked out, and whatever doesn't fit goes to
  // kOther.
  const std::vector<LabelCase> cases = {
      {QStringLiteral("Level : 1"), RecordCategory::kLevel1},
      {QStringLiteral("Level : 7"), RecordCategory::kLevel7},
      {QStringLiteral("Level :4"), RecordCategory::kLevel4},
      {QStringLiteral("Level : "), RecordCategory::kOther},
      {QStringLiteral("Level : 8"), RecordCategory::kOther},
      {QStringLiteral("Level : 0"), RecordCategory::kOther},
      {QStringLiteral("Level : 12"), RecordCategory::kOther},
      {QStringLiteral("Level : 4 (easy)"), RecordCategory::kOther},
      {QString(), RecordCategory::kOther},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(CategoryForLevelLabel(c.label), c.category) << c.label.toStdString();
  }
  EXPECT_EQ(CategoryForLevel(3), RecordCategory::kLevel3);
  EXPECT_EQ(CategoryForLevel(0), RecordCategory::kOther);
  // Each category has to come back from its own key. If two shared a key, one of them would return
  // as the other. The cast relies on the categories being numbered from 0 without gaps.
  for (int i = 0; i < kRecordCategoryCount; ++i) {
    const auto category = static_cast<RecordCategory>(i);
    EXPECT_EQ(CategoryByKey(QString::fromLatin1(CategoryKey(category))), category);
  }
  // An unknown key gives no category at all, unlike an unknown label, which gives kOther.
  EXPECT_FALSE(CategoryByKey(QStringLiteral("level-8")).has_value());
}

}  // namespace
}  // namespace norvane
