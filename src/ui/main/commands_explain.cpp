// The solve explained: the engine's traced solve of the puzzle in the explanation window, and a
// step's grid entered into the puzzle.
#include <QWidget>

#include "engine/engine.h"
#include "engine/solution_count.h"
#include "engine/solve_trace.h"
#include "game/game.h"
#include "game/solution_check.h"
#include "ui/explain/explain_panel.h"
#include "ui/explain/step_texts.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"

namespace norvane {

namespace {

// The explanation window owner shows; nullptr when there is none (a closed one is on its way out).
ExplainPanel* ShownPanel(QWidget* owner) {
  for (ExplainPanel* panel :
       owner->findChildren<ExplainPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (panel->isVisible()) return panel;
  }
  return nullptr;
}

// The window shown, or a new one beside the main window, following game's puzzle.
ExplainPanel* PanelFor(QWidget* owner, Game& game, Commands& commands) {
  if (ExplainPanel* shown = ShownPanel(owner)) return shown;
  ExplainPanel* panel = new ExplainPanel(game.Alphabet(), owner);
  panel->PlaceBeside(owner);
  QObject::connect(panel, &ExplainPanel::EnterRequested, panel,
                   [&game, &commands, panel](const QString& puzzle, const QString& grid) {
                     if (panel->Follows(game.Puzzle())) commands.EnterExplainedStep(puzzle, grid);
                   });
  QObject::connect(&game, &Game::PuzzleReplaced, panel, [&game, panel] {
    if (!panel->Puzzle().isEmpty() && !panel->Follows(game.Puzzle())) panel->close();
  });
  return panel;
}

}  // namespace

// The puzzle as given is explained, or the grid's own cells while there is none; the model is
// left as it is. The window follows the puzzle: when another puzzle replaces it, it closes.
void Commands::ExplainSolve() {
  const QString given = game_.Puzzle();
  const QString puzzle = game_.HasPuzzle() ? given : game_.Grid();
  QWidget* owner = view_.DialogOwner();
  if (ExplainPanel* old = ShownPanel(owner)) old->Clear();  // its steps go before new ones come
  if (!game_.HasPuzzle() && game_.FilledCount() == 0) {
    PanelFor(owner, game_, *this)
        ->ShowNothing(QCoreApplication::translate(
            "Commands", "Nothing to explain: the grid holds no puzzle to solve."));
    return;
  }
  const std::string grid = puzzle.toStdString();
  SolutionCount count;
  SolveTrace trace;
  {
    Game::Working busy(game_);
    count = CountSolutions(grid, game_.BlockSize(), 2, kSolutionCountBudget);
    trace = TraceSolve(engine_, grid, false, &host_);
  }
  PanelFor(owner, game_, *this)
      ->ShowTrace(std::move(trace), given, SolutionsNote(count.found, count.finished));
}

// The cells of puzzle hold their symbols in black; every other cell shows what grid holds, in
// the program's ink, or is emptied. Cells that change are emptied first, so that no symbol on
// its way out refuses a new one. A step of another puzzle than the one given is refused.
void Commands::EnterExplainedStep(const QString& puzzle, const QString& grid) {
  if (game_.Busy() || puzzle.size() != game_.CellCount() || grid.size() != game_.CellCount())
    return;
  if (game_.HasPuzzle() && puzzle != game_.Puzzle()) return;
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Explained step"));
  auto isOwn = [&puzzle](int k) { return puzzle[k - 1] != u'0'; };
  auto wanted = [&](int k) { return isOwn(k) ? puzzle.mid(k - 1, 1) : grid.mid(k - 1, 1); };
  for (int k = 1; k <= game_.CellCount(); ++k) {
    if (!game_.State().IsEmpty(k) && game_.Text(k) != wanted(k)) game_.Write(k, QString());
  }
  int last = 0;
  for (int k = 1; k <= game_.CellCount(); ++k) {
    const QString symbol = wanted(k);
    if (symbol == QStringLiteral("0") || game_.Text(k) == symbol) continue;
    game_.SetInk(k, isOwn(k) ? Ink::Black : Ink::Program);
    game_.Write(k, symbol);
    last = k;
  }
  FocusAfter(last);
}

}  // namespace norvane
