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
  Add(Command::Open, QStringLiteral("Open..."), "mnufileOpen", [c] { c->Open(); });
  Add(Command::Save, QStringLiteral("Save as..."), "mnuSaveas", [c] { c->Save(); });
  Add(Command::Solve, QStringLiteral("Attempt to Solve"), "actSolve", [c] {
    c->Solve_now();
  })->setShortcut(QKeySequence(Qt::Key_F8));
  Add(Command::Hint, QStringLiteral("Show Hint for solving"), "actHint", [c] {
    c->Show_Hint();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  Add(Command::Reset, QStringLiteral("Reset before solving"), "actReset", [c] {
    c->Reset_Grid();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
  Add(Command::Clear, QStringLiteral("Clear the grid"), "actClear", [c] {
    c->Clear_Grid(true);
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Del")));
  Add(Command::PlayThisPuzzle, QStringLiteral("Play this puzzle"), "mnuPlayThisPuzzle", [c] {
    c->PlayThisPuzzle();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  Add(Command::Quit, QStringLiteral("Quit"), "mnuQuit", [this] {
    owner_->close();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  Add(Command::CopyPicture, QStringLiteral("Copy picture to clipboard."), "actCopyPicture",
      [c] { c->CopyPicture(); });
  Add(Command::Export, QStringLiteral("Export to MS Word."), "actExport", [c] { c->Export(); });
  Add(Command::Settings, QStringLiteral("Settings"), "actSettings", [c] { c->ShowSettings(); });
  Add(Command::About, QStringLiteral("About..."), "mnuHelp", [c] { c->ShowAbout(); });
  Add(Command::Undo, QStringLiteral("Undo"), "mnuUndo", [c] {
    c->Undo();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  Add(Command::Redo, QStringLiteral("Redo"), "mnuRedo", [c] { c->Redo(); })
      ->setShortcuts(
          {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
  Add(Command::CopyPuzzle, QStringLiteral("Copy puzzle"), "mnuCopyPuzzle", [c] {
    c->CopyPuzzle();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  Add(Command::PastePuzzle, QStringLiteral("Paste puzzle"), "mnuPastePuzzle", [c] {
    c->PastePuzzle();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  Add(Command::FillCandidates, QStringLiteral("Fill in all candidates"), "mnuFillCandidates",
      [c] { c->FillCandidates(); });
  Add(Command::ClearNotes, QStringLiteral("Clear all notes"), "mnuClearNotes",
      [c] { c->ClearNotes(); });
  Add(Command::Check, QStringLiteral("Check"), "mnuCheck", [c] {
    c->Check();
  })->setShortcut(QKeySequence(Qt::Key_F7));
  Add(Command::Print, QStringLiteral("Print..."), "mnuPrint", [c] {
    c->Print();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  Add(Command::ExportPdf, QStringLiteral("Export as PDF..."), "mnuExportPdf", [c] {
    c->ExportPdf();
  })->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")));
  Add(Command::PrintBooklet, QStringLiteral("Print puzzles..."), "mnuPrintBooklet",
      [c] { c->PrintBooklet(); });
  Add(Command::ExplainSolve, QStringLiteral("Explain the solve"), "mnuExplainSolve", [c] {
    c->ExplainSolve();
  })->setShortcut(QKeySequence(Qt::Key_F9));
  for (int i = 0; i < kLevelCount; ++i) {
    QAction* level = new QAction(QString::fromLatin1(kLevelTexts[i]), owner_);
    level->setObjectName(QStringLiteral("mnuLev%1").arg(i));
    level->setData(i);
    connect(level, &QAction::triggered, this, [this, c, i] {
      if (c->Busy()) return;
      c->CreateNew(i);
      after_();
    });
    levels_[i] = level;
  }
  FollowHistory(commands.Puzzle());
}

QAction* CommandActions::Add(Command command, const QString& text, const char* name,
                             std::function<void()> run) {
  QAction* action = new QAction(text, owner_);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    if (commands_.Busy()) return;  // the busy gate: nothing runs inside a running command
    run();
    after_();
  });
  actions_[static_cast<int>(command)] = action;
  return action;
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
