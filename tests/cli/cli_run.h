// Running the tool in tests: a command in the test's own process on string streams (what it
// writes and the status it returns), the built norvane-cli as a script starts it (arguments,
// standard input, output and error through pipes, the exit status), or the built norvane-cli
// as an interactive client drives it, one line at a time.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <initializer_list>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"

extern char** environ;

namespace norvane::cli::testing {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;

  // The lines of out, without their "\n".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

using Command = int (*)(const Args&, std::istream&, std::ostream&, std::ostream&);

// Runs command with args on input in this process.
inline Outcome Execute(Command command, const Args& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = command(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Runs create, which reads no input, with args in this process.
inline Outcome ExecuteCreate(const Args& args) {
  std::ostringstream out, err;
  const int status = RunCreate(args, out, err);
  return {status, out.str(), err.str()};
}

namespace detail {

// Everything fd gives until its end.
inline std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

// Starts the built norvane-cli with args, its standard input, output and error on in, out and
// err (err < 0: /dev/null); the child keeps none of the descriptors in pipe_ends. Returns its
// process id, or -1 when it could not start.
inline pid_t Spawn(const Args& args, int in, int out, int err,
                   std::initializer_list<int> pipe_ends) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  if (err >= 0) {
    posix_spawn_file_actions_adddup2(&actions, err, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  for (const int fd : pipe_ends) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<std::string> words{NORVANE_CLI_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace detail

// Starts the built norvane-cli with args, writes input to its standard input and collects its
// output, error and exit status (-1 when it could not start or did not exit by itself). The
// input and the error text must each fit a pipe's buffer (64 KiB): the tests' do.
inline Outcome RunBinary(const Args& args, const std::string& input) {
  int to_child[2], from_out[2], from_err[2];
  if (pipe(to_child) != 0 || pipe(from_out) != 0 || pipe(from_err) != 0) return {};
  const pid_t pid =
      detail::Spawn(args, to_child[0], from_out[1], from_err[1],
                    {to_child[0], to_child[1], from_out[0], from_out[1], from_err[0], from_err[1]});
  const bool spawned = pid > 0;
  for (const int fd : {to_child[0], from_out[1], from_err[1]}) close(fd);

  Outcome outcome;
  if (spawned) {
    // The child may end without reading its input: the write then fails instead of raising
    // SIGPIPE, and that is harmless.
    const auto previous = signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(to_child[1], input.data(), input.size());
    signal(SIGPIPE, previous);
  }
  close(to_child[1]);
  outcome.out = detail::ReadAll(from_out[0]);
  outcome.err = detail::ReadAll(from_err[0]);
  close(from_out[0]);
  close(from_err[0]);
  int raw = 0;
  if (spawned && waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
  return outcome;
}

// The built norvane-cli started with args and left running, as an interactive client drives
// it: a line is sent to its standard input, which stays open, and its answer read as it comes.
// Its error output goes to /dev/null. A child still running at the end is killed.
class Dialogue {
 public:
  explicit Dialogue(const Args& args) {
    int to_child[2], from_out[2];
    if (pipe(to_child) != 0) return;
    if (pipe(from_out) != 0) {
      close(to_child[0]);
      close(to_child[1]);
      return;
    }
    pid_ = detail::Spawn(args, to_child[0], from_out[1], -1,
                         {to_child[0], to_child[1], from_out[0], from_out[1]});
    close(to_child[0]);
    close(from_out[1]);
    input_ = to_child[1];
    output_ = from_out[0];
  }

  Dialogue(const Dialogue&) = delete;
  Dialogue& operator=(const Dialogue&) = delete;

  ~Dialogue() {
    CloseInput();
    if (output_ >= 0) close(output_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Started() const { return pid_ > 0; }

  // Writes line and a line end; false when the child no longer reads.
  bool Send(const std::string& line) {
    const std::string text = line + "\n";
    const auto previous = signal(SIGPIPE, SIG_IGN);
    const ssize_t written = input_ >= 0 ? write(input_, text.data(), text.size()) : -1;
    signal(SIGPIPE, previous);
    return written == static_cast<ssize_t>(text.size());
  }

  // The next output line without its "\n"; nullopt when none is complete within timeout or the
  // output has ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  // Waits for the child to end: its exit status, or -1 when it did not exit by itself.
  int Wait() {
    int raw = 0;
    const bool ended = pid_ > 0 && waitpid(pid_, &raw, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;  // output read but not yet returned
};

}  // namespace norvane::cli::testing
