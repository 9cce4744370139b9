/*
 * Builds the main window's actions and ties each one to a Commands call, a close of the window or
 * a zoom signal. The constructor fills the lookup arrays through Add, AddZoom and AddCreateNew,
 * and only then lets FollowHistory keep Undo and Redo in step with the game. Every trigger passes
 * through Gated, which asks whether a command is busy, runs the new one and then calls the
 * window's after-step. The actions belong to the owner widget, while their connections end with
 * this object.
 */
#include "ui/main/command_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <utility>

#include "game/game.h"
#include "ui/main/commands.h"

namespace norvane {
namespace {

// The level names, shared with the booklet dialog's choice of level.
const char* const kLevelTexts[kLevelCount] = {
    QT_TRANSLATE_NOOP("Levels", "1  (Easy)"),     "2", "3", "4", "5", "6",
    QT_TRANSLATE_NOOP("Levels", "7  (Difficult)")};

// The toolbar buttons that run a command; Create New pops up the level menu instead.
constexpr std::pair<ToolButton, Command> kButtonCommands[] = {
    {ToolButton::Open, Command::Open},
    {ToolButton::Save, Command::Save},
    {ToolButton::Solve, Command::Solve},
    {ToolButton::Hint, Command::Hint},
    {ToolButton::Reset, Command::Reset},
    {ToolButton::Clear, Command::Clear},
    {ToolButton::CopyPicture, Command::CopyPicture},
    {ToolButton::Export, Command::Export},
    {ToolButton::Settings, Command::Settings},
};

// The menu texts of Undo and Redo with the step they would take back or do again.
QString UndoText(const QString& step) {
  //: %1 names the step Undo would undo, such as "Paste puzzle"
  return CommandActions::tr("Undo %1").arg(step);
}

QString RedoText(const QString& step) {
  //: %1 names the step Redo would redo, such as "Paste puzzle"
  return CommandActions::tr("Redo %1").arg(step);
}

}  // namespace

CommandActions::CommandActions(Commands& commands, QWidget* owner, std::function<void()> afterEach)
    : QObject(owner), commands_(commands), owner_(owner), after_(std::move(afterEach)) {
  // The lambdas copy this pointer, so they stay usable after the constructor returns, for as long
  // as the Commands object lives.
  Commands* c = &commands;
  // Each combination becomes a sequence of its own, so several are alternatives and not keys
  // pressed in turn: Redo answers to Ctrl+Shift+Z and to Ctrl+Y.
  auto keys = [](std::initializer_list<QKeyCombination> combinations) {
    QList<QKeySequence> sequences;
    for (const QKeyCombination combination : combinations) sequences << QKeySequence(combination);
    return sequences;
  };
  Add(Command::Open, tr("Open..."), QStringLiteral("mnufileOpen"), keys({Qt::CTRL | Qt::Key_O}),
      [c] { c->Open(); });
  Add(Command::Save, tr("Save as..."), QStringLiteral("mnuSaveas"), {}, [c] { c->Save(); });
  Add(Command::Solve, tr("Attempt to Solve"), QStringLiteral("actSolve"), keys({Qt::Key_F8}),
      [c] { c->Solve_now(); });
  Add(Command::Hint, tr("Show Hint for solving"), QStringLiteral("actHint"),
      keys({Qt::CTRL | Qt::Key_H}), [c] { c->Show_Hint(); });
  Add(Command::Reset, tr("Reset before solving"), QStringLiteral("actReset"),
      keys({Qt::CTRL | Qt::Key_R}), [c] { c->Reset_Grid(); });
  Add(Command::Clear, tr("Clear the grid"), QStringLiteral("actClear"),
      keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Delete}), [c] { c->Clear_Grid(true); });
  Add(Command::PlayThisPuzzle, tr("Play this puzzle"), QStringLiteral("mnuPlayThisPuzzle"),
      keys({Qt::CTRL | Qt::Key_L}), [c] { c->PlayThisPuzzle(); });
  // Closes the owner without going through Commands, yet behind the same gate: a Quit chosen while
  // a command is busy is dropped, not queued.
  Add(Command::Quit, tr("Quit"), QStringLiteral("mnuQuit"), keys({Qt::CTRL | Qt::Key_Q}),
      [this] { owner_->close(); });
  Add(Command::CopyPicture, tr("Copy picture to clipboard."), QStringLiteral("actCopyPicture"), {},
      [c] { c->CopyPicture(); });
  Add(Command::Export, tr("Export to MS Word."), QStringLiteral("actExport"), {},
      [c] { c->Export(); });
  Add(Command::Settings, tr("Settings"), QStringLiteral("actSettings"), {},
      [c] { c->ShowSettings(); });
  Add(Command::About, tr("About..."), QStringLiteral("mnuHelp"), {}, [c] { c->ShowAbout(); });
  Add(Command::Undo, tr("Undo"), QStringLiteral("mnuUndo"), keys({Qt::CTRL | Qt::Key_Z}),
      [c] { c->Undo(); });
  Add(Command::Redo, tr("Redo"), QStringLiteral("mnuRedo"),
      keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}), [c] { c->Redo(); });
  Add(Command::CopyPuzzle, tr("Copy puzzle"), QStringLiteral("mnuCopyPuzzle"),
      keys({Qt::CTRL | Qt::SHIFT | Qt::Key_C}), [c] { c->CopyPuzzle(); });
  Add(Command::PastePuzzle, tr("Paste puzzle"), QStringLiteral("mnuPastePuzzle"),
      keys({Qt::CTRL | Qt::SHIFT | Qt::Key_V}), [c] { c->PastePuzzle(); });
  Add(Command::FillCandidates, tr("Fill in all candidates"), QStringLiteral("mnuFillCandidates"),
      {}, [c] { c->FillCandidates(); });
  Add(Command::ClearNotes, tr("Clear all notes"), QStringLiteral("mnuClearNotes"), {},
      [c] { c->ClearNotes(); });
  Add(Command::Check, tr("Check"), QStringLiteral("mnuCheck"), keys({Qt::Key_F7}),
      [c] { c->Check(); });
  Add(Command::Print, tr("Print..."), QStringLiteral("mnuPrint"), keys({Qt::CTRL | Qt::Key_P}),
      [c] { c->Print(); });
  Add(Command::ExportPdf, tr("Export as PDF..."), QStringLiteral("mnuExportPdf"),
      keys({Qt::CTRL | Qt::SHIFT | Qt::Key_E}), [c] { c->ExportPdf(); });
  Add(Command::PrintBooklet, tr("Print puzzles..."), QStringLiteral("mnuPrintBooklet"), {},
      [c] { c->PrintBooklet(); });
  Add(Command::ExplainSolve, tr("Explain the solve"), QStringLiteral("mnuExplainSolve"),
      keys({Qt::Key_F9}), [c] { c->ExplainSolve(); });
  AddZoom();
  AddCreateNew(c);
  // Must follow the Add calls for Undo and Redo: FollowHistory uses both actions at once, and
  // their slots are null until Add fills them.
  FollowHistory(commands.Puzzle());
}

// Ctrl+= is Ctrl++ without the Shift key on keyboards that have the two on one key.
void CommandActions::AddZoom() {
  // Zooming makes no call on Commands, but it still passes the busy gate, and the after-step
  // follows the signal.
  Add(Command::ZoomIn, tr("Zoom In"), QStringLiteral("mnuZoomIn"),
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      [this] { emit ZoomWanted(1); });
  Add(Command::ZoomOut, tr("Zoom Out"), QStringLiteral("mnuZoomOut"),
      {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { emit ZoomWanted(-1); });
  Add(Command::ActualSize, tr("Actual Size"), QStringLiteral("mnuActualSize"),
      {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { emit ZoomWanted(0); });
}

void CommandActions::AddCreateNew(Commands* c) {
  for (int i = 0; i < kLevelCount; ++i) {
    // QT_TRANSLATE_NOOP only marks a text, so the lookup happens here and must name the same
    // "Levels" context. The unmarked "2" to "6" come back unchanged when no translation is found.
    QAction* level = new QAction(QCoreApplication::translate("Levels", kLevelTexts[i]), owner_);
    level->setObjectName(QStringLiteral("mnuLev%1").arg(i));
    // The index is one below the number shown: the action titled "7  (Difficult)" carries 6 and
    // passes 6 to CreateNew.
    level->setData(i);
    connect(level, &QAction::triggered, this, Gated([c, i] { c->CreateNew(i); }));
    levels_[i] = level;
  }
  for (int i = 0; i < kPracticeRungCount; ++i) {
    // The lambda copies the rung itself, while the object name is built from its index in the
    // array.
    const StepKind rung = kPracticeRungs[i].rung;
    QAction* practice = new QAction(PracticeTitle(rung), owner_);
    practice->setObjectName(QStringLiteral("mnuPractise%1").arg(i));
    connect(practice, &QAction::triggered, this, Gated([c, rung] { c->CreatePractice(rung); }));
    practice_[i] = practice;
  }
  Add(Command::TodaysPuzzle, tr("Today's puzzle"), QStringLiteral("mnuTodaysPuzzle"), {},
      [c] { c->CreateToday(); });
}

// Records the new action in its command's slot, where Get finds it. A second Add for the same
// command would replace the pointer but leave the first action alive under the owner, shortcut
// included. An empty keys list gives no shortcut.
void CommandActions::Add(Command command, const QString& text, const QString& name,
                         const QList<QKeySequence>& keys, std::function<void()> run) {
  QAction* action = new QAction(text, owner_);
  action->setObjectName(name);
  action->setShortcuts(keys);
  // Naming this as the context ends the connection when this object is destroyed; the lambda uses
  // its members, and the action may live on under the owner.
  connect(action, &QAction::triggered, this, Gated(std::move(run)));
  actions_[static_cast<int>(command)] = action;
}

// The busy gate: nothing runs inside a running command.
std::function<void()> CommandActions::Gated(std::function<void()> run) {
  // Busy is asked at each trigger, not when the action is built. A refused trigger skips after_ as
  // well. after_ is called without a test, so the constructor must be given a callable afterEach.
  return [this, run = std::move(run)] {
    if (commands_.Busy()) return;
    run();
    after_();
  };
}

QAction* CommandActions::ForButton(int n) const {
  // Matches n against the numeric value of each ToolButton, so a new button that runs a command
  // needs a row in the table to be found.
  for (const auto& [button, command] : kButtonCommands) {
    if (static_cast<int>(button) == n) return Get(command);
  }
  return nullptr;
}

void CommandActions::FollowHistory(Game& game) {
  QAction* undo = Get(Command::Undo);
  QAction* redo = Get(Command::Redo);
  // Holds the game by reference; the connection below ends when either the game or this object is
  // destroyed.
  auto update = [&game, undo, redo] {
    undo->setEnabled(game.CanUndo());
    redo->setEnabled(game.CanRedo());
    const QString undoStep = game.UndoText();
    const QString redoStep = game.RedoText();
    // With a step named "Paste puzzle" the item reads "Undo Paste puzzle"; an empty name brings
    // back the plain text.
    undo->setText(undoStep.isEmpty() ? tr("Undo") : UndoText(undoStep));
    redo->setText(redoStep.isEmpty() ? tr("Redo") : RedoText(redoStep));
  };
  connect(&game, &Game::HistoryChanged, this, update);
  // The signal reports only later changes, so the first state is set here; a new QAction starts
  // enabled, even with nothing to undo.
  update();
}

}  // namespace norvane
