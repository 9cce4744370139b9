// The tool's commands. Each reads puzzles from in, writes JSON Lines (or text) to out, flushes
// it and returns the exit status (io_status.h): a failure to read in or to write out is told on
// err and gives kExitIoFailure.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace norvane::cli {

using Args = std::vector<std::string>;

int RunSolve(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunHint(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunTrace(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunRate(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
// Reads no input.
int RunCreate(const Args& args, std::ostream& out, std::ostream& err);
// Reads no input.
int RunDaily(const Args& args, std::ostream& out, std::ostream& err);
// Reads no input; writes a PDF file (built with the window's libraries only).
int RunBooklet(const Args& args, std::ostream& out, std::ostream& err);

// Prints the usage text.
void PrintUsage(std::ostream& out);

}  // namespace norvane::cli
