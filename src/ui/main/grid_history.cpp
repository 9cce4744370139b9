/*
 * Keeps undo and redo as pairs of whole-grid snapshots on a QUndoStack. Take reads the view into a
 * snapshot, and Record pushes a GridChange if the grid now looks different from the earlier one.
 * Step does both around a command, with a shared depth counter so that nested steps merge into
 * one. Undo and Redo go through the stack to GridChange, which hands the wanted snapshot to Show.
 */
#include "ui/main/grid_history.h"

#include <QUndoCommand>
#include <utility>

#include "ui/main/grid_view.h"

namespace norvane {
namespace {

constexpr int kCellCount = 81;

QString CellOf(const GridSnapshot& snapshot, int k) {
  const QChar c = snapshot.cells[k - 1];
  return c == QLatin1Char('0') ? QString() : QString(c);
}

// One step: the grid before and after a change. The change has been made when the step is
// pushed, so its first redo does nothing.
class GridChange : public QUndoCommand {
 public:
  GridChange(GridHistory& history, GridSnapshot before, GridSnapshot after, const QString& name)
      : QUndoCommand(name),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)) {}

  void undo() override { history_.Show(before_); }
  void redo() override {
    if (done_) history_.Show(after_);
    done_ = true;
  }

 private:
  GridHistory& history_;
  GridSnapshot before_;
  GridSnapshot after_;
  bool done_ = false;
};

}  // namespace

bool GridSnapshot::LooksLike(const GridSnapshot& other) const {
  if (cells != other.cells || level != other.level) return false;
  for (int i = 0; i < cells.size(); ++i) {
    if (cells[i] != QLatin1Char('0') && programColour[i] != other.programColour[i]) return false;
  }
  return true;
}

GridHistory::GridHistory(GridView& view) : view_(view) {
  // QUndoStack accepts a limit only while it is empty, so this must come before the first push.
  stack_.setUndoLimit(kUndoLimit);
}

GridSnapshot GridHistory::Take() const {
  GridSnapshot snapshot;
  snapshot.cells.reserve(kCellCount);
  snapshot.programColour.reserve(kCellCount);
  for (int k = 1; k <= kCellCount; ++k) {
    const QString text = view_.CellText(k);
    snapshot.cells += text.isEmpty() ? QLatin1Char('0') : text[0];
    snapshot.programColour.push_back(view_.CellColour(k) != 0);
  }
  snapshot.level = view_.LevelText();
  return snapshot;
}

void GridHistory::Record(const GridSnapshot& before, const QString& name) {
  GridSnapshot after = Take();
  if (after.LooksLike(before)) return;
  // The stack owns the new command, and pushing it deletes the steps that were undone but not
  // redone.
  stack_.push(new GridChange(*this, before, std::move(after), name));
}

GridHistory::Step::Step(GridHistory& history, const QString& name)
    : history_(history), name_(name) {
  // Only the step that raises the depth from 0 to 1 takes a snapshot; an inner step leaves before_
  // empty, and its end, from 2 to 1, records nothing.
  if (history_.depth_++ == 0) before_ = history_.Take();
}

GridHistory::Step::~Step() {
  if (--history_.depth_ == 0) history_.Record(before_, name_);
}

void GridHistory::Undo() {
  if (stack_.canUndo()) stack_.undo();
}

void GridHistory::Redo() {
  if (stack_.canRedo()) stack_.redo();
}

// Cells that change are emptied first and filled afterwards: the snapshot was shown, so it holds
// no two equal symbols in a unit, and neither does any part of it.
void GridHistory::Show(const GridSnapshot& snapshot) {
  const bool wasLoading = view_.IsLoading();
  const int focused = view_.FocusedCell();
  view_.SetLoading(true);
  int firstChanged = 0;
  // If cells 1 and 2 of a row change from 5 and 7 to 7 and 5, writing 7 into cell 1 at once would
  // clash with cell 2, so both are emptied first.
  for (int k = 1; k <= kCellCount; ++k) {
    if (view_.CellText(k) == CellOf(snapshot, k)) continue;
    if (firstChanged == 0) firstChanged = k;
    view_.WriteCell(k, QString());
  }
  for (int k = 1; k <= kCellCount; ++k) {
    const QString text = CellOf(snapshot, k);
    if (!text.isEmpty() && view_.CellText(k) != text) view_.WriteCell(k, text);
  }
  // Snapshots hold a flag rather than a colour, so old steps are shown in the colour set now.
  const std::uint32_t programColour = view_.CurrentSettings().SudFontCol;
  for (int k = 1; k <= kCellCount; ++k) {
    const bool wanted = snapshot.programColour[k - 1];
    if ((view_.CellColour(k) != 0) != wanted) view_.SetCellColour(k, wanted ? programColour : 0);
  }
  view_.SetLevelText(snapshot.level);
  // Puts back the former value rather than false, in case the caller was already loading.
  view_.SetLoading(wasLoading);
  if (const int focus = firstChanged != 0 ? firstChanged : focused; focus != 0)
    view_.FocusCell(focus);
}

}  // namespace norvane
