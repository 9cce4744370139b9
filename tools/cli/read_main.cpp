// norvane-cli-read: the read command of norvane-cli as a program of its own, so that the tool's
// other commands load no Qt. norvane-cli hands "read ..." over to it unchanged.
#include <iostream>

#include "commands.h"
#include "read_command.h"

int main(int argc, char** argv) {
  using namespace norvane::cli;
  std::ios::sync_with_stdio(false);
  const Args args(argv + 1, argv + argc);
  return RunRead(args, std::cout, std::cerr);
}
