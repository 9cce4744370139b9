// norvane-cli's solve, hint and trace commands on input streams, as a script would use them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"

namespace norvane::cli {
namespace {

// A puzzle that the givens' singles finish, and its solution.
const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Needs guessing; logic alone stalls.
const std::string kHard =
    "100007090030020008009600500005300900010080002600004000300000010040000007007000300";

struct Outcome {
  int status;
  std::string out;
  std::string err;
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

using Command = int (*)(const Args&, std::istream&, std::ostream&, std::ostream&);

Outcome Execute(Command command, const Args& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = command(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(CliSolveTest, WritesEveryKeyInOrder) {
  const Outcome run = Execute(RunSolve, {}, kPuzzle + "\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 1u);
  std::string candidates;
  for (std::size_t i = 0; i < kSolution.size(); ++i)
    candidates += (i ? ", \"" : "\"") + kSolution.substr(i, 1) + "\"";
  const std::regex shape("\\{\"puzzle\": \"" + kPuzzle + "\", \"solved\": true, \"grid\": \"" +
                         kSolution + "\", \"candidates\": \\[" + candidates +
                         "\\], \"score\": [0-9]+, \"trail\": \"1[0-9]*\", \"solution_count\": "
                         "1, \"guess_used\": false\\}");
  EXPECT_TRUE(std::regex_match(lines[0], shape)) << lines[0];
}

TEST(CliSolveTest, NoGuessStopsWhereLogicStalls) {
  const Outcome guessing = Execute(RunSolve, {}, kHard);
  const Outcome logic = Execute(RunSolve, {"--no-guess"}, kHard);
  EXPECT_NE(guessing.out.find("\"guess_used\": true"), std::string::npos) << guessing.out;
  EXPECT_NE(logic.out.find("\"solved\": false"), std::string::npos) << logic.out;
  EXPECT_NE(logic.out.find("\"guess_used\": false"), std::string::npos) << logic.out;
  // Unsettled cells show as "0" in the grid and keep their candidates.
  EXPECT_NE(logic.out.find("\"grid\": \"1"), std::string::npos);
  EXPECT_NE(logic.out.find("0"), std::string::npos);
}

TEST(CliSolveTest, AcceptsDotsBlanksTabsAndCarriageReturns) {
  std::string dotted = kPuzzle;
  for (char& ch : dotted)
    if (ch == '0') ch = '.';
  const Outcome run = Execute(RunSolve, {}, "\n  " + dotted + "\t\r\n\t" + kPuzzle + " \n\n");
  EXPECT_EQ(run.status, 0) << run.out;
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines)
    EXPECT_EQ(line.rfind("{\"puzzle\": \"" + kPuzzle + "\", \"solved\": true", 0), 0u) << line;
}

struct BadLine {
  std::string text;
  std::string error_part;
};

TEST(CliSolveTest, ReportsMalformedLinesAndGoesOn) {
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
    EXPECT_EQ(run.status, 1) << line.text;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].rfind("{\"line\": 2, \"error\": \"", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(line.error_part), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].back(), '}');
    for (const char ch : lines[0]) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << lines[0];
    EXPECT_EQ(lines[1].rfind("{\"puzzle\": ", 0), 0u);
  }
}

TEST(CliSolveTest, RefusesUnknownOptions) {
  const Outcome run = Execute(RunSolve, {"--fast"}, kPuzzle);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("--fast"), std::string::npos);
}

TEST(CliHintTest, GivesTheFirstStepOrNothing) {
  const Outcome run = Execute(RunHint, {}, kPuzzle + "\n" + kSolution + "\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::regex found(
      "\\{\"puzzle\": \"" + kPuzzle +
      "\", \"found\": true, \"result\": \"(\\d{3})(\\d)\", \"cell\": (\\d+), \"row\": (\\d), "
      "\"column\": (\\d), \"symbol\": \"(\\d)\", \"text\": \"Row (\\d) column (\\d) (can|could) "
      "only be (\\d)\"\\}");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, found)) << lines[0];
  const int cell = std::stoi(m[1]);
  EXPECT_EQ(std::stoi(m[3]), cell);
  EXPECT_EQ(cell, (std::stoi(m[4]) - 1) * 9 + std::stoi(m[5]));
  EXPECT_EQ(m[2], m[6]);
  EXPECT_EQ(m[6], m[10]);
  EXPECT_EQ(m[4], m[7]);
  EXPECT_EQ(m[5], m[8]);
  EXPECT_EQ(kPuzzle[cell - 1], '0');
  EXPECT_EQ(std::string(1, kSolution[cell - 1]), m[6].str());
  // A complete grid has no step left.
  EXPECT_EQ(lines[1], "{\"puzzle\": \"" + kSolution + "\", \"found\": false}");
}

TEST(CliTraceTest, PrintsStepsHeadingsAndGridPictures) {
  const Outcome run = Execute(RunTrace, {}, kPuzzle + "\n");
  EXPECT_EQ(run.status, 0);
  for (const char* part :
       {"Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)",
        "Solving using method 1", "Removing 2 from [E5] leaves only 5",
        "number of possible solution is 1", "Last status",
        "\n |   1     2     3     4     5     6     7     8     9  \n", "\nA|   5     3     4"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(CliTraceTest, ShowsGuessesUnlessTheyAreOff) {
  EXPECT_NE(Execute(RunTrace, {}, kHard).out.find("Solving using guessing"), std::string::npos);
  const Outcome logic = Execute(RunTrace, {"--no-guess"}, kHard);
  EXPECT_EQ(logic.out.find("Guessing "), std::string::npos);
  EXPECT_NE(logic.out.find("minimum possible solution is "), std::string::npos);
}

}  // namespace
}  // namespace norvane::cli

namespace norvane::cli {
namespace {

// The installed binary as a script calls it: exit status and output through a pipe.
struct Piped {
  int status;
  std::string out;
};

Piped Pipe(const std::string& input, const std::string& arguments) {
  const std::string command =
      "printf '" + input + "' | " + NORVANE_CLI_PATH + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  Piped result{-1, {}};
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(CliBinaryTest, ExitStatusTellsHowTheRunWent) {
  const Piped good = Pipe(kPuzzle + "\\n", "solve");
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.out.rfind("{\"puzzle\": ", 0), 0u);

  const Piped bad = Pipe("123\\n" + kPuzzle + "\\n", "hint");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out.rfind("{\"line\": 1, \"error\": \"expected 81 cells, found 3\"}\n", 0), 0u)
      << bad.out;
  EXPECT_NE(bad.out.find("\"found\": true"), std::string::npos);

  EXPECT_EQ(Pipe("", "unknown").status, 2);
  EXPECT_EQ(Pipe("", "").status, 2);
  EXPECT_EQ(Pipe("", "--help").status, 0);
}

}  // namespace
}  // namespace norvane::cli
