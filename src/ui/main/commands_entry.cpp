// The user's own entries: the entry rule with its message, the undo step and the focus move.
#include "game/entry_rule.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

void Commands::Enter(int k, const QString& text) {
  const int n = game_.BlockSize() * game_.BlockSize();
  if (game_.Protects(k)) {
    view_.ShowStatusNote(
        //: %1 is a cell such as B7
        QCoreApplication::translate("Commands",
                                    "%1 is a given: Play > Protect the givens keeps it.")
            .arg(CellName(k, n)));
    return;
  }
  {
    //: %1 is a cell such as B7
    Game::Step step(game_,
                    QCoreApplication::translate("UndoStep", "Entry in %1").arg(CellName(k, n)));
    EnterChecked(k, text);
  }
  AfterPlay(false);
}

void Commands::ToggleNote(int k, int digit) {
  const int n = game_.BlockSize() * game_.BlockSize();
  //: %1 is a cell such as B7
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Note in %1").arg(CellName(k, n)));
  game_.ToggleNote(k, digit);
}

void Commands::FillCandidates() {
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Fill in all candidates"));
  game_.FillCandidates();
}

void Commands::ClearNotes() {
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Clear all notes"));
  game_.ClearNotes();
}

// The message shows while the cell still shows the refused symbol; the cell is emptied after.
void Commands::EnterChecked(int k, const QString& text) {
  const EntryCheck check = CheckEntry(game_.Grid(), k, text, game_.BlockSize());
  if (check.verdict == EntryVerdict::Refused) {
    //: %1 is the symbol typed
    ShowEntryMessage(QCoreApplication::translate("Commands",
                                                 "the number %1 is not possible here.\r\n"
                                                 "It must already have been used in this "
                                                 "row,column or 3x3 block")
                         .arg(text));
  }
  game_.Write(k, text);
  view_.FocusCell(check.nextFocus);
}

void Commands::ShowEntryMessage(const QString& text) {
  ShowPlatformBox(view_.DialogOwner(), {text, view_.ProgramTitle(), BoxIcon::None});
}

}  // namespace norvane
