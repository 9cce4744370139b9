// Catches an engine operation started while another one runs. The engine is not re-entrant: an
// operation started from a host hook would overwrite the state of the one that called the hook.
// In a debug build (NDEBUG not defined) the guard writes a message to standard error and aborts;
// in a release build it does nothing.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace norvane {

class OperationGuard {
 public:
  // running names the operation in progress, nullptr when none; it names this one until the
  // guard goes. Aborts (debug builds) when another operation is already in progress.
  OperationGuard(const char*& running, const char* name) : running_(running) {
#ifndef NDEBUG
    if (running_ != nullptr) {
      std::fprintf(stderr, "norvane: %s started while %s runs; the engine is not re-entrant\n",
                   name, running_);
      std::abort();
    }
    running_ = name;
#else
    static_cast<void>(name);
#endif
  }

  ~OperationGuard() {
#ifndef NDEBUG
    running_ = nullptr;
#endif
  }

  OperationGuard(const OperationGuard&) = delete;
  OperationGuard& operator=(const OperationGuard&) = delete;

 private:
  const char*& running_;
};

}  // namespace norvane
