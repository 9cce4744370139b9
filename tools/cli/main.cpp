// norvane-cli: the solving engine without the window, for scripts, benchmarks and tests.
#include <iostream>
#if defined(NORVANE_CLI_BOOKLET) || defined(NORVANE_CLI_READ)
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>
#endif
#include <string>

#include "commands.h"
#include "io_status.h"
#ifdef NORVANE_CLI_READ
#include "read_options.h"
#endif

namespace norvane::cli {

// The text is one literal joined from pieces, and the same macros that add booklet and read to
// main's dispatch add their paragraphs here, so each build describes the commands it accepts. A
// new command needs a change in both places. The caller picks the stream: std::cout when help was
// asked for, std::cerr after a usage error.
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
         "  create --fresh --level L [--symmetry SYM] [--minimal] [--count K] [--seed S]\n"
         "                       K puzzles of level L made from a random full grid: exactly one\n"
         "                       solution, and the level rating gives L; SYM is how the givens\n"
         "                       lie: rotational (default), mirror, diagonal or none; --minimal:\n"
         "                       no given can go without a second solution\n"
         "  create --needs TECHNIQUE [--symmetry SYM] [--count K] [--seed S]\n"
         "                       K puzzles whose solve without guessing needs TECHNIQUE, one of\n"
         "                       hidden-singles, claiming, pointing, hidden-subsets, squares,\n"
         "                       naked-pairs, cell-forcing\n"
         "  daily [--date YYYY-MM-DD]\n"
         "                       the day's puzzle (today's by default; Monday level 1 to Sunday\n"
         "                       level 7) as one line with \"date\", \"level\", \"puzzle\" and\n"
         "                       \"solution\"; reads no input\n"
#ifdef NORVANE_CLI_BOOKLET
         "  booklet --level L --count K [--per-page P] [--solutions] [--fresh] [--seed S] -o FILE\n"
         "                       a PDF booklet of K new puzzles (1 to 200) of level L, P a "
         "page\n                       (1, 2, 4 or 6; default 4), with --solutions their "
         "solutions\n                       after them; --seed S gives the puzzles of create "
         "--seed S;\n                       --fresh: freshly made puzzles, as create --fresh "
         "makes them\n"
#endif
#ifdef NORVANE_CLI_READ
         "  read FILE...         the puzzle in each picture file (PNG, JPEG, BMP, TIFF, WebP): "
         "one\n"
         "                       line per FILE, in argument order, with \"puzzle\", \"uncertain\"\n"
         "                       (the cells read with doubt, as indices 0 to 80, least certain\n"
         "                       first) and \"solutions\" (0, 1 or 2 for several), or with\n"
         "                       \"error\"; exit status 1 when some FILE gave an error; reads no\n"
         "                       input; --jobs N reads N files at once\n"
#endif
         "\n"
         "Every command takes --jobs N (before or after its name): solve, hint and rate work\n"
         "on N puzzles at once (default: the number of processors) and write the same output,\n"
         "in input order, for every N; so do create --fresh and create --needs, which write\n"
         "the same puzzles for a seed whatever N is. trace, create from the templates\n"
#ifdef NORVANE_CLI_BOOKLET
         "(their puzzles take microseconds), daily and booklet work on one at a time.\n\n"
#else
         "(their puzzles take microseconds) and daily work on one at a time.\n\n"
#endif
         "Exit status: 0 all went well, 1 some input line was malformed (and reported) or a\n"
         "puzzle could not be made, 2 a usage error, 3 reading the input or writing the output\n"
         "failed.\n";
}

#if defined(NORVANE_CLI_BOOKLET) || defined(NORVANE_CLI_READ)
// "booklet" and "read" run norvane-cli-booklet and norvane-cli-read from this program's own
// folder (never one found on the PATH) with the command's arguments; that program's exit status
// is the run's.
int HandOver(const std::string& command, const Args& args, std::ostream& err) {
  // readlink adds no NUL and returns the number of bytes it stored, so the string starts at full
  // size and is cut to that number below.
  std::string self(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0) {
    err << "norvane-cli: " << command
        << ": cannot find this program's folder: " << std::strerror(errno) << "\n";
    return kExitIoFailure;
  }
  self.resize(static_cast<std::size_t>(length));
  // Keeps the folder with its last slash: /opt/bin/norvane-cli and the command read give
  // /opt/bin/norvane-cli-read.
  const std::string program = self.substr(0, self.rfind('/') + 1) + "norvane-cli-" + command;
  // execv wants pointers to non-const characters but does not write through them, hence the casts.
  // The pointers lead into program and args, so both must stay alive and unchanged until the call.
  // The first entry is the program's own path, by convention, and a null pointer has to end the
  // list.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // A successful execv replaces this process without running destructors or exit handlers, so text
  // still buffered in std::cout would be lost.
  std::cout.flush();
  execv(program.c_str(), argv.data());
  // execv returns only when it failed, so reaching this line means that the other program was not
  // started.
  err << "norvane-cli: " << command << ": cannot run " << program << ": " << std::strerror(errno)
      << "\n";
  return kExitIoFailure;
}
#endif

}  // namespace norvane::cli

int main(int argc, char** argv) {
  using namespace norvane::cli;
  // Has to come before any input or output on the standard streams. They then use buffers of their
  // own, which is quicker for long inputs, but output written with C stdio would no longer keep
  // its order with theirs.
  std::ios::sync_with_stdio(false);
  Args words(argv + 1, argv + argc);
  // "--jobs N" may also come before the command: it is handed on with the command's options.
  Args leading;
  // Takes whole pairs, without checking the value. A lone --jobs with nothing after it stays in
  // words and ends up as an unknown command.
  while (words.size() >= 2 && words[0] == "--jobs") {
    leading.insert(leading.end(), words.begin(), words.begin() + 2);
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string command = words[0];
  Args args(words.begin() + 1, words.end());
  // The leading pairs go behind the command's own options: "--jobs 2 daily --jobs 4" gives "--jobs
  // 4 --jobs 2", and TakeJobs, which keeps the last value, sets 2.
  args.insert(args.end(), leading.begin(), leading.end());
  // Names must match exactly, and each function's result becomes the exit status. Only the
  // commands that read puzzles are given std::cin.
  if (command == "solve") return RunSolve(args, std::cin, std::cout, std::cerr);
  if (command == "hint") return RunHint(args, std::cin, std::cout, std::cerr);
  if (command == "trace") return RunTrace(args, std::cin, std::cout, std::cerr);
  if (command == "rate") return RunRate(args, std::cin, std::cout, std::cerr);
  if (command == "create") return RunCreate(args, std::cout, std::cerr);
  if (command == "daily") return RunDaily(args, std::cout, std::cerr);
#ifdef NORVANE_CLI_BOOKLET
  // The arguments are handed over unchecked. In a build without this macro, booklet falls through
  // to the unknown command message.
  if (command == "booklet") return HandOver(command, args, std::cerr);
#endif
#ifdef NORVANE_CLI_READ
  // Bad arguments are told here, with the usage text, before the hand-over.
  if (command == "read") {
    // Only success or failure counts here: the parsed result is dropped, and HandOver passes on
    // args.
    if (!ParseRead(args, std::cerr)) {
      PrintUsage(std::cerr);
      return kExitUsage;
    }
    return HandOver(command, args, std::cerr);
  }
#endif
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage(std::cout);
    // Help is this run's output, so it gets the same check as puzzles do: if standard output
    // cannot be written, the status is kExitIoFailure and not kExitOk.
    return StreamCheck().Finish(kExitOk, std::cout, std::cerr);
  }
  std::cerr << "norvane-cli: unknown command " << command << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}
