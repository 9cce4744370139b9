// Running the tool in tests: a command in the test's own process on string streams (what it
// writes and the status it returns), or the built norvane-cli as a script starts it (arguments,
// standard input, output and error through pipes, the exit status).
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <istream>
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

}  // namespace detail

// Starts the built norvane-cli with args, writes input to its standard input and collects its
// output, error and exit status (-1 when it could not start or did not exit by itself). The
// input and the error text must each fit a pipe's buffer (64 KiB): the tests' do.
inline Outcome RunBinary(const Args& args, const std::string& input) {
  int to_child[2], from_out[2], from_err[2];
  if (pipe(to_child) != 0 || pipe(from_out) != 0 || pipe(from_err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, from_err[1], 2);
  for (const int fd :
       {to_child[0], to_child[1], from_out[0], from_out[1], from_err[0], from_err[1]})
    posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<std::string> words{NORVANE_CLI_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  for (const int fd : {to_child[0], from_out[1], from_err[1]}) close(fd);

  Outcome outcome;
  if (spawned == 0) {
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
  if (spawned == 0 && waitpid(pid, &raw, 0) == pid && WIFEXITED(raw))
    outcome.status = WEXITSTATUS(raw);
  return outcome;
}

}  // namespace norvane::cli::testing
