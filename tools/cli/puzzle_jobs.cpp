#include "puzzle_jobs.h"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "io_status.h"

namespace norvane::cli {

namespace {

// One place of the window: a puzzle and its output, or a malformed line and its reason.
struct Slot {
  PuzzleReader::Kind kind = PuzzleReader::Kind::kBlank;
  PuzzleLine puzzle;
  std::string error;
  std::string output;
  bool done = false;  // output (or error) ready to be written
};

int OneJob(std::istream& in, std::ostream& out, std::ostream& err, PuzzleWork& work) {
  std::string text;
  return ForEachPuzzle(in, out, err, [&](const PuzzleLine& puzzle) {
    work.Prepare(0, puzzle);
    text.clear();
    work.Work(0, 0, puzzle, text);
    out << text;
  });
}

// The window and the threads around it. Lines are numbered in reading order: [written_, read_)
// are in the window, [taken_, read_) still wait for a job.
class Window {
 public:
  // Starts the jobs; out is written through check.
  Window(int jobs, std::ostream& out, StreamCheck& check, PuzzleWork& work)
      : slots_(WindowSize(jobs)), out_(out), check_(check), work_(work) {
    for (int job = 0; job < jobs; ++job) {
      try {
        threads_.emplace_back([this, job] { RunJob(job); });
      } catch (const std::system_error&) {
        break;  // no more threads: the ones started share the work
      }
    }
  }

  // Ends the jobs once every line read is written (or the output has failed).
  ~Window() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      input_ended_ = true;
    }
    work_waiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  bool Started() const { return !threads_.empty(); }

  // Reads every line of reader into the window, waiting while it is full; stops early when the
  // output fails. Returns whether every line was a puzzle or blank.
  bool ReadAll(PuzzleReader& reader) {
    bool all_good = true;
    for (;;) {
      std::uint64_t number = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [this] { return output_failed_ || read_ - written_ < slots_.size(); });
        if (output_failed_) return all_good;
        number = read_;
      }
      Slot& slot = slots_[number % slots_.size()];
      if (!reader.Next(slot.kind, slot.puzzle, slot.error)) return all_good;
      if (slot.kind == PuzzleReader::Kind::kBlank) continue;
      const bool malformed = slot.kind == PuzzleReader::Kind::kMalformed;
      if (malformed) all_good = false;
      if (!malformed) work_.Prepare(number % slots_.size(), slot.puzzle);
      const std::lock_guard<std::mutex> lock(mutex_);
      slot.done = malformed;
      ++read_;
      if (malformed) {
        WriteFront();  // nothing to work: a job passes it over
      } else {
        work_waiting_.notify_one();
      }
    }
  }

 private:
  void RunJob(int job) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_waiting_.wait(lock,
                         [this] { return NextToTake() < read_ || input_ended_ || output_failed_; });
      if (NextToTake() >= read_ || output_failed_) return;
      const std::uint64_t number = NextToTake();
      taken_ = number + 1;
      lock.unlock();
      Slot& slot = slots_[number % slots_.size()];
      slot.output.clear();
      work_.Work(job, number % slots_.size(), slot.puzzle, slot.output);
      lock.lock();
      slot.done = true;
      WriteFront();
    }
  }

  // The next line a job takes: malformed lines, done when read, are passed over (and may be
  // written already).
  std::uint64_t NextToTake() {
    if (taken_ < written_) taken_ = written_;
    while (taken_ < read_ && slots_[taken_ % slots_.size()].done) ++taken_;
    return taken_;
  }

  // Writes the finished lines at the front of the window, in order, and flushes them, so that
  // a client that waits for an answer before it sends the next line gets it. Called with
  // mutex_ held.
  void WriteFront() {
    bool wrote = false;
    while (written_ < read_ && !output_failed_) {
      Slot& slot = slots_[written_ % slots_.size()];
      if (!slot.done) break;
      if (slot.kind == PuzzleReader::Kind::kMalformed) {
        WriteMalformed(out_, slot.puzzle.line_number, slot.error);
      } else {
        out_ << slot.output;
      }
      slot.done = false;
      ++written_;
      wrote = true;
      output_failed_ = !check_.OutputGood(out_);
    }
    if (wrote && !output_failed_) Flush();
    if (wrote) room_.notify_one();
    if (output_failed_) work_waiting_.notify_all();
  }

  // errno is cleared first, so that a failure is noted with its own reason.
  void Flush() {
    errno = 0;
    out_.flush();
    output_failed_ = !check_.OutputGood(out_);
  }

  std::vector<Slot> slots_;
  std::ostream& out_;
  StreamCheck& check_;
  PuzzleWork& work_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable room_;          // the window has room, or the output failed
  std::condition_variable work_waiting_;  // a line to work, or the end
  std::uint64_t read_ = 0;
  std::uint64_t taken_ = 0;
  std::uint64_t written_ = 0;
  bool input_ended_ = false;
  bool output_failed_ = false;
};

}  // namespace

int ForEachPuzzleInJobs(std::istream& in, std::ostream& out, std::ostream& err, int jobs,
                        PuzzleWork& work) {
  if (jobs <= 1) return OneJob(in, out, err, work);
  bool all_good = true;
  StreamCheck check;
  // A stream tied to out (std::cin to std::cout) flushes out before each read, from the reading
  // thread, while a job may be writing: untied, only the jobs touch out until the end.
  std::ostream* const tied = in.tie(nullptr);
  {
    Window window(jobs, out, check, work);
    if (!window.Started()) {
      in.tie(tied);
      return OneJob(in, out, err, work);
    }
    PuzzleReader reader(in);
    all_good = window.ReadAll(reader);
    // The window's destructor lets the jobs finish and write what is left.
  }
  in.tie(tied);
  check.CheckInput(in);
  return check.Finish(all_good ? kExitOk : kExitMalformed, out, err);
}

}  // namespace norvane::cli
