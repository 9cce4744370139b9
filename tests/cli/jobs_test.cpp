// --jobs: the puzzles shared out among threads give, line for line, the output of one job, for
// every command and puzzle set, malformed and blank lines included; create repeats a seed
// whatever the number of jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_run.h"
#include "commands.h"
#include "io_status.h"
#include "puzzle_jobs.h"

namespace norvane::cli {
namespace {

using testing::Command;
using testing::Execute;
using testing::ExecuteCreate;
using testing::Outcome;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string DataFile(const std::string& name) {
  return std::string(NORVANE_TEST_DATA) + "/" + name;
}

// The first lines of a puzzle set, up to count (all of them for a large count).
std::string FirstLines(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < count && end < text.size(); ++i) {
    end = text.find('\n', end);
    end = end == std::string::npos ? text.size() : end + 1;
  }
  return text.substr(0, end);
}

Args Joined(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct JobsCase {
  const char* name;
  Command command;
  Args args;
  const char* file;
  std::size_t lines;  // the first lines of file taken
};

// The case in --gtest_list_tests: "SolveHard: solve on 100 lines of hard.txt".
void PrintTo(const JobsCase& c, std::ostream* os) {
  *os << c.name << ":";
  if (c.command == RunSolve) *os << " solve";
  if (c.command == RunHint) *os << " hint";
  if (c.command == RunRate) *os << " rate";
  for (const std::string& arg : c.args) *os << " " << arg;
  *os << " on " << c.lines << " lines of " << c.file;
}

class CliJobsTest : public ::testing::TestWithParam<JobsCase> {};

// Outputs of --jobs 2 and 4 against --jobs 1, which reads, works and writes one line at a time.
TEST_P(CliJobsTest, EveryNumberOfJobsWritesTheOutputOfOne) {
  const JobsCase& c = GetParam();
  const std::string input = FirstLines(ReadFile(DataFile(c.file)), c.lines);
  ASSERT_FALSE(input.empty()) << c.file;
  Args one = c.args;
  one.insert(one.end(), {"--jobs", "1"});
  const Outcome expected = Execute(c.command, one, input);
  ASSERT_FALSE(expected.out.empty());
  for (const char* jobs : {"2", "4"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    Args args = c.args;
    args.insert(args.end(), {"--jobs", jobs});
    const Outcome run = Execute(c.command, args, input);
    EXPECT_EQ(run.status, expected.status);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
  }
}

// Puzzle sets whole, except where a command costs much per puzzle (rate solves ten copies).
INSTANTIATE_TEST_SUITE_P(
    Corpora, CliJobsTest,
    ::testing::Values(
        JobsCase{"SolveHard", RunSolve, {}, "hard.txt", 100},
        JobsCase{"SolveExpert", RunSolve, {}, "qqwing_expert.txt", 1000},
        JobsCase{"NoGuessSimple", RunSolve, {"--no-guess"}, "qqwing_simple.txt", 1000},
        JobsCase{"NoGuessIntermediate", RunSolve, {"--no-guess"}, "qqwing_intermediate.txt", 1000},
        JobsCase{"HintEasy", RunHint, {}, "qqwing_easy.txt", 1000},
        JobsCase{"HintExpert", RunHint, {}, "qqwing_expert.txt", 1000},
        JobsCase{"RateExpert", RunRate, {"--seed", "1"}, "qqwing_expert.txt", 300},
        JobsCase{"RateVerboseHard", RunRate, {"--seed", "7", "--verbose"}, "hard.txt", 100}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Malformed lines between the puzzles, a blank line and an overlong one: the same reports, in
// place, and the same exit status, for more lines than one window holds.
TEST(CliJobsInputTest, MalformedAndBlankLinesKeepTheirPlaces) {
  const std::string puzzles = ReadFile(DataFile("qqwing_simple.txt"));
  std::string input;
  std::size_t start = 0;
  for (int i = 0; start < puzzles.size(); ++i) {
    const std::size_t end = puzzles.find('\n', start);
    input += puzzles.substr(start, end - start + 1);
    start = end + 1;
    if (i % 7 == 3) input += "12x\n";
    if (i % 11 == 5) input += "\n  \n";
    if (i == 500) input += std::string(kMaxLineLength + 3, '5') + "\n";
  }
  const Outcome one = Execute(RunHint, {"--jobs", "1"}, input);
  ASSERT_EQ(one.status, kExitMalformed);
  for (const char* jobs : {"2", "3"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const Outcome run = Execute(RunHint, {"--jobs", jobs}, input);
    EXPECT_EQ(run.status, kExitMalformed);
    EXPECT_EQ(run.out, one.out);
  }
}

TEST(CliJobsCreateTest, ASeedGivesTheSamePuzzlesWhateverTheJobs) {
  const Outcome one = ExecuteCreate({"--level", "5", "--count", "40", "--seed", "21"});
  ASSERT_EQ(one.status, kExitOk) << one.err;
  ASSERT_EQ(one.Lines().size(), 40u);
  for (const char* jobs : {"1", "2", "4"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const Outcome run =
        ExecuteCreate({"--level", "5", "--count", "40", "--seed", "21", "--jobs", jobs});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, one.out);
  }
}

// A client that sends one line and waits for its answer before it sends the next: every answer,
// a malformed line's report among them, comes while the input is still open, as --jobs 1 writes
// it. The wait is generous: it only keeps a missing answer from hanging the test.
TEST(CliJobsBinaryTest, EachAnswerComesBeforeTheNextLineIsSent) {
  constexpr std::chrono::seconds kPatience{120};
  std::vector<std::string> puzzles;
  std::istringstream lines(FirstLines(ReadFile(DataFile("hard.txt")), 3));
  for (std::string line; std::getline(lines, line);) puzzles.push_back(line);
  ASSERT_EQ(puzzles.size(), 3u);
  const std::vector<std::string> sent{puzzles[0], "12x", puzzles[1], puzzles[2]};
  std::string input;
  for (const std::string& line : sent) input += line + "\n";
  const std::vector<std::pair<Command, Args>> commands{
      {RunHint, {"hint"}}, {RunSolve, {"solve"}}, {RunRate, {"rate", "--seed", "1"}}};
  for (const auto& [command, words] : commands) {
    SCOPED_TRACE(words.front());
    const Args options(words.begin() + 1, words.end());
    const Outcome one = Execute(command, Joined(options, {"--jobs", "1"}), input);
    ASSERT_EQ(one.Lines().size(), sent.size());
    testing::Dialogue cli(Joined(words, {"--jobs", "2"}));
    ASSERT_TRUE(cli.Started());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      ASSERT_TRUE(cli.Send(sent[i]));
      const std::optional<std::string> answer = cli.ReadLine(kPatience);
      ASSERT_TRUE(answer) << "no answer to line " << i + 1 << " while the input was open";
      EXPECT_EQ(*answer, one.Lines()[i]);
    }
    cli.CloseInput();
    EXPECT_EQ(cli.ReadLine(kPatience), std::nullopt);  // nothing more once the input ends
    EXPECT_EQ(cli.Wait(), kExitMalformed);
  }
}

// The built tool on standard input and output (std::cin is tied to std::cout), a whole puzzle
// set through files: --jobs before or after the command, and the default, as one job.
TEST(CliJobsBinaryTest, StandardStreamsGiveTheOutputOfOneJob) {
  const std::string cli = NORVANE_CLI_PATH;
  const std::string input = DataFile("qqwing_expert.txt");
  const std::string base = ::testing::TempDir() + "norvane_jobs_" + std::to_string(getpid());
  auto run = [&](const std::string& options, const std::string& name) {
    const std::string file = base + "_" + name + ".txt";
    const int status = std::system((cli + " " + options + " < " + input + " > " + file).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << options;
    const std::string text = ReadFile(file);
    std::remove(file.c_str());
    return text;
  };
  const std::string one = run("solve --jobs 1", "one");
  ASSERT_EQ(std::count(one.begin(), one.end(), '\n'), 1000);
  EXPECT_EQ(run("solve --jobs 3", "after"), one);
  EXPECT_EQ(run("--jobs 2 solve", "before"), one);
  EXPECT_EQ(run("solve", "default"), one);
}

}  // namespace
}  // namespace norvane::cli
