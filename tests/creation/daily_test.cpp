// Today's puzzle: dates read strictly, the level by weekday, the same puzzle for the same date.
#include <gtest/gtest.h>

#include <string>

#include "creation/daily.h"
#include "engine/engine.h"
#include "engine/solution_count.h"

namespace norvane {
namespace {

TEST(Daily, DatesAreReadStrictly) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"2026-12-18", true},   {"2024-02-29", true},  {"2000-02-29", true},  {"2026-02-30", false},
      {"2025-02-29", false},  {"1900-02-29", false}, {"2026-13-01", false}, {"2026-00-10", false},
      {"2026-04-31", false},  {"2026-12-1", false},  {"26-12-18", false},   {"2026/12/18", false},
      {"2026-12-18 ", false}, {"", false},           {"+026-12-18", false}, {"0000-01-01", false},
      {"9999-12-31", true},
  };
  for (const Case& c : cases) {
    const auto date = ParseIsoDate(c.text);
    EXPECT_EQ(date.has_value(), c.ok) << c.text;
    if (date) {
      EXPECT_EQ(IsoDate(*date), c.text);
    }
  }
}

TEST(Daily, LevelsClimbFromMondayToSunday) {
  // 2026-12-14 is a Monday; the week runs over a month's and a year's end too.
  const char* week[] = {"2026-12-14", "2026-12-15", "2026-12-16", "2026-12-17",
                        "2026-12-18", "2026-12-19", "2026-12-20"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DailyLevel(*ParseIsoDate(week[i])), i + 1) << week[i];
  EXPECT_EQ(DailyLevel(*ParseIsoDate("2027-01-01")), 5);  // a Friday
  EXPECT_EQ(DailyLevel(*ParseIsoDate("2024-02-29")), 4);  // a Thursday
}

TEST(Daily, TheSameDateGivesTheSamePuzzleAndOthersDiffer) {
  Engine first, second;
  const CalendarDate monday = *ParseIsoDate("2026-12-14");
  const FreshPuzzle a = DailyPuzzle(first, monday);
  second.SetGuessingAllowed(false);
  const FreshPuzzle b = DailyPuzzle(second, monday);
  EXPECT_FALSE(second.GuessingAllowed());
  ASSERT_FALSE(a.puzzle.empty());
  EXPECT_EQ(a.puzzle, b.puzzle);
  EXPECT_EQ(a.level, 1);
  EXPECT_EQ(CountSolutions(a.puzzle, 3, 2).found, 1);

  // The following Monday: same level, another puzzle; neighbouring dates get far-apart seeds.
  const FreshPuzzle next = DailyPuzzle(first, *ParseIsoDate("2026-12-21"));
  EXPECT_EQ(next.level, 1);
  EXPECT_NE(next.puzzle, a.puzzle);
  EXPECT_NE(DailySeed(monday), DailySeed(*ParseIsoDate("2026-12-15")));
}

}  // namespace
}  // namespace norvane
