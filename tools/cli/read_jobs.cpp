#include "read_jobs.h"

#include <cerrno>
#include <mutex>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

namespace norvane::cli {

namespace {

// The items, which are taken, and the texts done but not yet written.
class OrderedTexts {
 public:
  OrderedTexts(std::size_t count, std::ostream& out, StreamCheck& check)
      : texts_(count), out_(out), check_(check) {}

  // The next item to work on; nullopt when every item is taken or the output has failed.
  std::optional<std::size_t> Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failed_ || taken_ == texts_.size()) return std::nullopt;
    return taken_++;
  }

  // Keeps item's text, then writes and flushes every text ready at the front.
  void Done(std::size_t item, std::string text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    texts_[item] = std::move(text);
    bool wrote = false;
    while (!failed_ && written_ < texts_.size() && texts_[written_]) {
      out_ << *texts_[written_];
      texts_[written_].reset();
      ++written_;
      wrote = true;
      failed_ = !check_.OutputGood(out_);
    }
    if (!wrote || failed_) return;
    errno = 0;  // a failure is noted with its own reason
    out_.flush();
    failed_ = !check_.OutputGood(out_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::optional<std::string>> texts_;
  std::ostream& out_;
  StreamCheck& check_;
  std::size_t taken_ = 0;
  std::size_t written_ = 0;
  bool failed_ = false;
};

void RunJob(OrderedTexts& texts, const std::function<std::string(std::size_t)>& work) {
  while (const std::optional<std::size_t> item = texts.Take()) texts.Done(*item, work(*item));
}

}  // namespace

void ForEachInOrder(std::size_t count, int jobs,
                    const std::function<std::string(std::size_t)>& work, std::ostream& out,
                    StreamCheck& check) {
  OrderedTexts texts(count, out, check);
  std::vector<std::thread> helpers;
  for (std::size_t job = 1; job < static_cast<std::size_t>(jobs) && job < count; ++job) {
    try {
      helpers.emplace_back([&] { RunJob(texts, work); });
    } catch (const std::system_error&) {
      break;  // no more threads: the ones started share the work
    }
  }
  RunJob(texts, work);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace norvane::cli
