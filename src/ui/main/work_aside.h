// Long work off the window's thread: the work runs on a thread of its own while the window's
// events keep running, and the status strip's busy display shows that something is at work.
//
//   window thread:  busy display on -- events -- events -- ... -- busy display off -- result
//   work thread:    work() ------------------------------------->|
//
// The work must own everything it touches (its own engine, generator and creator): nothing of
// the window's may be used from the work thread. The caller holds the model's busy gate
// (Game::Working) around the wait, so that no command starts meanwhile and a close of the window
// waits until the work has ended.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>

namespace norvane {

class GridView;

// Runs the window's events until done() is true, the busy display showing message with
// percent() as its bar (nullptr: a bar that creeps towards the end as time passes).
void WaitWithEvents(GridView& view, const QString& message, const std::function<bool()>& done,
                    const std::atomic<int>* percent = nullptr);

// work() on a thread of its own, its result once it has ended (an exception it threw is thrown
// here).
template <typename Result>
Result WorkAside(GridView& view, const QString& message, std::function<Result()> work,
                 const std::atomic<int>* percent = nullptr) {
  std::future<Result> result = std::async(std::launch::async, std::move(work));
  WaitWithEvents(
      view, message,
      [&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
      percent);
  return result.get();
}

}  // namespace norvane
