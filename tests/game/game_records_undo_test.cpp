// The record of games across a restart and through Undo: the game kept from the last run put
// back, the same puzzle begun again, games brought back by Undo reopened or left finished.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "game/game_records_fixture.h"

namespace norvane {
namespace {

using namespace norvane::test;

TEST_F(GameRecordsTest, TheSamePuzzleBegunAgainContinuesTheOpenGame) {
  records.GameStarted(RecordCategory::kDaily, kPuzzleA, QDate(2026, 12, 18));
  const OpenGame open = *records.Open();
  Later(3600);
  // After a restart the window knows the puzzle, not that it was today's.
  EXPECT_FALSE(records.GameStarted(RecordCategory::kLevel5, kPuzzleA));
  EXPECT_EQ(*records.Open(), open);
  EXPECT_EQ(Of(RecordCategory::kDaily).started, 1);
  EXPECT_EQ(Of(RecordCategory::kLevel5).started, 0);
}

TEST_F(GameRecordsTest, APuzzleWithoutGivensOpensNoGame) {
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  EXPECT_TRUE(records.GameStarted(RecordCategory::kOther, QString(81, QLatin1Char('0'))));
  EXPECT_FALSE(records.Open().has_value());
  EXPECT_EQ(Of(RecordCategory::kLevel1).abandoned, 1);
  const std::vector<QString> notPuzzles = {QString(), QString(81, QLatin1Char('0')),
                                           QStringLiteral("12 4"), QStringLiteral("1\u00e9"),
                                           QString(kRecordPuzzleLimit + 1, QLatin1Char('1'))};
  for (const QString& text : notPuzzles) {
    EXPECT_FALSE(records.GameStarted(RecordCategory::kOther, text)) << text.toStdString();
    EXPECT_FALSE(records.Open().has_value());
  }
  EXPECT_EQ(Of(RecordCategory::kOther).started, 0);
}

struct RestoreCase {
  std::string name;
  std::optional<QString> open;  // the record's open game: A's (level 1), B's (level 2) or none
  bool finished;                // the kept game's session
  bool programSolved;
  CategoryRecord levelA;  // afterwards (the last games not compared)
  int abandonedB;
  bool aOpen;
};

// At start the window puts back the game kept from the last run, here A, played for 50 s.
TEST_F(GameRecordsTest, AKeptGamePutBackAtStart) {
  const std::vector<RestoreCase> cases = {
      {"the open game: continued", kPuzzleA, false, false, {1, 0, 0, 0, 0, {}, {}}, 0, true},
      {"the open game, finished unseen: its finish counted now",
       kPuzzleA,
       true,
       false,
       {1, 1, 0, 0, 0, 50000, {}},
       0,
       false},
      {"the open game, solved by the program unseen",
       kPuzzleA,
       true,
       true,
       {1, 0, 1, 0, 0, {}, {}},
       0,
       false},
      {"unfinished, none open: begins now", {}, false, false, {1, 0, 0, 0, 0, {}, {}}, 0, true},
      {"unfinished, another open: that one abandoned",
       kPuzzleB,
       false,
       false,
       {1, 0, 0, 0, 0, {}, {}},
       1,
       true},
      {"finished, none open: not counted again", {}, true, false, {}, 0, false},
      {"finished, another open: that one abandoned", kPuzzleB, true, false, {}, 1, false},
  };
  for (const RestoreCase& c : cases) {
    RecordsData data;
    if (c.open) {
      const RecordCategory category =
          *c.open == kPuzzleA ? RecordCategory::kLevel1 : RecordCategory::kLevel2;
      data.open = OpenGame{category, *c.open, QDate(), now};
      data.Of(category).started = 1;
    }
    GameRecords restarted([this] { return now; });
    restarted.Replace(data);
    SessionRecord session = Session(50000);
    session.finished = c.finished;
    session.programSolved = c.programSolved;
    restarted.GameRestored(RecordCategory::kLevel1, kPuzzleA, session);
    CategoryRecord levelA = restarted.Data().Of(RecordCategory::kLevel1);
    levelA.last.clear();
    EXPECT_EQ(levelA, c.levelA) << c.name;
    EXPECT_EQ(restarted.Data().Of(RecordCategory::kLevel2).abandoned, c.abandonedB) << c.name;
    EXPECT_EQ(restarted.Open().has_value(), c.aOpen) << c.name;
    EXPECT_TRUE(!restarted.Open() || restarted.Open()->puzzle == kPuzzleA) << c.name;
  }
}

// Create New on A, play, Create New on B (A abandoned), then Undo: A is back and open as before,
// B (never played) leaves no trace; Redo: A abandoned once more, B open.
TEST_F(GameRecordsTest, UndoOfAReplacementReopensTheAbandonedGame) {
  records.GameStarted(RecordCategory::kLevel4, kPuzzleA);
  const OpenGame openA = *records.Open();
  Later(100);
  records.GameAbandoned(Session(100000, 1), Played(kPuzzleA));
  records.GameStarted(RecordCategory::kLevel2, kPuzzleB);
  const RecordsData afterReplacing = records.Data();

  records.GameAbandoned(Session(5000), Untouched(kPuzzleB));  // Undo: B goes, A comes back
  EXPECT_TRUE(records.GameStarted(RecordCategory::kLevel4, kPuzzleA));
  EXPECT_EQ(*records.Open(), openA);
  EXPECT_EQ(Of(RecordCategory::kLevel4), (CategoryRecord{1, 0, 0, 0, 0, std::nullopt, {}}));
  EXPECT_EQ(Of(RecordCategory::kLevel2), CategoryRecord{});

  records.GameAbandoned(Session(100000, 1), Played(kPuzzleA));  // Redo
  records.GameStarted(RecordCategory::kLevel2, kPuzzleB);
  EXPECT_EQ(records.Data(), afterReplacing);
}

// A finished game brought back by Undo stays finished: it is not counted again, and replacing it
// once more abandons nothing.
TEST_F(GameRecordsTest, UndoBringingBackAFinishedGameCountsNothing) {
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  records.GameFinished(Finish::Player, Session(70000), kPuzzleA);
  records.GameStarted(RecordCategory::kLevel1, kPuzzleB);
  records.GameAbandoned(Session(1000), Untouched(kPuzzleB));
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  EXPECT_FALSE(records.Open().has_value());
  EXPECT_FALSE(records.GameAbandoned(Session(70000), Played(kPuzzleA)));
  EXPECT_EQ(
      Of(RecordCategory::kLevel1),
      (CategoryRecord{1, 1, 0, 0, 0, 70000, {PlayedGame{now, GameOutcome::kPlayer, 70000, 0}}}));
}

TEST_F(GameRecordsTest, OnlyTheRecentGamesCanBeReopened) {
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);
  records.GameAbandoned(Session(1000), Played(kPuzzleA));
  for (int i = 0; i < kRecentlyClosed; ++i) {
    const QString puzzle = Puzzle(i + 1);
    records.GameStarted(RecordCategory::kLevel2, puzzle);
    records.GameAbandoned(Session(1000), Played(puzzle));
  }
  records.GameStarted(RecordCategory::kLevel1, kPuzzleA);  // forgotten: a new game of A
  EXPECT_EQ(Of(RecordCategory::kLevel1).started, 2);
  EXPECT_EQ(Of(RecordCategory::kLevel1).abandoned, 1);
}

}  // namespace
}  // namespace norvane
