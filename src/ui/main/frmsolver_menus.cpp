// The menus, the right-click pop-up and the toolbar of the main window, and the dispatch of
// their commands.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "graphics/toolbar_images.h"
#include "ui/controls/toolbar.h"
#include "ui/dialogs/aboutfrm.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/main/grid_keys.h"
#include "ui/main/toolbar_buttons.h"

namespace norvane {

void frmSOLVER::BuildMenus() {
  QMenu* mnufile = menuBar()->addMenu(QStringLiteral("SuDoku"));
  mnufile->setObjectName(QStringLiteral("mnufile"));
  QAction* mnufileOpen = mnufile->addAction(QStringLiteral("Open..."));
  mnufileOpen->setObjectName(QStringLiteral("mnufileOpen"));
  connect(mnufileOpen, &QAction::triggered, this, [this] { Run([this] { commands_->Open(); }); });
  mnufile->addSeparator();
  QAction* mnuSaveas = mnufile->addAction(QStringLiteral("Save as..."));
  mnuSaveas->setObjectName(QStringLiteral("mnuSaveas"));
  connect(mnuSaveas, &QAction::triggered, this, [this] { Run([this] { commands_->Save(); }); });
  mnufile->addSeparator();
  QMenu* mnuCreateNew = mnufile->addMenu(QStringLiteral("Create New"));
  mnuCreateNew->setObjectName(QStringLiteral("mnuCreateNew"));
  mnuLevel_ = mnuCreateNew->addMenu(QStringLiteral("Level"));
  mnuLevel_->setObjectName(QStringLiteral("mnuLevel"));
  const QStringList levels = {QStringLiteral("1  (Easy)"),
                              QStringLiteral("2"),
                              QStringLiteral("3"),
                              QStringLiteral("4"),
                              QStringLiteral("5"),
                              QStringLiteral("6"),
                              QStringLiteral("7  (Difficult)")};
  for (int i = 0; i < levels.size(); ++i) {
    QAction* lev = mnuLevel_->addAction(levels[i]);
    lev->setObjectName(QStringLiteral("mnuLev%1").arg(i));
    lev->setData(i);
    connect(lev, &QAction::triggered, this,
            [this, i] { Run([this, i] { commands_->CreateNew(i); }); });
  }
  BuildEditMenu();
  QAction* mnuHelp = menuBar()->addAction(QStringLiteral("About..."));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  connect(mnuHelp, &QAction::triggered, this, &frmSOLVER::ShowAbout);
}

// Undo and Redo name the step they would undo or redo ("Undo Solve") and are enabled only when
// there is one. All four keys work in the cells too (see GridKeys).
void frmSOLVER::BuildEditMenu() {
  mnuEdit_ = menuBar()->addMenu(QStringLiteral("Edit"));
  mnuEdit_->setObjectName(QStringLiteral("mnuEdit"));
  QUndoStack& stack = commands_->History().Stack();

  QAction* undo = AddEditAction(QStringLiteral("Undo"), QStringLiteral("mnuUndo"),
                                {QKeySequence(QStringLiteral("Ctrl+Z"))}, &Commands::Undo);
  undo->setEnabled(stack.canUndo());
  connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& step) {
    undo->setText(step.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo ") + step);
  });

  QAction* redo = AddEditAction(
      QStringLiteral("Redo"), QStringLiteral("mnuRedo"),
      {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))},
      &Commands::Redo);
  redo->setEnabled(stack.canRedo());
  connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& step) {
    redo->setText(step.isEmpty() ? QStringLiteral("Redo") : QStringLiteral("Redo ") + step);
  });

  mnuEdit_->addSeparator();
  AddEditAction(QStringLiteral("Copy puzzle"), QStringLiteral("mnuCopyPuzzle"),
                {QKeySequence(QStringLiteral("Ctrl+Shift+C"))}, &Commands::CopyPuzzle);
  AddEditAction(QStringLiteral("Paste puzzle"), QStringLiteral("mnuPastePuzzle"),
                {QKeySequence(QStringLiteral("Ctrl+Shift+V"))}, &Commands::PastePuzzle);
}

// An item of the Edit menu whose keys work anywhere in the window, the cells included.
QAction* frmSOLVER::AddEditAction(const QString& text, const QString& name,
                                  const QList<QKeySequence>& keys, void (Commands::*command)()) {
  QAction* action = mnuEdit_->addAction(text);
  action->setObjectName(name);
  action->setShortcuts(keys);
  addAction(action);
  keys_->Reserve(action);
  connect(action, &QAction::triggered, this,
          [this, command] { Run([this, command] { (commands_.get()->*command)(); }); });
  return action;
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
  Commands& c = *commands_;
  switch (static_cast<ToolButton>(n)) {
    case ToolButton::Open:
      return Run([&c] { c.Open(); });
    case ToolButton::Save:
      return Run([&c] { c.Save(); });
    case ToolButton::Reset:
      return Run([&c] { c.Reset_Grid(); });
    case ToolButton::Clear:
      return Run([&c] { c.Clear_Grid(true); });
    case ToolButton::CopyPicture:
      return Run([&c] { c.CopyPicture(); });
    case ToolButton::Export:
      return Run([&c] { c.Export(); });
    default:
      return;
  }
}

// A check-type button looks pressed while its command runs, then flips back without an event.
void frmSOLVER::OnButtonCheck(int n, int /*state*/) {
  Commands& c = *commands_;
  switch (static_cast<ToolButton>(n)) {
    case ToolButton::CreateNew:
      PopUpLevelMenu();
      break;
    case ToolButton::Solve:
      Run([&c] { c.Solve_now(); });
      break;
    case ToolButton::Hint:
      Run([&c] { c.Show_Hint(); });
      break;
    case ToolButton::Settings:
      Run([&c] { c.ShowSettings(); });
      break;
    default:
      return;
  }
  tb1_->CheckButton(n, true);
}

// Under the button: the level chosen there runs Create New (through the menu item's action).
void frmSOLVER::PopUpLevelMenu() {
  const int n = static_cast<int>(ToolButton::CreateNew);
  const QPoint at(tb1_->x() + tb1_->ButtonLeft(n), tb1_->ButtonBottom(n) - 5);
  mnuLevel_->exec(centralWidget()->mapToGlobal(at));
}

void frmSOLVER::Run(const std::function<void()>& command) {
  command();
  AfterCommand();
}

void frmSOLVER::ShowAbout() {
  Aboutfrm about(this);
  about.exec();
}

}  // namespace norvane
