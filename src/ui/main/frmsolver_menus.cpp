// The menus, the right-click pop-up and the toolbar of the main window. Menu items, toolbar
// buttons and keys all trigger the commands' actions (see CommandActions).
#include <QAction>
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
  QMenu* mnufile = menuBar()->addMenu(QStringLiteral("SuDoku"));
  mnufile->setObjectName(QStringLiteral("mnufile"));
  mnufile->addAction(a.Get(Command::Open));
  mnufile->addSeparator();
  mnufile->addAction(a.Get(Command::Save));
  mnufile->addSeparator();
  QMenu* mnuCreateNew = mnufile->addMenu(QStringLiteral("Create New"));
  mnuCreateNew->setObjectName(QStringLiteral("mnuCreateNew"));
  mnuLevel_ = mnuCreateNew->addMenu(QStringLiteral("Level"));
  mnuLevel_->setObjectName(QStringLiteral("mnuLevel"));
  for (int i = 0; i < kLevelCount; ++i) mnuLevel_->addAction(a.Level(i));
  mnufile->addSeparator();
  for (const Command paper : {Command::Print, Command::ExportPdf, Command::PrintBooklet}) {
    mnufile->addAction(a.Get(paper));
    addAction(a.Get(paper));  // the keys work anywhere in the window, the cells included
    keys_->Reserve(a.Get(paper));
  }
  mnufile->addSeparator();
  mnufile->addAction(a.Get(Command::ExplainSolve));
  BuildEditMenu();
  BuildPlayMenu();
  menuBar()->addAction(a.Get(Command::About));
}

// Undo and Redo name the step they would undo or redo ("Undo Solve") and are enabled only when
// there is one. The menu's keys work anywhere in the window, the cells included (see GridKeys).
void frmSOLVER::BuildEditMenu() {
  mnuEdit_ = menuBar()->addMenu(QStringLiteral("Edit"));
  mnuEdit_->setObjectName(QStringLiteral("mnuEdit"));
  auto add = [this](Command command) {
    QAction* action = actions_->Get(command);
    mnuEdit_->addAction(action);
    addAction(action);
    keys_->Reserve(action);
  };
  add(Command::Undo);
  add(Command::Redo);
  mnuEdit_->addSeparator();
  add(Command::CopyPuzzle);
  add(Command::PastePuzzle);
}

// Notes, the check, the highlights and the time. The options are checkable and kept in the
// settings file.
void frmSOLVER::BuildPlayMenu() {
  mnuPlay_ = menuBar()->addMenu(QStringLiteral("Play"));
  mnuPlay_->setObjectName(QStringLiteral("mnuPlay"));
  mnuPlay_->addAction(actions_->Get(Command::FillCandidates));
  mnuPlay_->addAction(actions_->Get(Command::ClearNotes));
  mnuPlay_->addSeparator();
  mnuPlay_->addAction(actions_->Get(Command::Check));
  addAction(actions_->Get(Command::Check));
  keys_->Reserve(actions_->Get(Command::Check));
  mnuPlay_->addSeparator();
  auto option = [this](const QString& text, const char* name, bool PlayOptions::*member) {
    QAction* item = mnuPlay_->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(play_.*member);
    connect(item, &QAction::toggled, this, [this, member](bool on) { SetPlayOption(member, on); });
  };
  option(QStringLiteral("Highlight the same symbol"), "mnuHighlightSame",
         &PlayOptions::HighlightSameSymbol);
  option(QStringLiteral("Highlight row, column and block"), "mnuHighlightUnits",
         &PlayOptions::HighlightUnits);
  option(QStringLiteral("Show the time"), "mnuShowTime", &PlayOptions::ShowTime);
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
}

void frmSOLVER::BuildToolbar() {
  tb1_->BuildToolbar(ToolbarStrip(), QColor(0, 255, 0), kToolbarIconSize,
                     QString::fromLatin1(kToolbarFormatMask));
  tb1_->SetToolTips(QString::fromLatin1(kToolbarToolTips));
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
