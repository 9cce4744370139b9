// Opening and saving puzzle files.
#include <QFileInfo>

#include "files/open_save_dialog.h"
#include "files/puzzle_file.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/main/overwrite_prompt.h"
#include "ui/main/picture_offer.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

const char kFilter[] = QT_TRANSLATE_NOOP("Commands", "SuDoku file (*.sud)");
const char kFilterSeparator[] = ";;";

}  // namespace

void Commands::Open() {
  const std::optional<QString> fileName = OpenSaveDialog(
      kOpenDialogFlags, view_.DialogOwner(), app_folder_,
      QCoreApplication::translate("Commands", " Select a SuDoku file to open:"),
      QCoreApplication::translate("Commands", kFilter) + QLatin1String(kFilterSeparator) +
          QCoreApplication::translate("Commands", kPictureFilter),
      false);
  if (!fileName) return;
  LoadPuzzleFile(*fileName);
}

// A file that cannot be read or holds no puzzle changes nothing: the puzzle, its time and the
// history stay as they were. What the file holds decides, not its name: a picture goes to the
// picture reader whatever it is called; a file named as a picture that is no puzzle file either
// is told about as a picture, in the reader's words.
void Commands::LoadPuzzleFile(const QString& path) {
  if (game_.Busy() || path.isEmpty()) return;
  if (IsPictureFile(path)) {
    LoadPictureFile(path);
    return;
  }
  const PuzzleRead read = ReadPuzzleFile(path, game_.CellCount());
  if (read.status != PuzzleRead::Status::Ok && HasPictureName(path)) {
    LoadPictureFile(path);
    return;
  }
  switch (read.status) {
    case PuzzleRead::Status::Illegal:
      ShowPlatformBox(
          view_.DialogOwner(),
          {QCoreApplication::translate("Commands", "Illigal puzzle file"), view_.ProgramTitle()});
      return;
    case PuzzleRead::Status::Error:
      //: %1 is the file, %2 why it could not be read
      ShowFileError(
          QCoreApplication::translate("Commands", "The puzzle file could not be opened:\n%1\n\n%2")
              .arg(path, read.error));
      return;
    case PuzzleRead::Status::Ok:
      break;
  }
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Open"));
  LoadAndRate(read.cells);
}

void Commands::Save() {
  const std::optional<QString> fileName = OpenSaveDialog(
      kSaveDialogFlags, view_.DialogOwner(), app_folder_,
      QCoreApplication::translate("Commands", " Enter the name of the file to save:"),
      QCoreApplication::translate("Commands", kFilter), true);
  if (!fileName) return;
  const QString path = SavePathFor(*fileName);
  const QString cells = game_.Grid();
  if (QFileInfo(path).isDir()) {
    //: %1 is the file chosen
    ShowFileError(
        QCoreApplication::translate("Commands",
                                    "The puzzle could not be saved to the file:\n%1\n\nit is a "
                                    "folder, not a file")
            .arg(path));
    return;
  }
  if (!MayReplaceFile(view_.DialogOwner(), path)) return;
  // The old file stays until the new one is complete.
  const SaveOutcome saved = WritePuzzleFile(path, cells);
  if (!saved.ok) {
    //: %1 is the file, %2 why it could not be written
    ShowFileError(QCoreApplication::translate(
                      "Commands", "The puzzle could not be saved to the file:\n%1\n\n%2")
                      .arg(path, saved.error));
  }
}

void Commands::ShowFileError(const QString& text) {
  ShowPlatformBox(view_.DialogOwner(), {text, view_.ProgramTitle(), BoxIcon::Exclamation});
}

}  // namespace norvane
