// norvane-cli: the solving engine without the window, for scripts, benchmarks and tests.
#include <iostream>
#include <string>

#include "commands.h"
#include "io_status.h"

namespace norvane::cli {

void PrintUsage(std::ostream& out) {
  out << "norvane-cli COMMAND [OPTIONS] reads puzzles from standard input, one per line.\n"
         "Input: every non-blank line is one puzzle: 81 characters, row by row, \"1\"..\"9\" a "
         "given,\n\"0\" or \".\" an empty cell; blanks, tabs and a final CR around it are "
         "ignored.\nOutput: JSON Lines, one object per puzzle.\n\n"
         "Commands:\n"
         "  solve [--no-guess]   solve each puzzle (guessing allowed unless --no-guess)\n"
         "  hint                 the next logical step of each puzzle\n"
         "  trace [--no-guess]   the step trace of one solve per puzzle, as plain text\n"
         "  rate [--seed S] [--verbose]\n"
         "                       the level (1 to 7) of each puzzle by the level rating;\n"
         "                       --verbose adds the ten shuffled samples, --seed S repeats a run\n"
         "  create --level L [--count K] [--seed S]\n"
         "                       K new puzzles (default 1) of level L (1 to 7), one GridString\n"
         "                       per line; reads no input\n"
#ifdef NORVANE_CLI_BOOKLET
         "  booklet --level L --count K [--per-page P] [--solutions] [--seed S] -o FILE\n"
         "                       a PDF booklet of K new puzzles (1 to 200) of level L, P a "
         "page\n                       (1, 2, 4 or 6; default 4), with --solutions their "
         "solutions\n                       after them; --seed S gives the puzzles of create "
         "--seed S\n"
#endif
         "\n"
         "Exit status: 0 all went well, 1 some input line was malformed (and reported),\n"
         "2 a usage error, 3 reading the input or writing the output failed.\n";
}

}  // namespace norvane::cli

int main(int argc, char** argv) {
  using namespace norvane::cli;
  std::ios::sync_with_stdio(false);
  if (argc < 2) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string command = argv[1];
  const Args args(argv + 2, argv + argc);
  if (command == "solve") return RunSolve(args, std::cin, std::cout, std::cerr);
  if (command == "hint") return RunHint(args, std::cin, std::cout, std::cerr);
  if (command == "trace") return RunTrace(args, std::cin, std::cout, std::cerr);
  if (command == "rate") return RunRate(args, std::cin, std::cout, std::cerr);
  if (command == "create") return RunCreate(args, std::cout, std::cerr);
#ifdef NORVANE_CLI_BOOKLET
  if (command == "booklet") return RunBooklet(args, std::cout, std::cerr);
#endif
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage(std::cout);
    return StreamCheck().Finish(kExitOk, std::cout, std::cerr);
  }
  std::cerr << "norvane-cli: unknown command " << command << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}
