// The menus, the right-click pop-up and the toolbar of the main window. Menu items, toolbar
// buttons and keys all trigger the commands' actions (see CommandActions).
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "graphics/toolbar_images.h"
#include "ui/controls/toolbar.h"
#include "ui/main/command_actions.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/main/grid_keys.h"
#include "ui/main/toolbar_buttons.h"

namespace norvane {

void frmSOLVER::BuildMenus() {
  CommandActions& a = *actions_;
  QMenu* mnufile = menuBar()->addMenu(tr("SuDoku"));
  mnufile->setObjectName(QStringLiteral("mnufile"));
  mnufile->addAction(a.Get(Command::Open));
  mnufile->addSeparator();
  mnufile->addAction(a.Get(Command::Save));
  mnufile->addSeparator();
  BuildCreateNewMenu(mnufile);
  mnufile->addSeparator();
  for (const Command paper : {Command::Print, Command::ExportPdf, Command::PrintBooklet})
    AddWindowCommand(mnufile, paper);
  mnufile->addSeparator();
  mnufile->addAction(a.Get(Command::ExplainSolve));
  mnufile->addSeparator();
  AddWindowCommand(mnufile, Command::Quit);
  BuildEditMenu();
  BuildPlayMenu();
  BuildViewMenu();
  menuBar()->addAction(a.Get(Command::About));
}

// Undo and Redo name the step they would undo or redo ("Undo Solve") and are enabled only when
// there is one. The menu's keys work anywhere in the window, the cells included (see GridKeys).
void frmSOLVER::BuildEditMenu() {
  mnuEdit_ = menuBar()->addMenu(tr("Edit"));
  mnuEdit_->setObjectName(QStringLiteral("mnuEdit"));
  AddWindowCommand(mnuEdit_, Command::Undo);
  AddWindowCommand(mnuEdit_, Command::Redo);
  mnuEdit_->addSeparator();
  AddWindowCommand(mnuEdit_, Command::CopyPuzzle);
  AddWindowCommand(mnuEdit_, Command::PastePuzzle);
}

// The command in menu, with its keys working anywhere in the window, the cells included.
void frmSOLVER::AddWindowCommand(QMenu* menu, Command command) {
  QAction* action = actions_->Get(command);
  menu->addAction(action);
  addAction(action);
  keys_->Reserve(action);
}

// Notes, the check, the highlights and the time. The options are checkable and kept in the
// settings file.
void frmSOLVER::BuildPlayMenu() {
  mnuPlay_ = menuBar()->addMenu(tr("Play"));
  mnuPlay_->setObjectName(QStringLiteral("mnuPlay"));
  for (const Command grid : {Command::Hint, Command::Solve, Command::Reset, Command::Clear})
    AddWindowCommand(mnuPlay_, grid);
  AddWindowCommand(mnuPlay_, Command::PlayThisPuzzle);
  mnuPlay_->addSeparator();
  mnuPlay_->addAction(actions_->Get(Command::FillCandidates));
  mnuPlay_->addAction(actions_->Get(Command::ClearNotes));
  mnuPlay_->addSeparator();
  AddWindowCommand(mnuPlay_, Command::Check);
  mnuPlay_->addSeparator();
  auto option = [this](const QString& text, const QString& name, bool PlayOptions::*member) {
    QAction* item = mnuPlay_->addAction(text);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setChecked(play_.*member);
    connect(item, &QAction::toggled, this, [this, member](bool on) { SetPlayOption(member, on); });
  };
  option(tr("Highlight the same symbol"), QStringLiteral("mnuHighlightSame"),
         &PlayOptions::HighlightSameSymbol);
  option(tr("Highlight row, column and block"), QStringLiteral("mnuHighlightUnits"),
         &PlayOptions::HighlightUnits);
  option(tr("Show the time"), QStringLiteral("mnuShowTime"), &PlayOptions::ShowTime);
  option(tr("Protect the givens"), QStringLiteral("mnuProtectGivens"), &PlayOptions::ProtectGivens);
  option(tr("Graded hints (where, then how, then the step)"), QStringLiteral("mnuGradedHints"),
         &PlayOptions::GradedHints);
  mnuPlay_->addSeparator();
  QAction* statistics = mnuPlay_->addAction(tr("Statistics..."));
  statistics->setObjectName(QStringLiteral("mnuStatistics"));
  connect(statistics, &QAction::triggered, this, &frmSOLVER::ShowStatistics);
}

void frmSOLVER::BuildPopup() {
  mnuPopup_ = new QMenu(QStringLiteral("Pop"), this);
  mnuPopup_->setObjectName(QStringLiteral("mnuPopup"));
  for (int k = 0; k <= 9; ++k) {
    QAction* item = mnuPopup_->addAction(QString::number(k));
    item->setCheckable(true);
    item->setVisible(false);
    popup_[k] = item;
    if (k > 0) connect(item, &QAction::triggered, this, [this, k] { PopupClick(k); });
  }
  popup_font_ = mnuPopup_->font();
}

// The pictures are drawn for the screen's device pixel ratio, so that they stay sharp on a
// high-density screen.
void frmSOLVER::BuildToolbar() {
  tb1_->BuildToolbar(ToolbarStrip(devicePixelRatioF()), QColor(0, 255, 0), kToolbarIconSize,
                     QString::fromLatin1(kToolbarFormatMask));
  //: the tool tips of the ten toolbar buttons, left to right, each ended by | but the last
  tb1_->SetToolTips(QCoreApplication::translate("Toolbar", kToolbarToolTips));
  connect(tb1_, &ToolbarControl::ButtonClick, this, &frmSOLVER::OnButtonClick);
  connect(tb1_, &ToolbarControl::ButtonCheck, this, &frmSOLVER::OnButtonCheck);
}

void frmSOLVER::OnButtonClick(int n) {
  if (QAction* action = actions_->ForButton(n)) action->trigger();
}

// A check-type button looks pressed while its command runs, then flips back without an event.
void frmSOLVER::OnButtonCheck(int n, int /*state*/) {
  if (static_cast<ToolButton>(n) == ToolButton::CreateNew) {
    PopUpLevelMenu();
  } else if (QAction* action = actions_->ForButton(n)) {
    action->trigger();
  } else {
    return;
  }
  tb1_->CheckButton(n, true);
}

// Under the button: the level chosen there runs Create New (through the level's action).
void frmSOLVER::PopUpLevelMenu() {
  const int n = static_cast<int>(ToolButton::CreateNew);
  const QPoint at(tb1_->x() + tb1_->ButtonLeft(n), tb1_->ButtonBottom(n) - 5);
  mnuLevel_->exec(centralWidget()->mapToGlobal(at));
}

}  // namespace norvane
