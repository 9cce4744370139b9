// Creating a new puzzle of a level, and rating the puzzle on screen.
#include "creation/creator.h"
#include "engine/engine.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"

namespace norvane {

void Commands::CreateNew(int levelIndex) {
  if (busy_) return;
  Game::Step step(game_, QStringLiteral("Create New"));
  ClearCells(true);
  const std::string puzzle = creator_.CreatePuzzle(levelIndex + 1);
  if (puzzle.empty()) return;
  game_.WriteAll(QString::fromStdString(puzzle));
  game_.GivensFromCells();
  StartPuzzle();
  view_.FocusCell(1);
  game_.SetLevel(QStringLiteral("Level : ") +
                 QString::fromStdString(creator_.LevelName(levelIndex)));
}

void Commands::Test_Level() {
  if (busy_) return;
  BusyScope busy(busy_);
  Game::Step step(game_, QStringLiteral("Rating"));
  const int level = creator_.RateLevel(game_.Grid().toStdString());
  game_.SetLevel(QStringLiteral("Level : ") + QString::fromStdString(creator_.LevelName(level)));
}

void Commands::LoadAndRate(const QString& grid) {
  game_.WriteAll(grid);
  game_.GivensFromCells();
  StartPuzzle();
  FocusAfter(game_.CellCount());
  Test_Level();
}

}  // namespace norvane
