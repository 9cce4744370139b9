/*
 * Shows a solve as a table of steps beside a grid that follows the current row. ShowTrace moves
 * the trace into list_, and the grid, the copied text and the entered grid are all made from what
 * list_ holds. A change of the current row reaches grid_ and step_text_ through ShowRow. Clear
 * puts an empty trace in place, and with it no row can be shown, copied or entered.
 */
#include "ui/explain/explain_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "game/engine_text.h"
#include "ui/explain/step_grid.h"
#include "ui/explain/step_list.h"
#include "ui/explain/step_texts.h"
#include "ui/explain/window_place.h"

namespace norvane {

namespace {

QLabel* WrappingLabel(const QString& name, QWidget* parent) {
  QLabel* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
  QPushButton* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// Hands the memory of a trace let go back to the system, which glibc would otherwise keep for
// the process: a long solve's steps run to tens of megabytes.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

ExplainPanel::ExplainPanel(const QString& alphabet, QWidget* parent)
    : QWidget(parent, Qt::Window),
      list_(new StepList(this)),
      steps_(new QTableView(this)),
      grid_(new StepGrid(this)),
      note_(WrappingLabel(QStringLiteral("lblSolutions"), this)),
      step_text_(WrappingLabel(QStringLiteral("lblStepText"), this)),
      outcome_(WrappingLabel(QStringLiteral("lblOutcome"), this)),
      enter_(Button(tr("Enter this step"), QStringLiteral("btnEnterStep"), this)),
      copy_(Button(tr("Copy"), QStringLiteral("btnCopy"), this)),
      alphabet_(alphabet) {
  setObjectName(QStringLiteral("ExplainPanel"));
  setWindowTitle(tr("Explain the solve"));
  setAttribute(Qt::WA_DeleteOnClose);

  steps_->setObjectName(QStringLiteral("tblSteps"));
  steps_->setModel(list_);
  steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
  steps_->setSelectionMode(QAbstractItemView::SingleSelection);
  steps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  steps_->setWordWrap(false);
  steps_->verticalHeader()->hide();
  // Every row is one line high: the view need not measure hundreds of thousands of rows.
  steps_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  steps_->horizontalHeader()->setSectionResizeMode(StepList::Explanation, QHeaderView::Stretch);
  steps_->setColumnWidth(StepList::Number, 60);
  steps_->setColumnWidth(StepList::Technique, 110);
  steps_->setColumnWidth(StepList::Change, 110);
  steps_->setColumnWidth(StepList::Score, 60);
  // The filter sees the table's key events before the table does, which eventFilter needs for
  // Ctrl+C.
  steps_->installEventFilter(this);
  // Connected after setModel, because setModel gives the view a new selection model; setting a
  // model again later would leave this connection on the old one.
  connect(steps_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowRow(current.row()); });

  QFont strong = note_->font();
  strong.setBold(true);
  note_->setFont(strong);
  note_->hide();

  QPushButton* close = Button(tr("Close"), QStringLiteral("btnClose"), this);
  connect(enter_, &QPushButton::clicked, this, &ExplainPanel::EnterCurrent);
  connect(copy_, &QPushButton::clicked, this, &ExplainPanel::Copy);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  QShortcut* copyKeys = new QShortcut(QKeySequence::Copy, this);
  copyKeys->setContext(Qt::WidgetWithChildrenShortcut);
  connect(copyKeys, &QShortcut::activated, this, &ExplainPanel::Copy);

  QVBoxLayout* side = new QVBoxLayout;
  side->addWidget(grid_);
  side->addWidget(step_text_);
  side->addWidget(outcome_);
  side->addStretch();
  QHBoxLayout* top = new QHBoxLayout;
  top->addWidget(steps_, 1);
  top->addLayout(side);
  QHBoxLayout* buttons = new QHBoxLayout;
  buttons->addWidget(enter_);
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(close);
  QVBoxLayout* all = new QVBoxLayout(this);
  all->addWidget(note_);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  // Clear uses the grid, the labels and the buttons, so it runs once they exist. It also gives
  // grid_ its alphabet, which the widths below depend on: 9 symbols make 9 * 36 + 3 = 327 pixels,
  // while a grid without an alphabet would answer 39.
  Clear();
  // The texts beside the grid wrap at its width.
  step_text_->setFixedWidth(grid_->sizeHint().width());
  outcome_->setFixedWidth(grid_->sizeHint().width());
}

// The child objects, list_ among them, are deleted by the base class after this body has run. The
// trace is therefore emptied here, so that its memory is already free when ReturnFreedMemory is
// called.
ExplainPanel::~ExplainPanel() {
  list_->SetTrace(SolveTrace(), static_cast<int>(alphabet_.size()));  // now, not after the views
  ReturnFreedMemory();
}

// The owner's frame tells how much the window manager adds around a window.
void ExplainPanel::PlaceBeside(const QWidget* owner) {
  const QWidget* main = owner->window();
  const QRect inside = main->geometry();
  const QRect frame = main->frameGeometry();
  // Right and bottom are subtracted the other way round so that a frame wider than the inside
  // gives positive margins on all sides: a frame from x = 100 around an inside from x = 108 has a
  // left margin of 8.
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom());
  // The placing works on whole frames, so the margins are added to both sizes here and taken off
  // again for resize, which sets the inside. move takes the frame's corner and needs no
  // correction. The namespace is spelled out because the member of the same name hides the free
  // function.
  const QRect place =
      norvane::PlaceBeside(frame, kWantedSize.grownBy(margins), kLeastSize.grownBy(margins),
                           main->screen()->availableGeometry());
  resize(place.size().shrunkBy(margins));
  move(place.topLeft());
}

void ExplainPanel::ShowTrace(SolveTrace trace, const QString& given, const QString& note) {
  given_ = given;
  list_->SetTrace(std::move(trace), static_cast<int>(alphabet_.size()));
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  // Read back from list_, since trace has been moved from by now.
  outcome_->setText(OutcomeText(list_->Trace()));
  enter_->setEnabled(true);
  copy_->setEnabled(true);
  Present();
  steps_->setFocus();
  // Row 0 exists even for a solve without steps, as long as the trace has a puzzle: it is then the
  // closing row.
  SelectRow(0);
}

void ExplainPanel::ShowNothing(const QString& text) {
  // Clear also empties outcome_, so the text must be set after it.
  Clear();
  outcome_->setText(text);
  Present();
}

void ExplainPanel::Clear() {
  list_->SetTrace(SolveTrace(), static_cast<int>(alphabet_.size()));
  // Has to follow SetTrace, which lets the old steps go; before it there would be nothing to hand
  // back.
  ReturnFreedMemory();
  grid_->Show({}, QString(), alphabet_, {}, 0);
  given_.clear();
  note_->clear();
  note_->hide();
  step_text_->clear();
  outcome_->clear();
  enter_->setEnabled(false);
  copy_->setEnabled(false);
}

void ExplainPanel::Present() {
  // Takes away the minimised bit alone, so a maximised window comes back maximised.
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

bool ExplainPanel::Follows(const QString& given) const {
  const QString puzzle = Puzzle();
  // The test for an empty puzzle keeps a cleared panel from following an empty given, which would
  // equal both strings.
  return !puzzle.isEmpty() && (given == puzzle || given == given_);
}

QString ExplainPanel::Puzzle() const {
  return QString::fromStdString(list_->Trace().puzzle);
}

const SolveTrace& ExplainPanel::Trace() const {
  return list_->Trace();
}

int ExplainPanel::CurrentRow() const {
  const QModelIndex current = steps_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void ExplainPanel::SelectRow(int row) {
  const QModelIndex index = list_->index(row, 0);
  steps_->setCurrentIndex(index);
  steps_->scrollTo(index);
  // Called outright because currentRowChanged is not emitted when row is already the current one.
  // When the row does change, ShowRow runs twice with the same result.
  ShowRow(row);
}

std::vector<Mask> ExplainPanel::MasksOf(int row) const {
  return list_->IsStep(row) ? list_->Trace().Before(row) : list_->Trace().end;
}

// The grid just before the step, or where the solve ended for the closing row.
void ExplainPanel::ShowRow(int row) {
  const SolveTrace& trace = list_->Trace();
  // An invalid index reports row -1, and without a puzzle there is no grid to draw.
  if (row < 0 || trace.puzzle.empty()) return;
  const QString puzzle = Puzzle();
  if (!list_->IsStep(row)) {
    grid_->Show(trace.end, puzzle, alphabet_, {}, 0);
    step_text_->setText(trace.Empty() ? QString() : tr("Where the solve ended."));
    return;
  }
  const SolveStep step = trace.Step(row);
  grid_->Show(trace.Before(row), puzzle, alphabet_, trace.NamedCells(row), step.cell);
  //: %1 is the step's number, %2 the step's explanation
  step_text_->setText(tr("Before step %1: %2").arg(row + 1).arg(EngineText(step.text)));
}

void ExplainPanel::Copy() {
  if (list_->Trace().puzzle.empty()) return;
  // As UTF-8 bytes: half the memory of the same text held as a QString.
  QMimeData* text = new QMimeData;
  text->setData(QStringLiteral("text/plain"), CopyText(list_->Trace()));
  // The clipboard takes ownership of text, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(text);
}

void ExplainPanel::EnterCurrent() {
  const int row = CurrentRow();
  // The button's state is tested as well because this is a public slot, which can be called
  // without a click.
  if (row < 0 || !enter_->isEnabled()) return;
  const QString puzzle = Puzzle();
  // MasksOf chooses between the same masks as ShowRow, so the grid sent out is the one on view for
  // that row.
  emit EnterRequested(puzzle, GridOf(MasksOf(row), puzzle, alphabet_));
}

// The table would copy its current cell on Ctrl+C; the window copies every step instead.
bool ExplainPanel::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends ShortcutOverride ahead of the key press. Accepting it makes the key arrive as an
  // ordinary KeyPress instead of firing copyKeys, so the steps are copied once. The KeyPress then
  // returns true, which keeps it from the table; the override returns false and goes on.
  if (watched == steps_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      if (event->type() == QEvent::KeyPress) Copy();
      event->accept();
      return event->type() == QEvent::KeyPress;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace norvane
