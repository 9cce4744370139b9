// norvane-cli's solve, hint and trace commands on input streams, as a script would use them, and
// the built tool's exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/json_members.h"
#include "commands.h"
#include "engine/engine.h"
#include "engine/grid_string.h"

namespace norvane::cli {
namespace {

using testing::ArrayElements;
using testing::Execute;
using testing::Keys;
using testing::ObjectMembers;
using testing::Outcome;
using testing::RunBinary;
using testing::Unquoted;
using testing::Value;

// A puzzle that the givens' singles finish, and its solution.
const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// Both strings hold the cells row by row, so cell n, counted from 1, is character n - 1 in either.
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Needs guessing; logic alone stalls after one cell.
const std::string kHard =
    "100007090030020008009600500005300900010080002600004000300000010040000007007000300";
// Needs three guesses: a trace of some 260 kB where kHard's runs to 13 MB.
const std::string kFewGuesses =
    "300000000201094086000800010103040920008002070400900800600003090000020100000000700";

// The empty text is ruled out first, because find_first_not_of finds nothing in it and would let
// it pass.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The key lists are compared as vectors, so a missing, extra or misplaced key fails the test.
TEST(CliSolveTest, WritesEveryKeyInOrder) {
  const Outcome run = Execute(RunSolve, {}, kPuzzle + "\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = run.Lines();
  // An assertion that ends the test, since lines[0] is read next and must exist.
  ASSERT_EQ(lines.size(), 1u);
  const auto members = ObjectMembers(lines[0]);
  EXPECT_EQ(Keys(members),
            (std::vector<std::string>{"puzzle", "solved", "grid", "candidates", "score", "trail",
                                      "solution_count", "guess_used"}))
      << lines[0];
  // Values are compared as raw JSON text: strings carry their quotes, while true, false and
  // numbers have none.
  EXPECT_EQ(Value(members, "puzzle"), '"' + kPuzzle + '"');
  EXPECT_EQ(Value(members, "solved"), "true");
  EXPECT_EQ(Value(members, "grid"), '"' + kSolution + '"');
  std::vector<std::string> candidates;
  // In a solved grid a cell's candidates are its one symbol, quoted: the three characters make "5"
  // with its quotes for the first cell.
  for (const char symbol : kSolution) candidates.push_back({'"', symbol, '"'});
  EXPECT_EQ(ArrayElements(Value(members, "candidates")), candidates);
  EXPECT_EQ(Value(members, "solution_count"), "1");
  EXPECT_EQ(Value(members, "guess_used"), "false");

  // Score and trail are the engine's own.
  Engine engine;
  // A second engine solves the same puzzle directly, giving the expected score and trail without
  // fixing their values in the test.
  engine.InitGeometry();
  LoadGridString(engine, kPuzzle);
  ASSERT_TRUE(engine.SolveGrid(true));
  EXPECT_EQ(Value(members, "score"), std::to_string(engine.DifficultyScore()));
  EXPECT_EQ(Unquoted(Value(members, "trail")), engine.MethodTrail());
  // A quoted or negative score would fail here, as neither the quote nor the minus sign is a
  // digit.
  EXPECT_TRUE(AllDigits(Value(members, "score"))) << lines[0];
  EXPECT_EQ(Unquoted(Value(members, "trail")).substr(0, 1), "1") << lines[0];
}

TEST(CliSolveTest, NoGuessStopsWhereLogicStalls) {
  // The input has no line end here, so this also shows that an unterminated last line is still
  // read.
  const Outcome guessing = Execute(RunSolve, {}, kHard);
  const Outcome logic = Execute(RunSolve, {"--no-guess"}, kHard);
  ASSERT_EQ(guessing.Lines().size(), 1u);
  ASSERT_EQ(logic.Lines().size(), 1u);
  EXPECT_EQ(Value(ObjectMembers(guessing.Lines()[0]), "guess_used"), "true") << guessing.out;
  const auto members = ObjectMembers(logic.Lines()[0]);
  EXPECT_EQ(Value(members, "solved"), "false") << logic.out;
  EXPECT_EQ(Value(members, "guess_used"), "false") << logic.out;

  // Settled cells show their symbol, a given's or logic's; unsettled ones show "0" in the grid
  // and keep two or more candidates.
  const std::string grid = Unquoted(Value(members, "grid"));
  const auto candidates = ArrayElements(Value(members, "candidates"));
  ASSERT_EQ(grid.size(), 81u) << logic.out;
  ASSERT_EQ(candidates.size(), 81u) << logic.out;
  int open = 0;
  // Checks the grid against the candidates cell by cell: a given must keep its symbol, a settled
  // cell has exactly that symbol left, and an open one still has a choice.
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const std::string cell_candidates = Unquoted(candidates[i]);
    if (kHard[i] != '0') {
      EXPECT_EQ(grid[i], kHard[i]) << "given at " << i + 1;
    }
    if (grid[i] == '0') {
      ++open;
      EXPECT_GE(cell_candidates.size(), 2u) << "cell " << i + 1;
    } else {
      EXPECT_EQ(cell_candidates, std::string(1, grid[i])) << "cell " << i + 1;
    }
  }
  // Together these two show that logic stopped part of the way: some cells are still open, yet the
  // grid is no longer the puzzle as given.
  EXPECT_GT(open, 0) << grid;
  EXPECT_NE(grid, kHard) << "logic settles at least one cell of this puzzle";
}

TEST(CliSolveTest, AcceptsDotsBlanksTabsAndCarriageReturns) {
  std::string dotted = kPuzzle;
  for (char& ch : dotted)
    if (ch == '0') ch = '.';
  // Four input lines, of which the first and last are blank: they give neither output nor an
  // error, so two results and status 0 remain.
  const Outcome run = Execute(RunSolve, {}, "\n  " + dotted + "\t\r\n\t" + kPuzzle + " \n\n");
  EXPECT_EQ(run.status, 0) << run.out;
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 tests for a prefix. Both lines must echo the puzzle with "0" for its
  // open cells, although the first was sent with dots.
  for (const std::string& line : lines)
    EXPECT_EQ(line.rfind("{\"puzzle\": \"" + kPuzzle + "\", \"solved\": true", 0), 0u) << line;
}

// One malformed input line, without its line end, and a part of the message it must bring.
struct BadLine {
  std::string text;
  std::string error_part;
};

TEST(CliSolveTest, ReportsMalformedLinesAndGoesOn) {
  // Apart from the first two, the texts stay 81 bytes long, so it is the character that is refused
  // and not the length. Positions count from 1: 40 cells kept before the "x" put it at 41. The two
  // bytes of the accented letter replace two cells, and the message names the first of them, 0xC3.
  const std::vector<BadLine> bad = {
      {kPuzzle.substr(0, 80), "expected 81 cells, found 80"},
      {kPuzzle + "1", "expected 81 cells, found 82"},
      {kPuzzle.substr(0, 40) + "x" + kPuzzle.substr(41), "unexpected character 'x' at position 41"},
      {kPuzzle.substr(0, 40) + " " + kPuzzle.substr(41), "unexpected character ' ' at position 41"},
      {kPuzzle.substr(0, 10) + "\"" + kPuzzle.substr(11), "unexpected character '\\\"'"},
      {kPuzzle.substr(0, 10) + "\xc3\xa9" + kPuzzle.substr(12), "byte 0xC3"},
  };
  for (const BadLine& line : bad) {
    // Line 1 is blank, line 2 the bad one, line 3 a good puzzle.
    const Outcome run = Execute(RunSolve, {}, "\n" + line.text + "\n" + kPuzzle + "\n");
    // One bad line is enough for status 1, even though the good puzzle after it is still solved.
    EXPECT_EQ(run.status, 1) << line.text;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // The blank first line counts, so the reported number is the line's place in the input and not
    // among the puzzles.
    EXPECT_EQ(lines[0].rfind("{\"line\": 2, \"error\": \"", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(line.error_part), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].back(), '}');
    // The error line must be printable ASCII throughout, whatever the input held. A raw 0xC3 fails
    // either way: it is negative where char is signed, and above 0x7f where it is not.
    for (const char ch : lines[0]) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << lines[0];
    EXPECT_EQ(lines[1].rfind("{\"puzzle\": ", 0), 0u);
  }
}

TEST(CliSolveTest, RefusesUnknownOptions) {
  const Outcome run = Execute(RunSolve, {"--fast"}, kPuzzle);
  // Status 2 marks wrong usage, as against 1 for a bad input line; the valid puzzle on the input
  // must not be answered.
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("--fast"), std::string::npos);
}

TEST(CliHintTest, GivesTheFirstStepOrNothing) {
  // The second line is a finished grid, which is valid input without a hint, so the status stays
  // 0.
  const Outcome run = Execute(RunHint, {}, kPuzzle + "\n" + kSolution + "\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  const auto members = ObjectMembers(lines[0]);
  ASSERT_EQ(Keys(members), (std::vector<std::string>{"puzzle", "found", "result", "cell", "row",
                                                     "column", "symbol", "text"}))
      << lines[0];
  EXPECT_EQ(Value(members, "puzzle"), '"' + kPuzzle + '"');
  EXPECT_EQ(Value(members, "found"), "true");

  // The result is the engine's; the other members spell it out.
  Engine engine;
  engine.InitGeometry();
  LoadGridString(engine, kPuzzle);
  const std::string result = engine.FindHint();
  // Three digits for the cell and one for the symbol; the substr and stoi calls below rely on this
  // length.
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(Unquoted(Value(members, "result")), result);
  const int cell = std::stoi(result.substr(0, 3));
  const std::string symbol = result.substr(3);
  // Cells count from 1, so 1 is taken off before dividing: cell 41 gives 40 / 9 + 1 = 5 and 40 % 9
  // + 1 = 5, row 5 and column 5.
  const std::string row = std::to_string((cell - 1) / 9 + 1);
  const std::string column = std::to_string((cell - 1) % 9 + 1);
  EXPECT_EQ(Value(members, "cell"), std::to_string(cell));
  EXPECT_EQ(Value(members, "row"), row);
  EXPECT_EQ(Value(members, "column"), column);
  EXPECT_EQ(Unquoted(Value(members, "symbol")), symbol);
  // The hint must point at a cell the puzzle leaves open and name the symbol the solution has
  // there.
  EXPECT_EQ(kPuzzle[cell - 1], '0');
  EXPECT_EQ(symbol, kSolution.substr(cell - 1, 1));
  const std::string text = Unquoted(Value(members, "text"));
  const std::string start = "Row " + row + " column " + column;
  // Either wording is accepted, but the whole text must match, so nothing may follow the symbol.
  EXPECT_TRUE(text == start + " can only be " + symbol ||
              text == start + " could only be " + symbol)
      << text;

  // A complete grid has no step left.
  EXPECT_EQ(lines[1], "{\"puzzle\": \"" + kSolution + "\", \"found\": false}");
}

// The parts are looked for anywhere in the trace, not in order. The first given, 5 in A1, leaves
// 81 - 1 = 80 cells to go.
TEST(CliTraceTest, PrintsStepsHeadingsAndGridPictures) {
  const Outcome run = Execute(RunTrace, {}, kPuzzle + "\n");
  EXPECT_EQ(run.status, 0);
  for (const char* part :
       {"Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)",
        "Solving using method 1", "Removing 2 from [E5] leaves only 5",
        "number of possible solution is 1", "Last status",
        "\n |   1     2     3     4     5     6     7     8     9  \n", "\nA|   5     3     4"}) {
    // An expectation and not an assertion, so one run reports every part that is missing.
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(CliTraceTest, ShowsGuessesUnlessTheyAreOff) {
  EXPECT_NE(Execute(RunTrace, {}, kFewGuesses).out.find("Solving using guessing"),
            std::string::npos);
  const Outcome logic = Execute(RunTrace, {"--no-guess"}, kFewGuesses);
  EXPECT_EQ(logic.out.find("Guessing "), std::string::npos);
  EXPECT_NE(logic.out.find("minimum possible solution is "), std::string::npos);
}

// The built binary: main hands each command its arguments and input, and the exit status tells
// a script how the run went.
TEST(CliBinaryTest, ExitStatusTellsHowTheRunWent) {
  const Outcome good = RunBinary({"solve"}, kPuzzle + "\n");
  EXPECT_EQ(good.status, 0) << good.err;
  // The binary must write byte for byte what the command writes in this process, so main may add
  // nothing of its own to standard output.
  EXPECT_EQ(good.out, Execute(RunSolve, {}, kPuzzle + "\n").out);

  // The bad line comes first, so the hint found after it shows that the tool read on.
  const Outcome bad = RunBinary({"hint"}, "123\n" + kPuzzle + "\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out.rfind("{\"line\": 1, \"error\": \"expected 81 cells, found 3\"}\n", 0), 0u)
      << bad.out;
  EXPECT_NE(bad.out.find("\"found\": true"), std::string::npos);

  const Outcome created = RunBinary({"create", "--level", "2", "--seed", "5"}, "");
  EXPECT_EQ(created.status, 0) << created.err;
  // Comparing two separate runs works because the same level and seed must give the same output.
  EXPECT_EQ(created.out, testing::ExecuteCreate({"--level", "2", "--seed", "5"}).out);

  const Outcome unknown = RunBinary({"unknown"}, "");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("norvane-cli: unknown command unknown"), std::string::npos);
  // No command at all is wrong usage too, with the same status as an unknown one.
  EXPECT_EQ(RunBinary({}, "").status, 2);
  const Outcome help = RunBinary({"--help"}, "");
  // Help that was asked for is a success and goes to standard output, where a script can read it.
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("norvane-cli COMMAND", 0), 0u) << help.out;
}

}  // namespace
}  // namespace norvane::cli
