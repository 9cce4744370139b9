#include "ordered_making.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "io_status.h"

namespace norvane::cli {

namespace {

// Items made ahead of the front, per job.
constexpr std::int64_t kItemsAheadPerJob = 4;

struct Item {
  std::string text;
  std::string error;
  bool made = false;
  bool good = false;
};

// The items and the threads around them. Items are numbered in order: [written_, taken_) are
// being made or wait to be written, in slots_[number % size].
class Run {
 public:
  Run(std::int64_t count, int jobs, std::uint32_t seed, const MakeItem& make, std::ostream& out,
      StreamCheck& check)
      : count_(count),
        slots_(static_cast<std::size_t>(jobs * kItemsAheadPerJob)),
        seeds_(seed),
        make_(make),
        out_(out),
        check_(check) {}

  // Runs jobs threads (this one alone for one job, or when none can start) until the items are
  // written or the run has ended early. Returns whether every item was made.
  bool Finish(int jobs) {
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs && jobs > 1; ++job) {
      try {
        threads.emplace_back([this, job] { RunJob(job); });
      } catch (const std::system_error&) {
        break;  // no more threads: the ones started share the work
      }
    }
    if (threads.empty()) RunJob(0);
    for (std::thread& thread : threads) thread.join();
    return !failed_;
  }

  const std::string& Failure() const { return failure_; }

 private:
  void RunJob(int job) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      room_.wait(lock,
                 [this] { return Ended() || taken_ >= count_ || taken_ < written_ + Window(); });
      if (Ended() || taken_ >= count_) return;
      const std::int64_t number = taken_++;
      const std::uint32_t seed = seeds_.Next();
      lock.unlock();
      std::string text, error;
      const bool good = make_(job, seed, text, error);
      lock.lock();
      Item& item = slots_[Slot(number)];
      item = {std::move(text), std::move(error), true, good};
      WriteFront();
    }
  }

  // Writes the made items at the front, in order, and flushes them. Called with mutex_ held.
  void WriteFront() {
    bool wrote = false;
    while (written_ < taken_ && !Ended()) {
      Item& item = slots_[Slot(written_)];
      if (!item.made) break;
      if (!item.good) {
        failed_ = true;
        failure_ = item.error;
        break;
      }
      out_ << item.text;
      item = Item();
      ++written_;
      wrote = true;
      output_failed_ = !check_.OutputGood(out_);
    }
    if (wrote && !output_failed_) {
      errno = 0;  // so that a failure is noted with its own reason
      out_.flush();
      output_failed_ = !check_.OutputGood(out_);
    }
    room_.notify_all();
  }

  bool Ended() const { return failed_ || output_failed_ || written_ >= count_; }
  std::int64_t Window() const { return static_cast<std::int64_t>(slots_.size()); }
  std::size_t Slot(std::int64_t number) const {
    return static_cast<std::size_t>(number % Window());
  }

  const std::int64_t count_;
  std::vector<Item> slots_;
  ItemSeeds seeds_;
  const MakeItem& make_;
  std::ostream& out_;
  StreamCheck& check_;
  std::mutex mutex_;
  std::condition_variable room_;  // an item was written, or the run ended
  std::int64_t taken_ = 0;
  std::int64_t written_ = 0;
  bool failed_ = false;
  bool output_failed_ = false;
  std::string failure_;
};

}  // namespace

int MakeInOrder(std::int64_t count, int jobs, std::uint32_t seed, const MakeItem& make,
                std::ostream& out, std::ostream& err) {
  StreamCheck check;
  Run run(count, jobs, seed, make, out, check);
  const bool all_made = run.Finish(jobs);
  if (!all_made) err << "norvane-cli: " << run.Failure() << "\n";
  return check.Finish(all_made ? kExitOk : kExitMalformed, out, err);
}

}  // namespace norvane::cli
