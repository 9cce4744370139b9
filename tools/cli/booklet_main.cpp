// norvane-cli-booklet: the booklet command of norvane-cli as a program of its own, so that the
// tool's other commands load no Qt. norvane-cli hands "booklet ..." over to it unchanged.
#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
  using namespace norvane::cli;
  std::ios::sync_with_stdio(false);
  const Args args(argv + 1, argv + argc);
  return RunBooklet(args, std::cout, std::cerr);
}
