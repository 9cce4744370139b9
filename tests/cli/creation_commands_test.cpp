// norvane-cli's rate and create commands: the level rating of each input puzzle and new puzzles
// of a level, as JSON Lines and GridStrings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_members.h"
#include "commands.h"
#include "template_checks.h"

namespace norvane::cli {
namespace {

using testing::ArrayElements;
using testing::Execute;
using testing::ExecuteCreate;
using testing::Keys;
using testing::ObjectMembers;
using testing::Outcome;
using testing::Unquoted;
using testing::Value;

// Runs the rate and create commands through Execute and ExecuteCreate and checks the exit status,
// the output and the error text that come back in an Outcome. Lines from rate are split into JSON
// members and checked by key order and value, while lines from create are taken as 81-character
// grids and solved again. Runs that are compared with each other share a seed and differ only in
// the order of their options, so their output must match byte for byte. A table of refused
// arguments drives one parameterized test for both commands.
const std::string kPuzzle =
    "000040060010006050030080000005007840000000701000000090000051400008090006407300000";

// Empty text needs its own test: find_first_not_of finds nothing in it and would let it pass as
// digits.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(CliRateTest, WritesOneObjectPerPuzzleWithKeysInOrder) {
  std::string dotted = kPuzzle;
  // The second puzzle is the first with its empty cells written as dots. Both output lines must
  // show the form with zeros, so rate has to read the two alike and write one spelling.
  for (char& ch : dotted)
    if (ch == '0') ch = '.';
  // The blank line between the puzzles yields no output, neither a rating nor an error, which is
  // why two lines are expected.
  const Outcome run = Execute(RunRate, {"--seed", "4"}, kPuzzle + "\n\n" + dotted + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    const auto members = ObjectMembers(line);
    ASSERT_EQ(Keys(members), (std::vector<std::string>{"puzzle", "A", "B", "x", "index", "level"}))
        << line;
    EXPECT_EQ(Unquoted(Value(members, "puzzle")), kPuzzle);
    const std::string a = Value(members, "A");
    const std::string b = Value(members, "B");
    // This has to stop the test on failure, because std::stod below throws on text that does not
    // start with a number.
    ASSERT_TRUE(AllDigits(a) && AllDigits(b)) << line;
    // With A 40 and B 25, x would have to be 10.
    EXPECT_DOUBLE_EQ(std::stod(Value(members, "x")), std::stod(a) * std::stod(b) / 100) << line;
    const std::string index = Value(members, "index");
    // The index is one bare digit from 0 to 6 and the level a quoted string one higher: index 2
    // goes with level "3".
    ASSERT_TRUE(index.size() == 1 && index[0] >= '0' && index[0] <= '6') << line;
    EXPECT_EQ(Unquoted(Value(members, "level")), std::to_string(std::stoi(index) + 1)) << line;
  }
}

TEST(CliRateTest, VerboseListsTenSamplesAndRepeatsUnderASeed) {
  const Outcome first = Execute(RunRate, {"--verbose", "--seed", "9"}, kPuzzle + "\n");
  const Outcome again = Execute(RunRate, {"--seed", "9", "--verbose"}, kPuzzle + "\n");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.Lines().size(), 1u);
  EXPECT_EQ(first.out, again.out);
  const auto members = ObjectMembers(first.Lines()[0]);
  EXPECT_EQ(Keys(members),
            (std::vector<std::string>{"puzzle", "samples", "A", "B", "x", "index", "level"}));
  const auto samples = ArrayElements(Value(members, "samples"));
  ASSERT_EQ(samples.size(), 10u) << first.out;
  for (const std::string& sample : samples) {
    const auto fields = ObjectMembers(sample);
    ASSERT_EQ(Keys(fields), (std::vector<std::string>{"grid", "solved", "score", "trail"}))
        << sample;
    const std::string grid = Unquoted(Value(fields, "grid"));
    EXPECT_EQ(grid.size(), 81u) << sample;
    EXPECT_TRUE(AllDigits(grid)) << sample;
    // Only the number of givens is compared, so a sample may hold them in other cells or with
    // other digits than the puzzle.
    EXPECT_EQ(norvane::templates::GivenCount(grid), norvane::templates::GivenCount(kPuzzle));
    EXPECT_TRUE(Value(fields, "solved") == "true" || Value(fields, "solved") == "false") << sample;
    EXPECT_TRUE(AllDigits(Value(fields, "score"))) << sample;
    const std::string trail = Unquoted(Value(fields, "trail"));
    // An empty trail is allowed by name, since AllDigits refuses empty text.
    EXPECT_TRUE(trail.empty() || AllDigits(trail)) << sample;
  }
}

TEST(CliRateTest, ReportsMalformedLinesAndGoesOn) {
  const Outcome run = Execute(RunRate, {"--seed", "1"}, "12x\n" + kPuzzle + "\n");
  EXPECT_EQ(run.status, 1);
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 can match only at the start, so a result of 0 means the line begins with
  // this text.
  EXPECT_EQ(lines[0].rfind("{\"line\": 1, \"error\": \"", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("{\"puzzle\": ", 0), 0u);
}

TEST(CliCreateTest, WritesUniquePuzzlesOfTheLevel) {
  const Outcome run = ExecuteCreate({"--level", "3", "--count", "4", "--seed", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto grids = run.Lines();
  ASSERT_EQ(grids.size(), 4u);
  for (const std::string& grid : grids) {
    ASSERT_EQ(grid.size(), 81u);
    EXPECT_EQ(norvane::templates::CountSolutions(grid), 1) << grid;
    const int givens = norvane::templates::GivenCount(grid);
    EXPECT_GE(givens, 25);
    EXPECT_LE(givens, 34);
  }
  EXPECT_EQ(ExecuteCreate({"--seed", "12", "--count", "4", "--level", "3"}).out, run.out);
  // Without --count one puzzle is made. No seed is given here, so only the number of lines is
  // checked.
  EXPECT_EQ(ExecuteCreate({"--level", "3"}).Lines().size(), 1u);
}

// One refused command line. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct BadArguments {
  const char* name;
  bool create;  // create, else rate
  Args args;
  const char* message_part;
};

class CliBadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CliBadArgumentsTest, AreRefusedWithStatusTwo) {
  const BadArguments& c = GetParam();
  // rate gets a good puzzle, so the empty output checked below comes from the refusal and not from
  // a lack of input.
  const Outcome run = c.create ? ExecuteCreate(c.args) : Execute(RunRate, c.args, kPuzzle + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_EQ(run.err.rfind("norvane-cli: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.message_part), std::string::npos) << run.err;
}

void PrintTo(const BadArguments& c, std::ostream* os) {
  *os << c.name;
}

// Several rows sit just outside a range: levels 0 and 8 around 1 to 7, jobs 0 and 257 around 1 to
// 256.
INSTANTIATE_TEST_SUITE_P(
    Options, CliBadArgumentsTest,
    ::testing::Values(
        BadArguments{"LevelZero", true, {"--level", "0"}, "from 1 to 7, got 0"},
        BadArguments{"LevelEight", true, {"--level", "8"}, "from 1 to 7, got 8"},
        BadArguments{"LevelInWords", true, {"--level", "two"}, "got two"},
        BadArguments{"NoLevel", true, {}, "create needs --level"},
        BadArguments{"LevelWithoutValue", true, {"--level"}, "--level needs a value"},
        BadArguments{"NegativeCount", true, {"--level", "3", "--count", "-1"}, "got -1"},
        BadArguments{"SeedNotANumber", false, {"--seed", "x"}, "--seed needs a whole number"},
        BadArguments{"SeedTooLarge", false, {"--seed", "4294967296"}, "got 4294967296"},
        BadArguments{"UnknownRateOption", false, {"--fast"}, "unknown option --fast"},
        BadArguments{
            "NoJobs", false, {"--jobs", "0"}, "--jobs needs a whole number from 1 to 256, got 0"},
        BadArguments{"TooManyJobs", false, {"--jobs", "257"}, "got 257"},
        BadArguments{"JobsInWords", false, {"--jobs", "two"}, "got two"},
        BadArguments{"JobsWithoutValue", false, {"--seed", "1", "--jobs"}, "--jobs needs a value"},
        BadArguments{"CreateWithNoJobs", true, {"--level", "3", "--jobs", "-2"}, "got -2"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace norvane::cli
