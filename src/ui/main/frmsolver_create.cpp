// The Create New menu: new puzzles of a level, practice puzzles for one technique, today's
// puzzle, and where the new puzzles of a level come from.
//
//   Create New > Level    > 1 (Easy) .. 7 (Difficult)
//              > Practise > Hidden singles .. Cell forcing
//              > Today's puzzle
//              > [x] Freshly made puzzles   (unticked: from the collection)
#include <QAction>
#include <QMenu>

#include "ui/main/command_actions.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"

namespace norvane {

void frmSOLVER::BuildCreateNewMenu(QMenu* file) {
  CommandActions& a = *actions_;
  QMenu* mnuCreateNew = file->addMenu(tr("Create New"));
  mnuCreateNew->setObjectName(QStringLiteral("mnuCreateNew"));
  mnuLevel_ = mnuCreateNew->addMenu(tr("Level"));
  mnuLevel_->setObjectName(QStringLiteral("mnuLevel"));
  for (int i = 0; i < kLevelCount; ++i) mnuLevel_->addAction(a.Level(i));
  QMenu* practise = mnuCreateNew->addMenu(tr("Practise"));
  practise->setObjectName(QStringLiteral("mnuPractise"));
  for (int i = 0; i < kPracticeRungCount; ++i) practise->addAction(a.Practice(i));
  mnuCreateNew->addAction(a.Get(Command::TodaysPuzzle));
  mnuCreateNew->addSeparator();
  fresh_source_ = mnuCreateNew->addAction(tr("Freshly made puzzles"));
  fresh_source_->setObjectName(QStringLiteral("mnuFreshPuzzles"));
  fresh_source_->setCheckable(true);
  fresh_source_->setToolTip(
      tr("New puzzles of a level are made afresh instead of taken from the collection"));
  connect(fresh_source_, &QAction::toggled, this, &frmSOLVER::SetFreshSource);
}

void frmSOLVER::LoadCreationOptions() {
  creation_ = ReadCreationOptions(ini_path_);
  fresh_source_->setChecked(creation_.Source == PuzzleSource::kFresh);
  commands_->SetPuzzleSource(creation_.Source);
}

// A failed write leaves the choice in force for this run and says why it will not last.
void frmSOLVER::SetFreshSource(bool fresh) {
  const PuzzleSource source = fresh ? PuzzleSource::kFresh : PuzzleSource::kCollection;
  commands_->SetPuzzleSource(source);
  if (creation_.Source == source) return;
  creation_.Source = source;
  if (ini_path_.isEmpty()) return;
  if (const auto error = WriteCreationOptions(creation_, ini_path_)) {
    //: %1 is the settings file, %2 why it could not be written
    TellNotKept(tr("The choice could not be kept in the settings file:\n%1\n\n%2"), *error);
  }
}

}  // namespace norvane
