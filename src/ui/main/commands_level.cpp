// Creating a new puzzle of a level, and rating the puzzle on screen.
#include "creation/creator.h"
#include "engine/engine.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/game_log.h"
#include "ui/main/grid_view.h"

namespace norvane {

// A level without templates creates nothing and leaves the puzzle as it was.
void Commands::CreateNew(int levelIndex) {
  if (source_ == PuzzleSource::kFresh) {
    CreateFresh(levelIndex);
    return;
  }
  const std::string puzzle = creator_.CreatePuzzle(levelIndex + 1);
  if (puzzle.empty()) return;
  GameLog::Replacement replacement(log_);
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Create New"));
  FocusPastLastFilled();
  game_.NewPuzzle(QString::fromStdString(puzzle));
  view_.FocusCell(1);
  // The game's label stays in English: the records read it; the window translates it.
  game_.SetLevel(QStringLiteral("Level : ") +
                 QString::fromStdString(creator_.LevelName(levelIndex)));
}

void Commands::Test_Level() {
  Game::Working busy(game_);
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Rating"));
  const int level =
      creator_.RateLevel((game_.HasPuzzle() ? game_.Puzzle() : game_.Grid()).toStdString());
  game_.SetLevel(QStringLiteral("Level : ") + QString::fromStdString(creator_.LevelName(level)));
}

void Commands::LoadAndRate(const QString& grid) {
  GameLog::Replacement replacement(log_);
  FocusPastLastFilled();
  game_.NewPuzzle(grid);
  FocusAfter(game_.CellCount());
  Test_Level();
}

}  // namespace norvane
