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

namespace {
constexpr int kFewestEntries = 24;  // as Solve: a puzzle needs this many filled cells
}  // namespace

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
                     QStringLiteral("Nothing to explain: a puzzle needs at least 24 entries to be "
                                    "solved."));
    return;
  }
  SolveTrace trace;
  {
    BusyScope busy(busy_);
    trace = TraceSolve(engine_, grid, false, &host_);
  }
  panel->ShowTrace(std::move(trace), game_.Alphabet());
}

// The cells the solve began from become the givens and keep their symbols and ink; every other
// cell shows what grid holds, in the program's ink, or is emptied.
void Commands::EnterExplainedStep(const QString& puzzle, const QString& grid) {
  if (busy_ || puzzle.size() != game_.CellCount() || grid.size() != game_.CellCount()) return;
  Game::Step step(game_, QStringLiteral("Explained step"));
  game_.SetGivens(puzzle);
  auto isOwn = [&puzzle](int k) { return puzzle[k - 1] != u'0'; };
  for (int k = 1; k <= game_.CellCount(); ++k) {
    if (!isOwn(k) && grid[k - 1] == u'0' && !game_.State().IsEmpty(k)) game_.Write(k, QString());
  }
  int last = 0;
  for (int k = 1; k <= game_.CellCount(); ++k) {
    const QString symbol = grid.mid(k - 1, 1);
    if (isOwn(k) || symbol == QStringLiteral("0") || game_.Text(k) == symbol) continue;
    if (!game_.State().IsEmpty(k)) game_.Write(k, QString());
    game_.SetInk(k, Ink::Program);
    game_.Write(k, symbol);
    last = k;
  }
  FocusAfter(last);
}

}  // namespace norvane
