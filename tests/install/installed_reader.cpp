// Reads a drawn grid through the window's way to the picture reader: the module loaded on first
// use, looked for from this program's own folder. The installation test copies this program
// into the installed bin folder and runs it there; it prints the puzzle read, or the error.

#include <QGuiApplication>

#include "vision/grid_drawing.h"
#include "vision/loaded_reader.h"

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const std::string puzzle = argc > 1 ? argv[1] : "";
  const norvane::vision::ReadOutcome outcome =
      norvane::vision::ReadPicture(norvane::vision::testing::DrawGrid(puzzle));
  if (!outcome.ok) {
    std::printf("%s\n", qPrintable(outcome.error));
    return 1;
  }
  std::printf("%s\n", outcome.reading.Puzzle().c_str());
  return 0;
}
