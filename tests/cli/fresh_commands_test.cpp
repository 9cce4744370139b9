// The built norvane-cli making puzzles from nothing: create --fresh (a level, a symmetry of the
// givens, minimal puzzles), create --needs (a puzzle that needs one technique) and daily (the
// puzzle of a date), with the usage errors of each.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_members.h"
#include "creation/fresh.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "template_checks.h"

namespace norvane::cli {
namespace {

using templates::CountSolutions;
using testing::Keys;
using testing::ObjectMembers;
using testing::Outcome;
using testing::RunBinary;
using testing::Unquoted;
using testing::Value;

// Runs the built norvane-cli as a separate program and judges the puzzles it makes by means other
// than the command that made them. Puzzles collects the grids of a create run, CountSolutions
// checks how many solutions they have, and RatedLevels feeds them back to the rate command to
// confirm their level. Puzzles for one technique are also solved by an Engine with that technique
// switched off. Daily takes apart the JSON line of the daily command, whose solution is compared
// with one worked out here. Fixed seeds or dates let repeated runs be compared exactly.
bool IsGrid(const std::string& text) {
  return text.size() == 81 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The puzzles a run wrote, one per line, after checking the run went well.
std::vector<std::string> Puzzles(const Args& args) {
  // The checks here are EXPECT and not ASSERT, because ASSERT can be used only in a function
  // returning void. A failed run therefore still returns its lines, and callers assert the number
  // of puzzles before they rely on it.
  const Outcome run = RunBinary(args, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string& line : run.Lines()) EXPECT_TRUE(IsGrid(line)) << line;
  return run.Lines();
}

// The level norvane-cli rate gives each puzzle, in order.
std::vector<std::string> RatedLevels(const std::vector<std::string>& puzzles) {
  std::string input;
  for (const std::string& puzzle : puzzles) input += puzzle + "\n";
  // The fixed seed makes the rating repeatable. It is a seed of its own, not the one that made the
  // puzzles, except where a caller also used 1.
  const Outcome run = RunBinary({"rate", "--seed", "1", "--jobs", "1"}, input);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> levels;
  for (const std::string& line : run.Lines())
    levels.push_back(Unquoted(Value(ObjectMembers(line), "level")));
  return levels;
}

// ---- Usage errors -------------------------------------------------------------------------

struct BadUse {
  const char* name;
  Args args;
  const char* message_part;
};

void PrintTo(const BadUse& c, std::ostream* os) {
  *os << c.name;
}

class CliFreshBadUseTest : public ::testing::TestWithParam<BadUse> {};

TEST_P(CliFreshBadUseTest, IsToldOnStandardErrorWithStatusTwoAndNoOutput) {
  const BadUse& c = GetParam();
  const Outcome run = RunBinary(c.args, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("norvane-cli: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.message_part), std::string::npos) << run.err;
}

// The daily rows separate dates that are badly written, such as 2026-1-5 with its one-digit
// fields, from dates that are well written but do not exist: 2025 is not divisible by 4, so it has
// no 29 February. The rows for --minimal and --symmetry check that an option known to one way of
// creating is refused with another, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Options, CliFreshBadUseTest,
    ::testing::Values(
        BadUse{"LevelZero", {"create", "--fresh", "--level", "0"}, "from 1 to 7, got 0"},
        BadUse{"LevelEight", {"create", "--fresh", "--level", "8"}, "from 1 to 7, got 8"},
        BadUse{"LevelInWords", {"create", "--fresh", "--level", "hard"}, "got hard"},
        BadUse{"FreshWithoutLevel", {"create", "--fresh"}, "create needs --level"},
        BadUse{"UnknownTechnique",
               {"create", "--needs", "x-wing"},
               "hidden-singles claiming pointing hidden-subsets squares naked-pairs "
               "cell-forcing; got x-wing"},
        BadUse{"TechniqueInCapitals", {"create", "--needs", "Claiming"}, "got Claiming"},
        BadUse{"NeedsWithoutTechnique", {"create", "--needs"}, "--needs needs a value"},
        BadUse{"FreshAndNeeds",
               {"create", "--fresh", "--needs", "claiming"},
               "--fresh or --needs, not both"},
        BadUse{"NeedsWithLevel",
               {"create", "--needs", "claiming", "--level", "3"},
               "--needs takes no --level"},
        BadUse{"NeedsMinimal",
               {"create", "--needs", "squares", "--minimal"},
               "--minimal goes with create --fresh only"},
        BadUse{"TemplatesMinimal",
               {"create", "--level", "3", "--minimal"},
               "--minimal goes with create --fresh only"},
        BadUse{"TemplatesSymmetry",
               {"create", "--level", "3", "--symmetry", "mirror"},
               "--symmetry goes with create --fresh or --needs only"},
        BadUse{"UnknownSymmetry",
               {"create", "--fresh", "--level", "3", "--symmetry", "spiral"},
               "rotational, mirror, diagonal or none, got spiral"},
        BadUse{"NegativeCount",
               {"create", "--fresh", "--level", "3", "--count", "-1"},
               "--count needs a whole number of at least 0, got -1"},
        BadUse{"CountBeyondCreates",
               {"create", "--needs", "pointing", "--count", "1000000001"},
               "got 1000000001"},
        BadUse{"BadSeed", {"create", "--fresh", "--level", "3", "--seed", "-5"}, "got -5"},
        BadUse{"NoJobs", {"create", "--fresh", "--level", "3", "--jobs", "0"}, "got 0"},
        BadUse{"UnknownCreateOption",
               {"create", "--fresh", "--level", "3", "--fast"},
               "unknown option --fast"},
        BadUse{"NoSuchDay", {"daily", "--date", "2026-02-30"}, "got 2026-02-30"},
        BadUse{"NotALeapYear", {"daily", "--date", "2025-02-29"}, "got 2025-02-29"},
        BadUse{"MonthThirteen", {"daily", "--date", "2026-13-01"}, "got 2026-13-01"},
        BadUse{"DayZero", {"daily", "--date", "2026-12-00"}, "got 2026-12-00"},
        BadUse{"ShortFields", {"daily", "--date", "2026-1-5"}, "got 2026-1-5"},
        BadUse{"OtherOrder", {"daily", "--date", "14-12-2026"}, "got 14-12-2026"},
        BadUse{"TrailingText", {"daily", "--date", "2026-12-14x"}, "got 2026-12-14x"},
        BadUse{"EmptyDate", {"daily", "--date", ""}, "written YYYY-MM-DD"},
        BadUse{"DateWithoutValue", {"daily", "--date"}, "--date needs a value"},
        BadUse{"DateWithoutOption", {"daily", "2026-12-14"}, "unknown option 2026-12-14"},
        BadUse{"DailyLevel", {"daily", "--level", "3"}, "unknown option --level"},
        BadUse{"DailyJobs", {"daily", "--jobs", "x"}, "got x"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// ---- create --fresh -----------------------------------------------------------------------

class CliFreshLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(CliFreshLevelTest, PuzzlesHaveOneSolutionAndRateAtTheLevelAsked) {
  const std::string level = std::to_string(GetParam());
  const auto puzzles = Puzzles(
      {"create", "--fresh", "--level", level, "--count", "2", "--seed", "7", "--jobs", "1"});
  ASSERT_EQ(puzzles.size(), 2u);
  for (const std::string& puzzle : puzzles) EXPECT_EQ(CountSolutions(puzzle), 1) << puzzle;
  // Comparing whole vectors also checks the number of ratings, so a puzzle that rate left out
  // would fail here.
  EXPECT_EQ(RatedLevels(puzzles), (std::vector<std::string>{level, level}));
}

// Range leaves out its end, so this runs levels 1 to 7.
INSTANTIATE_TEST_SUITE_P(Levels, CliFreshLevelTest, ::testing::Range(1, 8));

// Where the given at (row, column) has its partner under a symmetry.
int RotationalPartner(int row, int column) {
  // A half turn about the centre: the cell at row 2, column 3 goes to 6 * 9 + 5 = 59, which is row
  // 6, column 5. The centre cell, 40, is its own partner.
  return (8 - row) * 9 + 8 - column;
}

// The name is passed to --symmetry as it stands and also names the test, so it must be spelled as
// the command expects.
struct SymmetryCase {
  const char* name;
  std::function<int(int row, int column)> partner;  // a cell index 0 .. 80
  bool holds;  // every given has its partner; false: some puzzle has a given without one
};

void PrintTo(const SymmetryCase& c, std::ostream* os) {
  *os << c.name;
}

bool EveryGivenHasItsPartner(const std::string& puzzle, const SymmetryCase& c) {
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      // The two tests are compared as booleans, so the digits do not matter, only whether both
      // cells are filled or both are empty. A cell that is its own partner passes.
      if ((puzzle[row * 9 + column] != '0') != (puzzle[c.partner(row, column)] != '0'))
        return false;
    }
  }
  return true;
}

class CliFreshSymmetryTest : public ::testing::TestWithParam<SymmetryCase> {};

TEST_P(CliFreshSymmetryTest, GivensLieAsAsked) {
  const SymmetryCase& c = GetParam();
  const auto puzzles = Puzzles(
      {"create", "--fresh", "--level", "3", "--symmetry", c.name, "--count", "4", "--seed", "11"});
  ASSERT_EQ(puzzles.size(), 4u);
  int symmetric = 0;
  for (const std::string& puzzle : puzzles) {
    EXPECT_EQ(CountSolutions(puzzle), 1) << puzzle;
    // The result counts as 1 or 0, so the sum is the number of symmetric puzzles among the four.
    symmetric += EveryGivenHasItsPartner(puzzle, c);
  }
  if (c.holds) {
    EXPECT_EQ(symmetric, 4);
  } else {
    // A puzzle made with no symmetry can still come out symmetric by chance, so it is enough that
    // one of the four is not.
    EXPECT_LT(symmetric, 4);
  }
  EXPECT_EQ(RatedLevels(puzzles), (std::vector<std::string>{"3", "3", "3", "3"}));
}

// In mirror, row 2, column 3 goes to 2 * 9 + 8 - 3 = 23, which is row 2, column 5; in diagonal it
// goes to 3 * 9 + 2 = 29, which is row 3, column 2. The row for none borrows the rotational
// partner as the pattern its puzzles should not all show.
INSTANTIATE_TEST_SUITE_P(
    Symmetries, CliFreshSymmetryTest,
    ::testing::Values(SymmetryCase{"rotational", RotationalPartner, true},
                      SymmetryCase{"mirror", [](int r, int c) { return r * 9 + 8 - c; }, true},
                      SymmetryCase{"diagonal", [](int r, int c) { return c * 9 + r; }, true},
                      SymmetryCase{"none", RotationalPartner, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(CliFreshTest, MinimalPuzzlesLoseTheirOneSolutionWithAnyGiven) {
  const auto puzzles =
      Puzzles({"create", "--fresh", "--level", "7", "--minimal", "--count", "2", "--seed", "3"});
  ASSERT_EQ(puzzles.size(), 2u);
  for (const std::string& puzzle : puzzles) {
    ASSERT_EQ(CountSolutions(puzzle), 1) << puzzle;
    for (std::size_t cell = 0; cell < puzzle.size(); ++cell) {
      if (puzzle[cell] == '0') continue;
      // A new copy for each cell, so each trial lacks just one given and the earlier ones are back
      // in place.
      std::string fewer = puzzle;
      fewer[cell] = '0';
      // Taking a given away cannot remove a solution, so the count stays at least 1.
      // CountSolutions stops at 2, so 2 here means two or more, and the given was needed.
      EXPECT_EQ(CountSolutions(fewer), 2) << puzzle << " without its given at " << cell;
    }
  }
  EXPECT_EQ(RatedLevels(puzzles), (std::vector<std::string>{"7", "7"}));
}

TEST(CliFreshTest, ASeedRepeatsThePuzzlesWhateverTheJobs) {
  const Args fresh = {"create", "--fresh", "--level", "5", "--count", "6", "--seed", "21"};
  // The first list is taken by value, so appending to it leaves fresh and needs unchanged for the
  // next call.
  auto with = [](Args args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const auto one_job = Puzzles(with(fresh, {"--jobs", "1"}));
  ASSERT_EQ(one_job.size(), 6u);
  EXPECT_EQ(Puzzles(with(fresh, {"--jobs", "1"})), one_job);
  EXPECT_EQ(Puzzles(with(fresh, {"--jobs", "3"})), one_job);
  // Here the lists are joined the other way round, which puts --jobs before the command name; it
  // must work there too.
  EXPECT_EQ(Puzzles(with({"--jobs", "2"}, fresh)), one_job);
  // The puzzles differ from one another and from another seed's.
  for (std::size_t i = 1; i < one_job.size(); ++i) EXPECT_NE(one_job[i], one_job[0]);
  const auto other_seed =
      Puzzles({"create", "--fresh", "--level", "5", "--count", "6", "--seed", "22"});
  EXPECT_NE(other_seed, one_job);
  // The first puzzles of a longer run are the puzzles of a shorter one.
  const auto longer =
      Puzzles({"create", "--fresh", "--level", "5", "--count", "8", "--seed", "21"});
  // This must hold before the next line, which steps six places into the vector.
  ASSERT_EQ(longer.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(longer.begin(), longer.begin() + 6), one_job);

  const Args needs = {"create", "--needs", "hidden-subsets", "--count", "3", "--seed", "4"};
  const auto practice = Puzzles(with(needs, {"--jobs", "1"}));
  ASSERT_EQ(practice.size(), 3u);
  // Practice puzzles are held to the same rule as fresh ones: the number of jobs must not change
  // which puzzles come out or their order.
  EXPECT_EQ(Puzzles(with(needs, {"--jobs", "2"})), practice);
}

TEST(CliFreshTest, CountZeroMakesNothing) {
  // The run is checked directly so that both streams are seen to be empty: asking for nothing is a
  // success and not a usage error.
  const Outcome run = RunBinary({"create", "--fresh", "--level", "7", "--count", "0"}, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// ---- create --needs -----------------------------------------------------------------------

// Whether the engine, without guessing and with rung left out when left_out, solves puzzle.
bool SolvesWithoutGuessing(const std::string& puzzle, std::optional<StepKind> left_out) {
  // Each call builds its own engine, so a rung switched off for one check cannot affect the next.
  Engine engine;
  engine.InitGeometry();
  // With guessing allowed, the engine could get past the point where its techniques stall, and
  // leaving a rung out would prove nothing.
  engine.SetGuessingAllowed(false);
  // With no value in left_out all rungs stay as the engine sets them up, which gives the run to
  // compare with.
  if (left_out) engine.SetRungAllowed(*left_out, false);
  LoadGridString(engine, puzzle);
  return engine.SolveGrid(true);
}

// One technique and the number of solutions its practice puzzle should have. The option value, the
// printed case and the test name are all derived from the rung through RungName.
struct NeedsCase {
  StepKind rung;
  int solutions;  // as CountSolutions gives them, counting to 2
};

void PrintTo(const NeedsCase& c, std::ostream* os) {
  *os << RungName(c.rung);
}

class CliNeedsTest : public ::testing::TestWithParam<NeedsCase> {};

TEST_P(CliNeedsTest, GivesAPuzzleThatStallsWithoutTheTechnique) {
  const NeedsCase& c = GetParam();
  // RungName must give the spelling that --needs accepts. No --count is passed, so one puzzle is
  // expected.
  const auto puzzles = Puzzles({"create", "--needs", RungName(c.rung), "--seed", "1"});
  ASSERT_EQ(puzzles.size(), 1u);
  const std::string& puzzle = puzzles[0];
  EXPECT_EQ(CountSolutions(puzzle), c.solutions) << puzzle;
  EXPECT_TRUE(SolvesWithoutGuessing(puzzle, std::nullopt)) << puzzle;
  // The two checks work as a pair. The first shows that the full set of techniques is enough; this
  // one shows that the rest are not enough without the rung. Either alone would also pass for the
  // wrong puzzle: one that never needs the technique, or one that cannot be solved without
  // guessing at all.
  EXPECT_FALSE(SolvesWithoutGuessing(puzzle, c.rung)) << puzzle;
}

// Squares settles four cells that could swap their symbols by choosing one way: it only applies
// where a puzzle has more than one solution, and its practice puzzles keep them.
INSTANTIATE_TEST_SUITE_P(
    Techniques, CliNeedsTest,
    ::testing::Values(NeedsCase{StepKind::kHiddenSingles, 1}, NeedsCase{StepKind::kClaiming, 1},
                      NeedsCase{StepKind::kPointing, 1}, NeedsCase{StepKind::kHiddenSubsets, 1},
                      NeedsCase{StepKind::kSquares, 2}, NeedsCase{StepKind::kNakedPairs, 1},
                      NeedsCase{StepKind::kCellForcing, 1}),
    [](const auto& test_case) {
      // Test names may not hold hyphens, so hidden-subsets becomes hidden_subsets.
      std::string name = RungName(test_case.param.rung);
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

// ---- daily --------------------------------------------------------------------------------

// daily's one line, split into its members after checking their keys.
testing::Members Daily(const Args& args) {
  const Outcome run = RunBinary(args, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Lines().size(), 1u) << run.out;
  // Cuts off the line end before parsing. If the output has no line end, find returns npos and
  // substr keeps the whole text. The checks above do not stop the function, so this also runs
  // after a failed command.
  const auto members = ObjectMembers(run.out.substr(0, run.out.find('\n')));
  EXPECT_EQ(Keys(members), (std::vector<std::string>{"date", "level", "puzzle", "solution"}))
      << run.out;
  return members;
}

// The level is kept as text because the command writes it as a JSON string and RatedLevels returns
// strings.
struct DailyCase {
  const char* date;
  const char* level;
};

class CliDailyTest : public ::testing::TestWithParam<DailyCase> {};

// The level follows the weekday, from Monday at 1 to Sunday at 7, so Thursday 2024-02-29 gets
// level 4 just as Thursday 2026-12-17 does.
TEST_P(CliDailyTest, TheWeekdaySetsTheLevelAndThePuzzleHasTheSolutionGiven) {
  const DailyCase& c = GetParam();
  const auto members = Daily({"daily", "--date", c.date});
  EXPECT_EQ(Unquoted(Value(members, "date")), c.date);
  EXPECT_EQ(Unquoted(Value(members, "level")), c.level);
  const std::string puzzle = Unquoted(Value(members, "puzzle"));
  const std::string solution = Unquoted(Value(members, "solution"));
  ASSERT_TRUE(IsGrid(puzzle) && IsGrid(solution)) << puzzle << " " << solution;
  // With a single solution, the grid SolveOnce finds is the only right answer, so the solution the
  // command wrote can be compared with it cell for cell.
  EXPECT_EQ(CountSolutions(puzzle), 1) << puzzle;
  std::string solved;
  ASSERT_TRUE(templates::SolveOnce(puzzle, solved)) << puzzle;
  EXPECT_EQ(solution, solved);
  EXPECT_EQ(RatedLevels({puzzle}), std::vector<std::string>{c.level});
}

// 2026-12-14 is a Monday; 2024-02-29 a Thursday of a leap year.
INSTANTIATE_TEST_SUITE_P(
    Week, CliDailyTest,
    ::testing::Values(DailyCase{"2026-12-14", "1"}, DailyCase{"2026-12-15", "2"},
                      DailyCase{"2026-12-16", "3"}, DailyCase{"2026-12-17", "4"},
                      DailyCase{"2026-12-18", "5"}, DailyCase{"2026-12-19", "6"},
                      DailyCase{"2026-12-20", "7"}, DailyCase{"2024-02-29", "4"}),
    [](const auto& test_case) {
      // The hyphens of the date are replaced for the test name: 2026-12-14 becomes On_2026_12_14.
      std::string name = test_case.param.date;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return "On_" + name;
    });

TEST(CliDailyTest, TheSameDateGivesTheSamePuzzleAndAnotherDateAnother) {
  // The raw output is kept, not the members Daily returns, so that the runs below are compared
  // byte for byte.
  const Outcome first = RunBinary({"daily", "--date", "2026-12-16"}, "");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(RunBinary({"--jobs", "2", "daily", "--date", "2026-12-16"}, "").out, first.out);
  EXPECT_EQ(RunBinary({"daily", "--date", "2026-12-16"}, "").out, first.out);
  // A week later: the same weekday and level, another puzzle.
  const auto week_later = Daily({"daily", "--date", "2026-12-23"});
  const auto members = ObjectMembers(first.out.substr(0, first.out.find('\n')));
  EXPECT_EQ(Value(week_later, "level"), Value(members, "level"));
  // Both runs have the same level, so the difference must come from the date.
  EXPECT_NE(Value(week_later, "puzzle"), Value(members, "puzzle"));
}

// Today's date in the local time zone, in the form --date takes. A date such as 2026-12-14 needs
// 10 characters and the closing null, which fit in the 16 of the buffer.
std::string LocalIsoDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

TEST(CliDailyTest, WithoutADateGivesTodaysPuzzle) {
  // The date is read on both sides of the run because midnight may pass in between; the command
  // may then report either day.
  const std::string before = LocalIsoDate();
  const Outcome today = RunBinary({"daily"}, "");
  const std::string after = LocalIsoDate();
  ASSERT_EQ(today.status, 0) << today.err;
  const std::string date = Unquoted(Value(ObjectMembers(today.Lines().at(0)), "date"));
  ASSERT_TRUE(date == before || date == after) << date;
  // The second run is given the date the first one reported, not the clock's, so the comparison
  // holds even if the day has changed since.
  EXPECT_EQ(RunBinary({"daily", "--date", date}, "").out, today.out);
}

}  // namespace
}  // namespace norvane::cli
