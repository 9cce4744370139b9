// The solve explained: the engine's traced solve of the puzzle on screen in the explanation
// window, and a step's grid entered into the puzzle.
#include <QWidget>

#include "engine/engine.h"
#include "engine/solve_trace.h"
#include "game/game.h"
#include "ui/explain/explain_panel.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"

namespace norvane {

// The puzzle is fed to the engine as Solve feeds it, but the model is left as it is: its givens
// change only when a step is entered.
void Commands::ExplainSolve() {
  if (busy_) return;
  QWidget* owner = view_.DialogOwner();
  ExplainPanel* panel = owner->findChild<ExplainPanel*>(QString(), Qt::FindDirectChildrenOnly);
  if (panel == nullptr) {
    panel = new ExplainPanel(owner);
    QObject::connect(
        panel, &ExplainPanel::EnterRequested, panel,
        [this](const QString& puzzle, const QString& grid) { EnterExplainedStep(puzzle, grid); });
  }
  const std::string grid = game_.Grid().toStdString();
  if (game_.FilledCount() < kFewestEntries) {
    SolveTrace none;
    none.puzzle = grid;
    panel->ShowTrace(std::move(none), game_.Alphabet(),
                     QStringLiteral("Nothing to explain: a puzzle needs at least %1 entries to "
                                    "be solved.")
                         .arg(kFewestEntries));
    return;
  }
  SolveTrace trace;
  {
    BusyScope busy(busy_);
    trace = TraceSolve(engine_, grid, false, &host_);
  }
  panel->ShowTrace(std::move(trace), game_.Alphabet());
}

// The cells the solve began from become the givens and hold their symbols in black; every other
// cell shows what grid holds, in the program's ink, or is emptied. Cells that change are emptied
// first, so that no symbol on its way out refuses a new one.
void Commands::EnterExplainedStep(const QString& puzzle, const QString& grid) {
  if (busy_ || puzzle.size() != game_.CellCount() || grid.size() != game_.CellCount()) return;
  Game::Step step(game_, QStringLiteral("Explained step"));
  game_.SetGivens(puzzle);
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
