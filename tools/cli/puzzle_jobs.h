// Puzzles worked on by several jobs at once, their outputs written in input order.
//
//   the reading thread:   line 1   line 2   (blank)   line 4   line 5 ...  into a window of
//                           |        |                  |        |         jobs x kLinesPerJob
//   job threads:          job 0    job 1              job 0    job 1 ...   places, each job
//                           |        |                  |        |         with its own engine
//   written in order:     out 1    out 2              out 4    out 5 ...   by the job that
//                                                                          finishes the front,
//                                                                          and flushed
//
// Reading keeps the one-line memory bound of ForEachPuzzle and waits while the window is full;
// the window holds at most its puzzles and their outputs.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "input.h"

namespace norvane::cli {

// Puzzles read ahead per job.
inline constexpr std::size_t kLinesPerJob = 64;

// The most puzzles and malformed lines the window holds for jobs jobs.
inline std::size_t WindowSize(int jobs) {
  return static_cast<std::size_t>(jobs) * kLinesPerJob;
}

// What a command does with each puzzle.
class PuzzleWork {
 public:
  virtual ~PuzzleWork() = default;
  // Called on the reading thread, in input order, before Work on the same puzzle: the place for
  // what must follow input order (the draws of a seeded generator). slot < WindowSize(jobs);
  // a slot is used again once its puzzle's output is written.
  virtual void Prepare(std::size_t /*slot*/, const PuzzleLine& /*puzzle*/) {}
  // Appends the puzzle's output to text. job is 0 .. jobs - 1; calls with the same job never
  // overlap, calls with different jobs may.
  virtual void Work(int job, std::size_t slot, const PuzzleLine& puzzle, std::string& text) = 0;
};

// ForEachPuzzle with the work shared among jobs threads (1 .. kMaxJobs): the same output, the
// same malformed-line reports and the same exit status. With one job (or when no thread can be
// started) every puzzle is read, worked and written before the next line is read; with more, a
// failed output stops the reading, which is at most one window ahead. Either way an answer
// leaves out as soon as it and every answer before it are ready, so that a client that waits for
// it before it sends the next line gets it: with one job in's tied stream (std::cout for
// std::cin) is flushed before each read; with more, the job that writes an answer flushes out.
int ForEachPuzzleInJobs(std::istream& in, std::ostream& out, std::ostream& err, int jobs,
                        PuzzleWork& work);

}  // namespace norvane::cli
