// The Edit menu's commands: undo and redo over the grid, and the puzzle as text on the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "files/puzzle_text.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/game_log.h"
#include "ui/main/grid_view.h"
#include "ui/main/picture_offer.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

//: %1 says what the clipboard holds instead
const char kNoPuzzle[] = QT_TRANSLATE_NOOP(
    "Commands",
    "The clipboard holds no puzzle. %1\n\n"
    "Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as "
    "nine lines of nine: a digit 1 to 9 for a given, \"0\" or \".\" for an empty cell. Blanks "
    "and the frame characters | - + may stand anywhere.");

}  // namespace

// The window's busy gate holds Undo and Redo back while a solve or rating runs.
void Commands::Undo() {
  GameLog::Replacement replacement(log_);
  if (const int first = game_.Undo(); first != 0) view_.FocusCell(first);
}

void Commands::Redo() {
  GameLog::Replacement replacement(log_);
  if (const int first = game_.Redo(); first != 0) view_.FocusCell(first);
}

void Commands::CopyPuzzle() {
  QGuiApplication::clipboard()->setText(game_.Grid());
}

// Text that holds a puzzle is pasted as ever; otherwise a picture on the clipboard (image data,
// or a picture file copied in a file manager) is read and reviewed.
void Commands::PastePuzzle() {
  const PastedPuzzle pasted = ReadPastedPuzzle(QGuiApplication::clipboard()->text());
  if (!pasted.ok && PastePicture()) return;
  if (!pasted.ok) {
    ShowPlatformBox(view_.DialogOwner(),
                    {QCoreApplication::translate("Commands", kNoPuzzle).arg(pasted.problem),
                     view_.ProgramTitle(), BoxIcon::Exclamation});
    return;
  }
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Paste puzzle"));
  LoadAndRate(pasted.cells);
}

bool Commands::PastePicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return false;
  const PictureOffer offer = OfferedPicture(*data);
  const QString step = QCoreApplication::translate("UndoStep", "Paste puzzle");
  if (!offer.path.isEmpty()) {
    LoadPictureFile(offer.path, step);
    return true;
  }
  if (!data->hasImage()) return false;
  // Image data that does not decode reaches the reader as an empty picture, which it refuses.
  LoadPicture(offer.image, QCoreApplication::translate("Commands", "the picture on the clipboard"),
              step);
  return true;
}

}  // namespace norvane
