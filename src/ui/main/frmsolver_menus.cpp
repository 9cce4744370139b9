// The menus, the right-click pop-up and the toolbar of the main window, and the dispatch of
// their commands.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/controls/toolbar.h"
#include "ui/controls/toolbar_images.h"
#include "ui/dialogs/aboutfrm.h"
#include "ui/main/frmsolver.h"

namespace norvane {
namespace {

const char kFormatMask[] = "NNC|C|CNN|NN|C";
const char kToolTips[] =
    "Open a Sudoku File.|Save a Sudoku file|Create a New Sudoku|Attempt to Solve|Show Hint for "
    "solving|Reset before solving|Clear the grid|Copy picture to clipboard.|Export to MS Word.|"
    "Settings";

}  // namespace

void frmSOLVER::BuildMenus() {
  QMenu* mnufile = menuBar()->addMenu(QStringLiteral("SuDoku"));
  mnufile->setObjectName(QStringLiteral("mnufile"));
  mnufile->addAction(QStringLiteral("Open..."))->setObjectName(QStringLiteral("mnufileOpen"));
  mnufile->addSeparator();
  mnufile->addAction(QStringLiteral("Save as..."))->setObjectName(QStringLiteral("mnuSaveas"));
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
  }
  QAction* mnuHelp = menuBar()->addAction(QStringLiteral("About..."));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  connect(mnuHelp, &QAction::triggered, this, &frmSOLVER::ShowAbout);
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
                     QString::fromLatin1(kFormatMask));
  tb1_->SetToolTips(QString::fromLatin1(kToolTips));
  connect(tb1_, &ToolbarControl::ButtonClick, this, &frmSOLVER::OnButtonClick);
  connect(tb1_, &ToolbarControl::ButtonCheck, this, &frmSOLVER::OnButtonCheck);
}

// The commands of the plain buttons come with the file, grid and export work.
void frmSOLVER::OnButtonClick(int /*n*/) {}

void frmSOLVER::OnButtonCheck(int n, int /*state*/) {
  switch (n) {
    case 3: {
      const QPoint at(tb1_->x() + tb1_->ButtonLeft(3), tb1_->ButtonBottom(3) - 5);
      mnuLevel_->exec(centralWidget()->mapToGlobal(at));
      break;
    }
    case 4:
    case 5:
    case 10:
      break;  // solve, hint and settings come with their commands
    default:
      return;
  }
  tb1_->CheckButton(n, true);
}

void frmSOLVER::ShowAbout() {
  Aboutfrm about(this);
  about.exec();
}

}  // namespace norvane
