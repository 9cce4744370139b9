// rate and create, run as the built norvane-cli.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "template_checks.h"

namespace {

// Runs norvane-cli as a separate process and checks what a caller would see: exit status, output
// lines and error text. RunCli passes the input and collects both outputs through files in the
// test's temporary folder, then hands them back in a CliResult. The tests match those lines
// against regular expressions or count solutions and givens on the grids. Fixed seeds make runs
// comparable with one another.
struct CliResult {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string err;
};

// Runs norvane-cli with args, input on standard input.
CliResult RunCli(const std::string& args, const std::string& input = "") {
  // Named after the running test, so RunCli must be called inside one. A second call in the same
  // test overwrites these files, but earlier results stay valid because they were read into
  // memory.
  const std::string base = ::testing::TempDir() + "creation_cli_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // shell opens it.
  std::ofstream(base + ".in") << input;
  // The paths are quoted but args is not, so the shell splits it into separate options.
  const std::string command = std::string("'") + NORVANE_CLI + "' " + args + " < '" + base +
                              ".in' > '" + base + ".out' 2> '" + base + ".err'";
  CliResult run;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit code; anything but a normal exit gives -1,
  // which no test expects.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(base + ".out");
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  std::stringstream err;
  err << std::ifstream(base + ".err").rdbuf();
  run.err = err.str();
  return run;
}

constexpr const char* kPuzzle =
    "000040060010006050030080000005007840000000701000000090000051400008090006407300000";

TEST(CreationCliTest, RateWritesOneObjectPerPuzzleWithKeysInOrder) {
  const std::string dotted = std::regex_replace(std::string(kPuzzle), std::regex("0"), ".");
  // Three input lines but two results: the blank one yields no output, and the dotted form must
  // come back with zeros.
  const CliResult run = RunCli("rate --seed 4", std::string(kPuzzle) + "\n\n" + dotted + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u);
  const std::regex shape(
      "\\{\"puzzle\": \"([0-9]{81})\", \"A\": (\\d+), \"B\": (\\d+), \"x\": ([0-9.]+), "
      "\"index\": ([0-6]), \"level\": \"([1-7])\"\\}");
  for (const std::string& line : run.lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, shape)) << line;
    EXPECT_EQ(m[1], kPuzzle);
    // For example, A 250 and B 40 need x to be 100.
    EXPECT_DOUBLE_EQ(std::stod(m[4]), std::stod(m[2]) * std::stod(m[3]) / 100);
    EXPECT_EQ(std::stoi(m[6]), std::stoi(m[5]) + 1);
  }
}

TEST(CreationCliTest, RateVerboseListsTenSamplesAndRepeatsUnderASeed) {
  const CliResult first = RunCli("rate --verbose --seed 9", std::string(kPuzzle) + "\n");
  const CliResult again = RunCli("rate --seed 9 --verbose", std::string(kPuzzle) + "\n");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.lines.size(), 1u);
  EXPECT_EQ(first.lines, again.lines);
  const std::string& line = first.lines[0];
  const std::regex sample(
      "\\{\"grid\": \"[0-9]{81}\", \"solved\": (true|false), \"score\": \\d+, \"trail\": "
      "\"[0-9]*\"\\}");
  const auto count =
      std::distance(std::sregex_iterator(line.begin(), line.end(), sample), std::sregex_iterator());
  EXPECT_EQ(count, 10);
  EXPECT_EQ(line.rfind("{\"puzzle\": ", 0), 0u);
  EXPECT_NE(line.find("}], \"A\": "), std::string::npos);
}

TEST(CreationCliTest, RateReportsMalformedLinesAndGoesOn) {
  const CliResult run = RunCli("rate --seed 1", "12x\n" + std::string(kPuzzle) + "\n");
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 2u);
  // Input lines count from 1, and the error takes the bad line's place in the output.
  EXPECT_EQ(run.lines[0].rfind("{\"line\": 1, \"error\": \"", 0), 0u) << run.lines[0];
  EXPECT_EQ(run.lines[1].rfind("{\"puzzle\": ", 0), 0u);
}

TEST(CreationCliTest, CreateWritesUniquePuzzlesOfTheLevel) {
  const CliResult run = RunCli("create --level 3 --count 4 --seed 12");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 4u);
  for (const std::string& grid : run.lines) {
    ASSERT_EQ(grid.size(), 81u);
    EXPECT_EQ(norvane::templates::CountSolutions(grid), 1) << grid;
    const int givens = norvane::templates::GivenCount(grid);
    EXPECT_GE(givens, 25);
    EXPECT_LE(givens, 34);
  }
  // Reordered options with the same seed must give the same puzzles; without a count, one is
  // written.
  EXPECT_EQ(RunCli("create --seed 12 --count 4 --level 3").lines, run.lines);
  EXPECT_EQ(RunCli("create --level 3").lines.size(), 1u);
}

TEST(CreationCliTest, BadArgumentsAreRefusedWithStatusTwo) {
  for (const char* args : {"create --level 0", "create --level 8", "create --level two", "create",
                           "create --level 3 --count -1", "rate --seed x", "rate --fast"}) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.lines.empty()) << args;
    EXPECT_NE(run.err.find("norvane-cli: "), std::string::npos) << args;
  }
  EXPECT_NE(RunCli("create --level 9").err.find("from 1 to 7"), std::string::npos);
}

}  // namespace
