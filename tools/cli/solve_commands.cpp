// solve, hint and trace: the engine on each input puzzle.
#include <bit>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "engine/solve_trace.h"
#include "input.h"
#include "io_status.h"
#include "jobs.h"
#include "json.h"
#include "puzzle_jobs.h"

namespace norvane::cli {

namespace {

// Writes the step trace to out as the solve goes, as PrintedTraceText gives it.
class PrintingHost : public EngineHost {
 public:
  explicit PrintingHost(std::ostream& out) : out_(out) {}
  bool TraceEnabled() const override { return true; }
  void Trace(std::string_view text) override { out_ << PrintedTraceText(text); }

 private:
  std::ostream& out_;
};

// Parses the one option these commands know. Returns false (after a message) on anything else.
bool ParseNoGuess(const Args& args, bool& no_guess, std::ostream& err) {
  no_guess = false;
  for (const std::string& arg : args) {
    if (arg == "--no-guess") {
      no_guess = true;
    } else {
      err << "norvane-cli: unknown option " << arg << "\n";
      return false;
    }
  }
  return true;
}

// The cell's CandidateString as a JSON string: symbols need no escapes, so they go in as they are.
void AppendCandidates(const Engine& engine, int cell, std::string& text) {
  const std::string& alphabet = engine.SymbolAlphabet();
  text += '"';
  for (Mask rest = engine.Candidates(cell); rest; rest = static_cast<Mask>(rest & (rest - 1)))
    text += alphabet[std::countr_zero(static_cast<unsigned>(rest))];
  text += '"';
}

// Each job's engine, set up by set_up.
template <typename SetUp>
std::vector<std::unique_ptr<Engine>> Engines(int jobs, SetUp&& set_up) {
  std::vector<std::unique_ptr<Engine>> engines;
  for (int job = 0; job < jobs; ++job) {
    engines.push_back(std::make_unique<Engine>());
    engines.back()->InitGeometry();
    set_up(*engines.back());
  }
  return engines;
}

class SolveWork : public PuzzleWork {
 public:
  SolveWork(int jobs, bool no_guess)
      : engines_(Engines(jobs, [&](Engine& e) { e.SetGuessingAllowed(!no_guess); })) {}

  void Work(int job, std::size_t, const PuzzleLine& line, std::string& text) override {
    Engine& engine = *engines_[job];
    LoadGridString(engine, line.grid);
    const bool solved = engine.SolveGrid(true);
    text += "{\"puzzle\": " + JsonString(engine.GetGridString());
    text += ", \"solved\": " + std::string(JsonBool(solved));
    text += ", \"grid\": " + JsonString(SettledGrid(engine));
    text += ", \"candidates\": [";
    for (int cell = 1; cell <= engine.CellCount(); ++cell) {
      if (cell > 1) text += ", ";
      AppendCandidates(engine, cell, text);
    }
    text += "], \"score\": " + std::to_string(engine.DifficultyScore());
    text += ", \"trail\": " + JsonString(engine.MethodTrail());
    text += ", \"solution_count\": " + std::to_string(engine.SolutionCount());
    text += ", \"guess_used\": " + std::string(JsonBool(engine.GuessUsed())) + "}\n";
  }

 private:
  std::vector<std::unique_ptr<Engine>> engines_;
};

// Accepts every offered hint (the engine's own host does).
class HintWork : public PuzzleWork {
 public:
  explicit HintWork(int jobs) : engines_(Engines(jobs, [](Engine&) {})) {}

  void Work(int job, std::size_t, const PuzzleLine& line, std::string& text) override {
    Engine& engine = *engines_[job];
    LoadGridString(engine, line.grid);
    const std::string result = engine.FindHint();
    text += "{\"puzzle\": " + JsonString(engine.GetGridString());
    if (result.empty()) {
      text += ", \"found\": false}\n";
      return;
    }
    const std::string cell = result.substr(0, result.size() - 1);
    text += ", \"found\": true, \"result\": " + JsonString(result);
    text += ", \"cell\": " + std::to_string(std::stoi(cell));
    text += ", \"row\": " + std::to_string(engine.HintRow());
    text += ", \"column\": " + std::to_string(engine.HintColumn());
    text += ", \"symbol\": " + JsonString(engine.HintSymbol());
    text += ", \"text\": " + JsonString(engine.HintText()) + "}\n";
  }

 private:
  std::vector<std::unique_ptr<Engine>> engines_;
};

}  // namespace

int RunSolve(const Args& given_args, std::istream& in, std::ostream& out, std::ostream& err) {
  Args args = given_args;
  int jobs = ProcessorCount();
  bool no_guess = false;
  if (!TakeJobs(args, jobs, err) || !ParseNoGuess(args, no_guess, err)) return kExitUsage;
  SolveWork work(jobs, no_guess);
  return ForEachPuzzleInJobs(in, out, err, jobs, work);
}

int RunHint(const Args& given_args, std::istream& in, std::ostream& out, std::ostream& err) {
  Args args = given_args;
  int jobs = ProcessorCount();
  if (!TakeJobs(args, jobs, err)) return kExitUsage;
  if (!args.empty()) {
    err << "norvane-cli: unknown option " << args.front() << "\n";
    return kExitUsage;
  }
  HintWork work(jobs);
  return ForEachPuzzleInJobs(in, out, err, jobs, work);
}

// The trace is written as the solve goes, one puzzle at a time whatever --jobs says: a trace
// runs to megabytes, which a batch would hold in memory.
int RunTrace(const Args& given_args, std::istream& in, std::ostream& out, std::ostream& err) {
  Args args = given_args;
  int jobs = 1;
  if (!TakeJobs(args, jobs, err)) return kExitUsage;
  bool no_guess = false;
  if (!ParseNoGuess(args, no_guess, err)) return kExitUsage;
  PrintingHost host(out);
  Engine engine(&host);
  engine.InitGeometry();
  engine.SetGuessingAllowed(!no_guess);
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& line) {
    out << "=== puzzle " << line.grid << " (line " << line.line_number << ")\n";
    LoadGridString(engine, line.grid);
    const bool solved = engine.SolveGrid(true);
    out << "=== " << (solved ? "solved" : "not solved") << "\n";
  });
}

}  // namespace norvane::cli
