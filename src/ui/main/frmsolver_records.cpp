// The record of games: opened beside the settings file, shown by Play > Statistics.
#include <QDate>

#include "files/records_file.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/main/frmsolver.h"
#include "ui/main/game_log.h"

namespace norvane {

void frmSOLVER::OpenRecords() {
  if (!ini_path_.isEmpty()) log_->Open(RecordsPath(ini_path_));
}

// A window with no settings file (none could be made) keeps no record: the dialog says so.
void frmSOLVER::ShowStatistics() {
  StatisticsStore* store = log_->Store();
  if (store == nullptr) {
    ShowNote(tr("No statistics are kept: the settings folder is not known."),
             tr("The record of games is kept beside SuDoku.ini; this window has none."));
    return;
  }
  StatisticsDialog dialog(*store, QDate::currentDate(), this);
  dialog.exec();
}

}  // namespace norvane
