// norvane-cli never reports a failure as success: a failed read of the input or write of the
// output ends with a message and exit status 3; a line over the length limit is malformed and is
// skipped without being held in memory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <ios>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "commands.h"
#include "input.h"
#include "io_status.h"
#include "puzzle_jobs.h"

namespace norvane::cli {
namespace {

const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

using Command = int (*)(const Args&, std::istream&, std::ostream&, std::ostream&);

struct NamedCommand {
  const char* name;
  Command run;
  Args args;
};

// Every command that reads puzzles, each with the options it knows, working on jobs puzzles at
// once.
std::vector<NamedCommand> ReadingCommands(const std::string& jobs) {
  return {{"solve", RunSolve, {"--jobs", jobs}},
          {"solve --no-guess", RunSolve, {"--no-guess", "--jobs", jobs}},
          {"hint", RunHint, {"--jobs", jobs}},
          {"trace", RunTrace, {"--jobs", jobs}},
          {"rate", RunRate, {"--seed", "1", "--jobs", jobs}}};
}

// Takes no byte: every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

// Serves its text, then fails as a read error does (a file buffer throws, the stream sets
// badbit).
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    errno = EIO;
    throw std::ios_base::failure("read error");
  }

 private:
  std::string text_;
};

// With one job the first failed output stops the reading at once; with more (trace excepted,
// which works one puzzle at a time) the reading stops at the latest when the window of lines
// read ahead is full.
TEST(CliIoFailureTest, AFailedWriteEndsTheRunWithStatus3) {
  const std::size_t line = kPuzzle.size() + 1;
  for (const std::string jobs : {"1", "2"}) {
    for (const NamedCommand& command : ReadingCommands(jobs)) {
      SCOPED_TRACE(command.name + std::string(" --jobs ") + jobs);
      std::string input;
      for (std::size_t i = 0; i < 4 * WindowSize(2); ++i) input += kPuzzle + "\n";
      std::istringstream in(input);
      FullBuffer full;
      std::ostream out(&full);
      std::ostringstream err;
      EXPECT_EQ(command.run(command.args, in, out, err), kExitIoFailure);
      EXPECT_EQ(err.str(), "norvane-cli: cannot write the output: No space left on device\n");
      const std::streampos stop = in.tellg();
      if (jobs == "1" || command.run == RunTrace) {
        EXPECT_EQ(stop, std::streampos(line));
      } else {
        EXPECT_GE(stop, std::streampos(line));
        EXPECT_LE(stop, std::streampos((WindowSize(2) + 1) * line));
      }
    }
  }
}

TEST(CliIoFailureTest, CreateStopsAtAFailedWrite) {
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunCreate({"--level", "2", "--count", "1000000000", "--seed", "3"}, out, err),
            kExitIoFailure);
  EXPECT_EQ(err.str(), "norvane-cli: cannot write the output: No space left on device\n");
}

TEST(CliIoFailureTest, AReadErrorIsNotTheEndOfTheInput) {
  for (const std::string jobs : {"1", "2"}) {
    for (const NamedCommand& command : ReadingCommands(jobs)) {
      SCOPED_TRACE(command.name + std::string(" --jobs ") + jobs);
      // The first line is complete; the second breaks off at the read error and is dropped.
      FailingInput buffer(kPuzzle + "\n" + kPuzzle.substr(0, 30));
      std::istream in(&buffer);
      std::ostringstream out, err;
      EXPECT_EQ(command.run(command.args, in, out, err), kExitIoFailure);
      EXPECT_EQ(err.str(), "norvane-cli: cannot read the input: Input/output error\n");
      EXPECT_NE(out.str().find(kPuzzle), std::string::npos) << out.str();
      EXPECT_EQ(out.str().find("\"line\": 2"), std::string::npos) << out.str();
    }
  }
}

struct LongLine {
  const char* name;
  std::string line;
  std::string first_output;  // the start of the output's first line
  int status;
};

TEST(CliLineLimitTest, ALineOverTheLimitIsMalformedAndTheRunGoesOn) {
  const std::string too_long =
      "{\"line\": 1, \"error\": \"line too long: more than 4096 characters\"}";
  const std::vector<LongLine> cases = {
      {"puzzle with blanks up to the limit", kPuzzle + std::string(kMaxLineLength - 81, ' '),
       "{\"puzzle\": \"" + kPuzzle + "\"", kExitOk},
      {"digits up to the limit", std::string(kMaxLineLength, '1'),
       "{\"line\": 1, \"error\": \"expected 81 cells, found 4096\"}", kExitMalformed},
      {"one over the limit", std::string(kMaxLineLength + 1, '1'), too_long, kExitMalformed},
      {"puzzle with one blank too many", kPuzzle + std::string(kMaxLineLength - 80, ' '), too_long,
       kExitMalformed},
      {"CR over the limit", std::string(kMaxLineLength, '1') + "\r", too_long, kExitMalformed},
      {"a megabyte", std::string(1 << 20, '.'), too_long, kExitMalformed},
  };
  for (const LongLine& c : cases) {
    SCOPED_TRACE(c.name);
    // The long line, then a puzzle on line 2, once with a final line end and once without.
    for (const std::string& end : {std::string("\n"), std::string()}) {
      std::istringstream in(c.line + "\n" + kPuzzle + end);
      std::ostringstream out, err;
      const int status = RunHint({}, in, out, err);
      const std::string text = out.str();
      EXPECT_EQ(text.rfind(c.first_output, 0), 0u) << text.substr(0, 200);
      EXPECT_EQ(status, c.status);
      const std::size_t second = text.find('\n') + 1;
      EXPECT_EQ(text.compare(second, 12 + kPuzzle.size(), "{\"puzzle\": \"" + kPuzzle), 0)
          << text.substr(second);
      EXPECT_TRUE(err.str().empty());
    }
  }
}

TEST(CliLineLimitTest, LongLinesInARowKeepTheLineNumbers) {
  const std::string input = std::string(kMaxLineLength + 1, '1') + "\n" + kPuzzle + "\n" +
                            std::string(kMaxLineLength + 5, '.') + "\n\n" + kPuzzle + "\n";
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(RunSolve({}, in, out, err), kExitMalformed);
  const std::string too_long = ", \"error\": \"line too long: more than 4096 characters\"}";
  const std::vector<std::string> starts = {"{\"line\": 1" + too_long, "{\"puzzle\": \"" + kPuzzle,
                                           "{\"line\": 3" + too_long, "{\"puzzle\": \"" + kPuzzle};
  std::istringstream lines(out.str());
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), starts.size()) << out.str();
  for (std::size_t i = 0; i < starts.size(); ++i)
    EXPECT_EQ(got[i].rfind(starts[i], 0), 0u) << got[i];
}

// The installed binary run by the shell: its exit status and what it wrote to standard error.
struct ShellRun {
  int status = -1;
  std::string err;
};

ShellRun Shell(const std::string& command) {
  const std::string err_file =
      ::testing::TempDir() + "norvane_cli_err_" + std::to_string(getpid()) + ".txt";
  const int status = std::system((command + " 2>" + err_file).c_str());
  ShellRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err_file);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::remove(err_file.c_str());
  return run;
}

struct BinaryCase {
  const char* name;
  std::string command;  // run through sh, NORVANE_CLI_PATH in front
  int status;
  std::string err;
};

TEST(CliBinaryIoTest, StandardStreamsThatFailGiveStatus3) {
  const std::string cli = NORVANE_CLI_PATH;
  const std::string puzzles = std::string(NORVANE_TEST_DATA) + "/hard.txt";
  const std::string no_space = "norvane-cli: cannot write the output: No space left on device\n";
  const std::vector<BinaryCase> cases = {
      {"solve into a full disk", cli + " solve < " + puzzles + " > /dev/full", 3, no_space},
      {"trace into a full disk", cli + " trace < " + puzzles + " > /dev/full", 3, no_space},
      {"create into a full disk", cli + " create --level 1 > /dev/full", 3, no_space},
      {"fresh puzzles into a full disk",
       cli + " create --fresh --level 1 --count 5 --jobs 2 > /dev/full", 3, no_space},
      {"daily into a full disk", cli + " daily --date 2026-12-14 > /dev/full", 3, no_space},
      {"help into a full disk", cli + " --help > /dev/full", 3, no_space},
      {"a folder as input", cli + " hint < / > /dev/null", 3,
       "norvane-cli: cannot read the input: Is a directory\n"},
      {"a closed output is no success", cli + " solve < " + puzzles + " >&-", 3,
       "norvane-cli: cannot write the output: Bad file descriptor\n"},
      {"solve into the void", cli + " solve < " + puzzles + " > /dev/null", 0, ""},
  };
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShellRun run = Shell(c.command);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(CliBinaryIoTest, AnEndlessLineTakesNoMoreMemoryThanAShortOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows";
#else
  // 200 MB of digits on one line, then a puzzle, with the address space held to 100 MB: a reader
  // that keeps the line whole fails to allocate it.
  const std::string command = "(head -c 200000000 /dev/zero | tr '\\0' '1'; echo; echo " + kPuzzle +
                              ") | (ulimit -v 100000; " + NORVANE_CLI_PATH + " hint > /dev/null)";
  const ShellRun run = Shell(command);
  EXPECT_EQ(run.status, kExitMalformed) << run.err;
  EXPECT_EQ(run.err, "");
#endif
}

}  // namespace
}  // namespace norvane::cli
