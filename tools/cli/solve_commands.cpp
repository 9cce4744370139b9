// solve, hint and trace: the engine on each input puzzle.
#include <istream>
#include <ostream>
#include <string>

#include "commands.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "engine/solve_trace.h"
#include "input.h"
#include "io_status.h"
#include "json.h"

namespace norvane::cli {

namespace {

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

void WriteSolve(Engine& engine, bool solved, std::ostream& out) {
  const std::string grid = SettledGrid(engine);
  std::string candidates;
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    if (cell > 1) candidates += ", ";
    candidates += JsonString(engine.CandidateString(cell));
  }
  out << "{\"puzzle\": " << JsonString(engine.GetGridString())
      << ", \"solved\": " << JsonBool(solved) << ", \"grid\": " << JsonString(grid)
      << ", \"candidates\": [" << candidates << "], \"score\": " << engine.DifficultyScore()
      << ", \"trail\": " << JsonString(engine.MethodTrail())
      << ", \"solution_count\": " << engine.SolutionCount()
      << ", \"guess_used\": " << JsonBool(engine.GuessUsed()) << "}\n";
}

}  // namespace

int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  bool no_guess = false;
  if (!ParseNoGuess(args, no_guess, err)) return kExitUsage;
  Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(!no_guess);
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& line) {
    LoadGridString(engine, line.grid);
    const bool solved = engine.SolveGrid(true);
    WriteSolve(engine, solved, out);
  });
}

int RunHint(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    err << "norvane-cli: unknown option " << args.front() << "\n";
    return kExitUsage;
  }
  Engine engine;  // no host: every offered hint is accepted
  engine.InitGeometry();
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& line) {
    LoadGridString(engine, line.grid);
    const std::string result = engine.FindHint();
    out << "{\"puzzle\": " << JsonString(engine.GetGridString());
    if (result.empty()) {
      out << ", \"found\": false}\n";
      return;
    }
    const std::string cell = result.substr(0, result.size() - 1);
    out << ", \"found\": true, \"result\": " << JsonString(result)
        << ", \"cell\": " << std::stoi(cell) << ", \"row\": " << engine.HintRow()
        << ", \"column\": " << engine.HintColumn()
        << ", \"symbol\": " << JsonString(engine.HintSymbol())
        << ", \"text\": " << JsonString(engine.HintText()) << "}\n";
  });
}

int RunTrace(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  bool no_guess = false;
  if (!ParseNoGuess(args, no_guess, err)) return kExitUsage;
  Engine engine;
  engine.InitGeometry();
  engine.SetGuessingAllowed(!no_guess);
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& line) {
    out << "=== puzzle " << line.grid << " (line " << line.line_number << ")\n";
    const SolveTrace trace = TraceSolve(engine, line.grid, true, nullptr);
    out << trace.printed << "=== " << (trace.solved ? "solved" : "not solved") << "\n";
  });
}

}  // namespace norvane::cli
