// The grid picture on the clipboard, and the grid in a new word-processor document.
#include "export/clipboard_copy.h"
#include "export/grid_picture.h"
#include "export/word_export.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

// The export's view of the window: the busy display through the engine host (so it yields like
// the solver does), notes and errors through the window.
class WindowExportHost : public ExportHost {
 public:
  WindowExportHost(GridView& view, WindowHost& host) : view_(view), host_(host) {}

  void ShowProgress(const QString& message, bool show, int value) override {
    host_.ShowBusy(message, show, value);
  }
  void ShowStatus(const QString& text) override { view_.ShowStatusNote(text); }
  void ShowError(const QString& text) override {
    ShowPlatformBox(view_.DialogOwner(), {text, view_.ProgramTitle(), BoxIcon::Exclamation});
  }
  void ShowCancelled(const QString& message, const QString& title, int seconds) override {
    BalloonRequest request;
    request.prompt = message;
    request.caption = title;
    request.icon = BalloonIcon::Exclamation;
    request.seconds = seconds;
    request.shadow = BalloonShadow(view_.CurrentSettings());
    MsgAuto_box(request);
  }

 private:
  GridView& view_;
  WindowHost& host_;
};

}  // namespace

void Commands::CopyPicture() {
  CopyImageToClipboard(GridPicture(view_.GridBox(), view_.FocusSink()));
}

// The export yields at every progress step; meanwhile engine commands and a second export are
// held back like during a solve. The document shows the grid at its size in pixels, from a
// picture of twice as many, so that it stays sharp when zoomed or printed.
void Commands::Export() {
  Game::Working busy(game_);
  constexpr double kDocumentSharpness = 2.0;
  const QImage picture = GridPicture(view_.GridBox(), view_.FocusSink(), kDocumentSharpness);
  WindowExportHost host(view_, host_);
  ExportToWord(picture, host);
}

}  // namespace norvane
