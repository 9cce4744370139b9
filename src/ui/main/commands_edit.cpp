// The Edit menu's commands: undo and redo over the grid, and the puzzle as text on the clipboard.
#include <QClipboard>
#include <QGuiApplication>

#include "files/puzzle_text.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

const char kNoPuzzle[] =
    "The clipboard holds no puzzle. %1\n\n"
    "Paste puzzle takes the 81 cells of a grid row by row, as one line of 81 characters or as "
    "nine lines of nine: a digit 1 to 9 for a given, \"0\" or \".\" for an empty cell. Blanks "
    "and the frame characters | - + may stand anywhere.";

}  // namespace

// The window's busy gate holds Undo and Redo back while a solve or rating runs.
void Commands::Undo() {
  if (const int first = game_.Undo(); first != 0) view_.FocusCell(first);
}

void Commands::Redo() {
  if (const int first = game_.Redo(); first != 0) view_.FocusCell(first);
}

void Commands::CopyPuzzle() {
  QGuiApplication::clipboard()->setText(game_.Grid());
}

void Commands::PastePuzzle() {
  const PastedPuzzle pasted = ReadPastedPuzzle(QGuiApplication::clipboard()->text());
  if (!pasted.ok) {
    ShowPlatformBox(view_.DialogOwner(), {QString::fromLatin1(kNoPuzzle).arg(pasted.problem),
                                          view_.ProgramTitle(), BoxIcon::Exclamation});
    return;
  }
  Game::Step step(game_, QStringLiteral("Paste puzzle"));
  LoadAndRate(pasted.cells);
}

}  // namespace norvane
