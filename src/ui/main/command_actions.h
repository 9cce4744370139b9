// One QAction per command of the main window, shared by its menu item, its toolbar button and
// its shortcut. Each action runs its command and then the window's after-command step (a close
// that waited for the command). An action triggered while a command is at work (the model's
// busy gate) does nothing.
//
//   command        object name      menu             toolbar button   keys
//   Open           mnufileOpen      SuDoku           1
//   Save           mnuSaveas        SuDoku           2
//   Level 0 .. 6   mnuLev0 .. 6     Create New>Level 3 (its pop-up)
//   Practice 0 .. 6 mnuPractise0 .. 6 Create New>Practise
//   TodaysPuzzle   mnuTodaysPuzzle  Create New
//   Solve          actSolve         Play             4                F8
//   Hint           actHint          Play             5                Ctrl+H
//   Reset          actReset         Play             6                Ctrl+R
//   Clear          actClear         Play             7                Ctrl+Shift+Del
//   CopyPicture    actCopyPicture                    8
//   Export         actExport                         9
//   Settings       actSettings                       10
//   About          mnuHelp          the menu bar
//   Undo, Redo     mnuUndo, mnuRedo Edit                              Ctrl+Z; Ctrl+Shift+Z, Ctrl+Y
//   CopyPuzzle     mnuCopyPuzzle    Edit                              Ctrl+Shift+C
//   PastePuzzle    mnuPastePuzzle   Edit                              Ctrl+Shift+V
//   FillCandidates mnuFillCandidates Play
//   ClearNotes     mnuClearNotes    Play
//   Check          mnuCheck         Play                              F7
//   Print          mnuPrint         SuDoku                            Ctrl+P
//   ExportPdf      mnuExportPdf     SuDoku                            Ctrl+Shift+E
//   PrintBooklet   mnuPrintBooklet  SuDoku
//   ExplainSolve   mnuExplainSolve  SuDoku                            F9
//   PlayThisPuzzle mnuPlayThisPuzzle Play                             Ctrl+L
//   ZoomIn         mnuZoomIn        View                              Ctrl++, Ctrl+=
//   ZoomOut        mnuZoomOut       View                              Ctrl+-
//   ActualSize     mnuActualSize    View                              Ctrl+0
//   Quit           mnuQuit          SuDoku                            Ctrl+Q
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <array>
#include <functional>

#include "ui/main/practice_rungs.h"
#include "ui/main/toolbar_buttons.h"

class QAction;
class QWidget;

namespace norvane {

class Commands;
class Game;

enum class Command {
  Open,
  Save,
  Solve,
  Hint,
  Reset,
  Clear,
  CopyPicture,
  Export,
  Settings,
  About,
  Undo,
  Redo,
  CopyPuzzle,
  PastePuzzle,
  FillCandidates,
  ClearNotes,
  Check,
  Print,
  ExportPdf,
  PrintBooklet,
  ExplainSolve,
  PlayThisPuzzle,
  TodaysPuzzle,
  ZoomIn,
  ZoomOut,
  ActualSize,
  Quit,
};
inline constexpr int kCommandCount = static_cast<int>(Command::Quit) + 1;
inline constexpr int kLevelCount = 7;

class CommandActions : public QObject {
  Q_OBJECT

 public:
  // The actions are children of owner; afterEach runs after every command.
  CommandActions(Commands& commands, QWidget* owner, std::function<void()> afterEach);

  QAction* Get(Command command) const { return actions_[static_cast<int>(command)]; }
  QAction* Level(int index) const { return levels_[index]; }  // 0 .. 6
  // A practice puzzle for the rung kPracticeRungs[index], 0 .. kPracticeRungCount - 1.
  QAction* Practice(int index) const { return practice_[index]; }
  // The action of toolbar button n (1 .. 10); null for the Create New button, which pops up the
  // level menu, and for a number that is no button.
  QAction* ForButton(int n) const;

 signals:
  // A zoom command: step 1 zooms in a step, -1 out a step, 0 back to the actual size. The
  // window owns the zoom.
  void ZoomWanted(int step);

 private:
  void Add(Command command, const QString& text, const QString& name,
           const QList<QKeySequence>& keys, std::function<void()> run);
  std::function<void()> Gated(std::function<void()> run);  // run, then after_, unless busy
  // The View menu's Zoom In, Zoom Out and Actual Size.
  void AddZoom();
  void AddCreateNew(Commands* c);  // the levels, the practice rungs and today's puzzle
  void FollowHistory(Game& game);  // Undo and Redo name their step and are enabled when possible

  Commands& commands_;
  QWidget* owner_;
  std::function<void()> after_;
  std::array<QAction*, kCommandCount> actions_{};
  std::array<QAction*, kLevelCount> levels_{};
  std::array<QAction*, kPracticeRungCount> practice_{};
};

}  // namespace norvane
