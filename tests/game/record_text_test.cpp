// The record's text: the writer's exact text, the round trip of records the program makes, and
// the strict reader refusing what this program could not have written.
#include <gtest/gtest.h>

#include <QList>
#include <random>
#include <string>
#include <vector>

#include "game/record_text.h"

namespace norvane {
namespace {

// One character for each of the 81 cells, with 0 for a cell that has no given.
const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");

// The record's text writes its times with a Z, so the samples are built in UTC and don't shift
// with the machine's time zone.
QDateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Level 1 and today's puzzle played, two runs of daily dates over a month end, a game open.
RecordsData Sample() {
  RecordsData r;
  // Of gives a reference into r, so the assignments below change the record itself.
  CategoryRecord& level1 = r.Of(RecordCategory::kLevel1);
  // In order: started, solved by the player, solved by the program, abandoned, hints, best time,
  // last games. The counts must add up: 2 + 1 + 1 ended makes 4 started, as this category has no
  // open game. The games listed below use 2 + 5 + 1 = 8 hints, which may not exceed the 9 counted
  // here.
  level1 = {4, 2, 1, 1, 9, 312000, {}};
  level1.last = {{Utc(2026, 12, 17, 23, 15, 0), GameOutcome::kPlayer, 312000, 2},
                 {Utc(2026, 12, 17, 23, 30, 5), GameOutcome::kProgram, 4000, 5},
                 {Utc(2026, 12, 18, 1, 0, 0), GameOutcome::kAbandoned, 61000, 1}};
  CategoryRecord& daily = r.Of(RecordCategory::kDaily);
  // Four daily solves cover the three dates set below; the reader refuses more dates than solves.
  daily = {4, 4, 0, 0, 0, 200000, {}};
  daily.last = {{Utc(2026, 12, 1, 8, 0, 0), GameOutcome::kPlayer, 200000, 0}};
  // The first two dates are neighbours over the month end and are written as one run of 2; 3
  // December stands apart as a run of 1.
  r.dailySolved = {QDate(2026, 11, 30), QDate(2026, 12, 1), QDate(2026, 12, 3)};
  // The open game counts as started though it hasn't ended, so this must be 1 for the record to be
  // read back.
  r.Of(RecordCategory::kLevel4).started = 1;
  // The null date is written as a dash, since only a daily game carries a date.
  r.open = OpenGame{RecordCategory::kLevel4, kPuzzle, QDate(), Utc(2026, 12, 18, 4, 0, 0)};
  return r;
}

// Damaged picks these lines by index: 0 is the magic line, 1 to 9 the categories, 10 to 13 the
// games, 14 and 15 the days and 16 the open game. Adding or moving a line here shifts the cases
// below. The text uses kPuzzle, which must stay defined above it to be initialised first.
const QByteArray kSampleText =
    "NorvaneRecords 1\n"
    "category level-1 4 2 1 1 9 312000\n"
    "category level-2 0 0 0 0 0 -\n"
    "category level-3 0 0 0 0 0 -\n"
    "category level-4 1 0 0 0 0 -\n"
    "category level-5 0 0 0 0 0 -\n"
    "category level-6 0 0 0 0 0 -\n"
    "category level-7 0 0 0 0 0 -\n"
    "category daily 4 4 0 0 0 200000\n"
    "category other 0 0 0 0 0 -\n"
    "game level-1 2026-12-17T23:15:00Z player 312000 2\n"
    "game level-1 2026-12-17T23:30:05Z program 4000 5\n"
    "game level-1 2026-12-18T01:00:00Z abandoned 61000 1\n"
    "game daily 2026-12-01T08:00:00Z player 200000 0\n"
    "days 2026-11-30 2\n"
    "days 2026-12-03 1\n"
    "open level-4 2026-12-18T04:00:00Z - " +
    kPuzzle.toLatin1() + "\n";

TEST(RecordTextTest, TheWritersText) {
  EXPECT_EQ(WriteRecords(Sample()), kSampleText);
  const std::optional<RecordsData> read = ReadRecords(kSampleText);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, Sample());
}

TEST(RecordTextTest, AnEmptyRecord) {
  const QByteArray text = WriteRecords(RecordsData{});
  EXPECT_TRUE(text.startsWith("NorvaneRecords 1\ncategory level-1 0 0 0 0 0 -\n"));
  // Just the magic line and one line for each category: no games, days or open game.
  EXPECT_EQ(text.count('\n'), 1 + kRecordCategoryCount);
  EXPECT_EQ(ReadRecords(text), RecordsData{});
}

TEST(RecordTextTest, AnOpenDailyGameKeepsItsDate) {
  RecordsData r;
  r.Of(RecordCategory::kDaily).started = 1;
  // The puzzle's date is a day earlier than the start at 00:05 on 1 March, so it has to be stored
  // and can't be derived from the start.
  r.open = OpenGame{RecordCategory::kDaily, kPuzzle, QDate(2028, 2, 29), Utc(2028, 3, 1, 0, 5, 0)};
  const QByteArray text = WriteRecords(r);
  EXPECT_TRUE(
      text.endsWith("open daily 2028-03-01T00:05:00Z 2028-02-29 " + kPuzzle.toLatin1() + "\n"));
  EXPECT_EQ(ReadRecords(text), r);
}

// Seeded random plays on the record: whatever the program makes reads back unchanged, and its
// text is the one text of it.
TEST(RecordTextTest, RecordsTheProgramMakesReadBack) {
  // Fixed seeds, so a failing seed and step can be run again.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int from, int to) {
      return std::uniform_int_distribution<int>(from, to)(random);
    };
    QDateTime now = Utc(2026, 1, 1, 0, 0, 0);
    // The lambda holds now by reference, so the records see the time move on with each step.
    GameRecords records([&] { return now; });
    for (int step = 0; step < 500; ++step) {
      // Between nothing and about eleven hours, so several steps can fall on one day and dates
      // still advance over the run.
      now = now.addSecs(pick(0, 40000));
      // A small number padded with zeros to 81 digits. Only twelve puzzles exist, so the same one
      // comes up again often, and starting at 1 leaves at least one given, without which an open
      // game would be refused.
      const QString puzzle = QStringLiteral("%1").arg(pick(1, 12), 81, 10, QLatin1Char('0'));
      SessionRecord session{pick(0, 900000), true, false, pick(0, 3), pick(0, 1), false};
      PuzzleState state = PuzzleState::Empty(81);
      state.symbols = state.givens = puzzle;
      // The first cell is empty in all twelve puzzles, so this makes a grid that differs from its
      // givens in half of the steps.
      if (pick(0, 1) == 1) state.symbols[0] = QLatin1Char('5');
      switch (pick(0, 7)) {
        case 0:
        case 1:
          // The date may lie up to three days back, so daily dates also arrive late and out of
          // order.
          records.GameStarted(static_cast<RecordCategory>(pick(0, kRecordCategoryCount - 1)),
                              puzzle, now.date().addDays(pick(-3, 0)));
          break;
        case 2:
        case 3:
          // With a game open, three times in four its own puzzle is finished; otherwise the drawn
          // one is used, which may not match. Open is tested first, so it isn't dereferenced when
          // there is no game.
          records.GameFinished(static_cast<Finish>(pick(0, 2)), session,
                               records.Open() && pick(0, 3) > 0 ? records.Open()->puzzle : puzzle);
          break;
        case 4:
          records.GameAbandoned(session, state);
          break;
        case 5:
          // Reset runs in about one of 31 draws of this case, which leaves the record time to
          // grow.
          if (pick(0, 30) == 0) records.Reset();
          break;
        case 6:
          records.GameStarted(RecordCategory::kDaily, puzzle, now.date());
          break;
        default:  // a restart with the kept game
          session.finished = pick(0, 1) == 1;
          session.programSolved = pick(0, 1) == 1;
          records.GameRestored(static_cast<RecordCategory>(pick(0, kRecordCategoryCount - 1)),
                               puzzle, session);
          break;
      }
      const QByteArray text = WriteRecords(records.Data());
      const std::optional<RecordsData> read = ReadRecords(text);
      // Stops at the first bad step and prints the refused text; the lines below dereference the
      // result.
      ASSERT_TRUE(read.has_value()) << "seed " << seed << ", step " << step << "\n"
                                    << text.toStdString();
      ASSERT_EQ(*read, records.Data()) << "seed " << seed << ", step " << step;
      ASSERT_EQ(WriteRecords(*read), text);
    }
  }
}

// The sample text with one line changed: index 0 is the first line; "+" before a line inserts it
// there instead, and an empty replacement removes the line.
struct Damage {
  std::string name;
  int line;
  QByteArray replacement;
  // When set, the replacement becomes a new line before the given index, and an empty one then
  // adds an empty line instead of removing one.
  bool insert = false;
};

QByteArray Damaged(const Damage& d) {
  // The text ends in LF, so the split leaves an empty last piece. It is dropped here and the LF
  // put back at the end; otherwise an extra empty line would get every case refused for the wrong
  // reason.
  QList<QByteArray> lines = kSampleText.split('\n');
  lines.removeLast();
  if (d.insert) {
    lines.insert(d.line, d.replacement);
  } else if (d.replacement.isEmpty()) {
    lines.removeAt(d.line);
  } else {
    lines[d.line] = d.replacement;
  }
  return lines.join('\n') + '\n';
}

TEST(RecordTextTest, DamagedTextsAreRefused) {
  // Ends in the dash of a game without a date; the case that needs a date chops those two
  // characters off.
  const QByteArray open = "open level-4 2026-12-18T04:00:00Z - ";
  // Many cases are well formed line by line and break only a rule between lines. Hints of 7 fall
  // short of the 8 listed; 2 December touches the run that ends on 1 December; a run of 3 beside
  // the run of 2 makes five dates for four daily solves. The best time of 31622400001 is one
  // millisecond over 366 days.
  const std::vector<Damage> cases = {
      {"another version", 0, "NorvaneRecords 2"},
      {"no magic line", 0, ""},
      {"a category missing", 2, ""},
      {"categories out of order", 2, "category level-3 0 0 0 0 0 -"},
      {"an unknown category", 9, "category level-8 0 0 0 0 0 -"},
      {"a category field too many", 2, "category level-2 0 0 0 0 0 - 0"},
      {"a category field too few", 2, "category level-2 0 0 0 0 0"},
      {"two blanks", 2, "category level-2 0 0 0 0  0 -"},
      {"a number with a leading zero", 1, "category level-1 04 2 1 1 9 312000"},
      {"a negative number", 2, "category level-2 -0 0 0 0 0 -"},
      {"a count over its limit", 2, "category level-2 1000000001 1000000001 0 0 0 1"},
      {"a best time over a year", 1, "category level-1 4 2 1 1 9 31622400001"},
      {"a best time with no game solved", 2, "category level-2 0 0 0 0 0 1"},
      {"no best time with games solved", 2, "category level-2 1 1 0 0 0 -"},
      {"started not the games ended and open", 1, "category level-1 5 2 1 1 9 312000"},
      {"the open game not counted as started", 4, "category level-4 0 0 0 0 0 -"},
      {"a listed time below the best", 10, "game level-1 2026-12-17T23:15:00Z player 311999 2"},
      {"fewer hints counted than listed", 1, "category level-1 4 2 1 1 7 312000"},
      {"more abandoned games listed than counted", 11,
       "game level-1 2026-12-17T23:30:05Z abandoned 4000 5"},
      {"a game listed after a later category's", 14,
       "game level-1 2026-12-18T02:00:00Z player 400000 0", true},
      {"an unknown outcome", 10, "game level-1 2026-12-17T23:15:00Z won 312000 2"},
      {"a time without its zone", 10, "game level-1 2026-12-17T23:15:00 player 312000 2"},
      {"a time in another zone", 10, "game level-1 2026-12-17T23:15:00+01:00 player 312000 2"},
      {"a time with milliseconds", 10, "game level-1 2026-12-17T23:15:00.000Z player 312000 2"},
      {"a day that does not exist", 10, "game level-1 2026-02-29T23:15:00Z player 312000 2"},
      {"a game's hints over the limit", 10,
       "game level-1 2026-12-17T23:15:00Z player 312000 1000001"},
      {"days out of order", 15, "days 2026-11-01 1"},
      {"days touching the run before", 15, "days 2026-12-02 1"},
      {"an empty run of days", 15, "days 2026-12-03 0"},
      {"a run of days that does not exist", 15, "days 2026-02-30 1"},
      {"more daily dates than daily solves", 15, "days 2026-12-03 3"},
      {"days after the open game", 17, "days 2026-12-20 1", true},
      {"an open game in another category than counted", 16,
       "open level-5 2026-12-18T04:00:00Z - " + kPuzzle.toLatin1()},
      {"a daily date on a level's game", 16, open.chopped(2) + "2026-12-18 " + kPuzzle.toLatin1()},
      {"an open puzzle with no given", 16, open + QByteArray(81, '0')},
      {"an open puzzle with a foreign character", 16, open + "53007_000"},
      {"two open games", 17, open + kPuzzle.toLatin1(), true},
      {"an empty line", 10, "", true},
      {"a line of its own kind", 10, "note hello", true},
  };
  for (const Damage& d : cases) {
    EXPECT_FALSE(ReadRecords(Damaged(d)).has_value()) << d.name;
  }
}

TEST(RecordTextTest, DamagedBytesAreRefused) {
  // The padding alone has the size of the limit, so the whole is over it.
  const QByteArray big = kSampleText + QByteArray(kRecordsSizeLimit, 'x');
  // The NUL case passes its length of 7, as the bytes would otherwise end at the NUL. The escape
  // takes three octal digits, so the 2 after it stays a character.
  const std::vector<std::pair<std::string, QByteArray>> cases = {
      {"nothing", QByteArray()},
      {"cut short", kSampleText.left(kSampleText.size() / 2)},
      {"no LF at the end", kSampleText.chopped(1)},
      {"CR LF line ends", QByteArray(kSampleText).replace("\n", "\r\n")},
      {"a NUL byte", QByteArray(kSampleText).replace("level-2", QByteArray("level\0002", 7))},
      {"over the size limit", big},
      {"another program's text", "[Setting]\nSudBackCol=16777215\n"},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(ReadRecords(bytes).has_value()) << name;
  }
}

TEST(RecordTextTest, TheCapOfGamesPerCategory) {
  RecordsData r;
  CategoryRecord& level7 = r.Of(RecordCategory::kLevel7);
  // One more than the list may hold, so that the extra line added below still agrees with the
  // abandoned count and only the cap is broken.
  level7.started = level7.abandoned = kLastGamesKept + 1;
  for (int i = 0; i < kLastGamesKept; ++i) {
    // All the games share one time, so equal times in a row must be accepted.
    level7.last.push_back({Utc(2026, 12, 1, 0, 0, 0), GameOutcome::kAbandoned, 1000, 0});
  }
  const QByteArray full = WriteRecords(r);
  EXPECT_TRUE(ReadRecords(full).has_value());
  // With no days or open game in this record, the end of the text is a valid place for another
  // level-7 game.
  const QByteArray over = full + "game level-7 2026-12-01T00:00:00Z abandoned 1000 0\n";
  EXPECT_FALSE(ReadRecords(over).has_value());
}

}  // namespace
}  // namespace norvane
