#include "ui/explain/explain_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "ui/explain/step_grid.h"
#include "ui/explain/step_list.h"
#include "ui/explain/step_texts.h"

namespace norvane {

namespace {

QLabel* WrappingLabel(const char* name, QWidget* parent) {
  QLabel* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  QPushButton* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

ExplainPanel::ExplainPanel(QWidget* parent)
    : QWidget(parent, Qt::Window),
      list_(new StepList(this)),
      steps_(new QTableView(this)),
      grid_(new StepGrid(this)),
      step_text_(WrappingLabel("lblStepText", this)),
      outcome_(WrappingLabel("lblOutcome", this)),
      enter_(Button(QStringLiteral("Enter this step"), "btnEnterStep", this)),
      copy_(Button(QStringLiteral("Copy"), "btnCopy", this)) {
  setObjectName(QStringLiteral("ExplainPanel"));
  setWindowTitle(QStringLiteral("Explain the solve"));

  steps_->setObjectName(QStringLiteral("tblSteps"));
  steps_->setModel(list_);
  steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
  steps_->setSelectionMode(QAbstractItemView::SingleSelection);
  steps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  steps_->setWordWrap(false);
  steps_->verticalHeader()->hide();
  steps_->horizontalHeader()->setSectionResizeMode(StepList::Explanation, QHeaderView::Stretch);
  steps_->setColumnWidth(StepList::Number, 60);
  steps_->setColumnWidth(StepList::Technique, 110);
  steps_->setColumnWidth(StepList::Change, 110);
  steps_->setColumnWidth(StepList::Score, 60);
  steps_->installEventFilter(this);
  connect(steps_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowRow(current.row()); });

  QPushButton* close = Button(QStringLiteral("Close"), "btnClose", this);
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
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(1180, 600);
}

void ExplainPanel::ShowTrace(SolveTrace trace, const QString& alphabet, const QString& note) {
  alphabet_ = alphabet;
  list_->SetTrace(std::move(trace), static_cast<int>(alphabet.size()));
  outcome_->setText(note.isEmpty() ? OutcomeText(list_->Trace()) : note);
  enter_->setEnabled(note.isEmpty());
  show();
  raise();
  activateWindow();
  steps_->setFocus();
  SelectRow(0);
  // The texts beside the grid wrap at its width, which follows the grid's size.
  step_text_->setFixedWidth(grid_->sizeHint().width());
  outcome_->setFixedWidth(grid_->sizeHint().width());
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
  ShowRow(row);
}

const std::vector<Mask>& ExplainPanel::MasksOf(int row) const {
  const SolveStep* step = list_->StepAt(row);
  return step != nullptr ? step->before : list_->Trace().end;
}

// The grid just before the step, or where the solve ended for the closing row.
void ExplainPanel::ShowRow(int row) {
  const SolveTrace& trace = list_->Trace();
  const QString puzzle = QString::fromStdString(trace.puzzle);
  const SolveStep* step = list_->StepAt(row);
  if (step == nullptr) {
    grid_->Show(trace.end, puzzle, alphabet_, {}, 0);
    step_text_->setText(trace.steps.empty() ? QString() : QStringLiteral("Where the solve ended."));
    return;
  }
  grid_->Show(step->before, puzzle, alphabet_, step->cells, step->cell);
  step_text_->setText(
      QStringLiteral("Before step %1: %2").arg(row + 1).arg(QString::fromStdString(step->text)));
}

void ExplainPanel::Copy() {
  QGuiApplication::clipboard()->setText(CopyText(list_->Trace()));
}

void ExplainPanel::EnterCurrent() {
  const int row = CurrentRow();
  if (row < 0 || !enter_->isEnabled()) return;
  const QString puzzle = QString::fromStdString(list_->Trace().puzzle);
  emit EnterRequested(puzzle, GridOf(MasksOf(row), puzzle, alphabet_));
}

// The table would copy its current cell on Ctrl+C; the window copies every step instead.
bool ExplainPanel::eventFilter(QObject* watched, QEvent* event) {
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
