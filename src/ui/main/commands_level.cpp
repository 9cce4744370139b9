// Creating a new puzzle of a level, and rating the puzzle in the cells.
#include "creation/creator.h"
#include "engine/engine.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"

namespace norvane {

void Commands::CreateNew(int levelIndex) {
  if (busy_) return;
  GridHistory::Step step(history_, QStringLiteral("Create New"));
  view_.SetLoading(true);
  ClearCells(true);
  std::string puzzle = creator_.PickTemplate(levelIndex + 1);
  if (puzzle.empty()) {
    view_.SetLoading(false);
    return;
  }
  puzzle = creator_.ShuffleGrid(puzzle);
  engine_.ResetEngine();
  FillCells(QString::fromStdString(puzzle), true);
  view_.FocusCell(1);
  view_.SetLevelText(QStringLiteral("Level : ") +
                     QString::fromStdString(creator_.LevelName(levelIndex)));
  view_.SetLoading(false);
}

void Commands::Test_Level() {
  if (busy_) return;
  BusyScope busy(busy_);
  GridHistory::Step step(history_, QStringLiteral("Rating"));
  const int level = creator_.RateLevel(GridFromCells().toStdString());
  view_.SetLevelText(QStringLiteral("Level : ") +
                     QString::fromStdString(creator_.LevelName(level)));
}

void Commands::FillAndRate(const QString& grid) {
  FillCells(grid, false);
  Test_Level();
}

}  // namespace norvane
