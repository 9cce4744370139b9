#include "ui/main/command_actions.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "game/game.h"
#include "ui/main/commands.h"

namespace norvane {
namespace {

const char* const kLevelTexts[kLevelCount] = {"1  (Easy)",     "2", "3", "4", "5", "6",
                                              "7  (Difficult)"};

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

}  // namespace

CommandActions::CommandActions(Commands& commands, QWidget* owner, std::function<void()> afterEach)
    : QObject(owner), commands_(commands), owner_(owner), after_(std::move(afterEach)) {
  Commands* c = &commands;
  auto keys = [](std::initializer_list<const char*> texts) {
    QList<QKeySequence> sequences;
    for (const char* text : texts) sequences << QKeySequence(QString::fromLatin1(text));
    return sequences;
  };
  Add(Command::Open, QStringLiteral("Open..."), "mnufileOpen", keys({"Ctrl+O"}),
      [c] { c->Open(); });
  Add(Command::Save, QStringLiteral("Save as..."), "mnuSaveas", {}, [c] { c->Save(); });
  Add(Command::Solve, QStringLiteral("Attempt to Solve"), "actSolve", keys({"F8"}),
      [c] { c->Solve_now(); });
  Add(Command::Hint, QStringLiteral("Show Hint for solving"), "actHint", keys({"Ctrl+H"}),
      [c] { c->Show_Hint(); });
  Add(Command::Reset, QStringLiteral("Reset before solving"), "actReset", keys({"Ctrl+R"}),
      [c] { c->Reset_Grid(); });
  Add(Command::Clear, QStringLiteral("Clear the grid"), "actClear", keys({"Ctrl+Shift+Del"}),
      [c] { c->Clear_Grid(true); });
  Add(Command::PlayThisPuzzle, QStringLiteral("Play this puzzle"), "mnuPlayThisPuzzle",
      keys({"Ctrl+L"}), [c] { c->PlayThisPuzzle(); });
  Add(Command::Quit, QStringLiteral("Quit"), "mnuQuit", keys({"Ctrl+Q"}),
      [this] { owner_->close(); });
  Add(Command::CopyPicture, QStringLiteral("Copy picture to clipboard."), "actCopyPicture", {},
      [c] { c->CopyPicture(); });
  Add(Command::Export, QStringLiteral("Export to MS Word."), "actExport", {}, [c] { c->Export(); });
  Add(Command::Settings, QStringLiteral("Settings"), "actSettings", {}, [c] { c->ShowSettings(); });
  Add(Command::About, QStringLiteral("About..."), "mnuHelp", {}, [c] { c->ShowAbout(); });
  Add(Command::Undo, QStringLiteral("Undo"), "mnuUndo", keys({"Ctrl+Z"}), [c] { c->Undo(); });
  Add(Command::Redo, QStringLiteral("Redo"), "mnuRedo", keys({"Ctrl+Shift+Z", "Ctrl+Y"}),
      [c] { c->Redo(); });
  Add(Command::CopyPuzzle, QStringLiteral("Copy puzzle"), "mnuCopyPuzzle", keys({"Ctrl+Shift+C"}),
      [c] { c->CopyPuzzle(); });
  Add(Command::PastePuzzle, QStringLiteral("Paste puzzle"), "mnuPastePuzzle",
      keys({"Ctrl+Shift+V"}), [c] { c->PastePuzzle(); });
  Add(Command::FillCandidates, QStringLiteral("Fill in all candidates"), "mnuFillCandidates", {},
      [c] { c->FillCandidates(); });
  Add(Command::ClearNotes, QStringLiteral("Clear all notes"), "mnuClearNotes", {},
      [c] { c->ClearNotes(); });
  Add(Command::Check, QStringLiteral("Check"), "mnuCheck", keys({"F7"}), [c] { c->Check(); });
  Add(Command::Print, QStringLiteral("Print..."), "mnuPrint", keys({"Ctrl+P"}),
      [c] { c->Print(); });
  Add(Command::ExportPdf, QStringLiteral("Export as PDF..."), "mnuExportPdf",
      keys({"Ctrl+Shift+E"}), [c] { c->ExportPdf(); });
  Add(Command::PrintBooklet, QStringLiteral("Print puzzles..."), "mnuPrintBooklet", {},
      [c] { c->PrintBooklet(); });
  Add(Command::ExplainSolve, QStringLiteral("Explain the solve"), "mnuExplainSolve", keys({"F9"}),
      [c] { c->ExplainSolve(); });
  AddCreateNew(c);
  FollowHistory(commands.Puzzle());
}

void CommandActions::AddCreateNew(Commands* c) {
  for (int i = 0; i < kLevelCount; ++i) {
    QAction* level = new QAction(QString::fromLatin1(kLevelTexts[i]), owner_);
    level->setObjectName(QStringLiteral("mnuLev%1").arg(i));
    level->setData(i);
    connect(level, &QAction::triggered, this, Gated([c, i] { c->CreateNew(i); }));
    levels_[i] = level;
  }
  for (int i = 0; i < kPracticeRungCount; ++i) {
    const StepKind rung = kPracticeRungs[i].rung;
    QAction* practice = new QAction(PracticeTitle(rung), owner_);
    practice->setObjectName(QStringLiteral("mnuPractise%1").arg(i));
    connect(practice, &QAction::triggered, this, Gated([c, rung] { c->CreatePractice(rung); }));
    practice_[i] = practice;
  }
  Add(Command::TodaysPuzzle, QStringLiteral("Today's puzzle"), "mnuTodaysPuzzle", {},
      [c] { c->CreateToday(); });
}

void CommandActions::Add(Command command, const QString& text, const char* name,
                         const QList<QKeySequence>& keys, std::function<void()> run) {
  QAction* action = new QAction(text, owner_);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, Gated(std::move(run)));
  actions_[static_cast<int>(command)] = action;
}

// The busy gate: nothing runs inside a running command.
std::function<void()> CommandActions::Gated(std::function<void()> run) {
  return [this, run = std::move(run)] {
    if (commands_.Busy()) return;
    run();
    after_();
  };
}

QAction* CommandActions::ForButton(int n) const {
  for (const auto& [button, command] : kButtonCommands) {
    if (static_cast<int>(button) == n) return Get(command);
  }
  return nullptr;
}

void CommandActions::FollowHistory(Game& game) {
  QAction* undo = Get(Command::Undo);
  QAction* redo = Get(Command::Redo);
  auto update = [&game, undo, redo] {
    undo->setEnabled(game.CanUndo());
    redo->setEnabled(game.CanRedo());
    const QString undoStep = game.UndoText();
    const QString redoStep = game.RedoText();
    undo->setText(undoStep.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo ") + undoStep);
    redo->setText(redoStep.isEmpty() ? QStringLiteral("Redo") : QStringLiteral("Redo ") + redoStep);
  };
  connect(&game, &Game::HistoryChanged, this, update);
  update();
}

}  // namespace norvane
