// Puzzles read from pictures: a picture file opened or dropped, a picture pasted. The reading
// runs under the model's busy gate, on the window's thread: it takes a few hundred milliseconds
// at most, and with no events running meanwhile nothing can reach the puzzle or the reader.
// What was read is shown in the review dialog; only the user's Load puzzle loads it, as Open
// loads a file: the givens of a new puzzle, one undo step, the clock starting.
#include <QFileInfo>
#include <QPointer>

#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/main/window_host.h"
#include "ui/msgbox/msgfrm.h"
#include "ui/picture/level_rater.h"
#include "ui/picture/picture_review.h"
#include "vision/picture_reader.h"

namespace norvane {
namespace {

const char kReading[] = QT_TRANSLATE_NOOP("Commands", "Reading the picture ...");

// What is wrong with a picture, in a balloon with an OK button, centred on the screen.
void TellUnreadable(const QString& prompt, const Settings& settings) {
  BalloonRequest request =
      WindowBalloon(prompt, QCoreApplication::translate("Commands", "No puzzle in the picture"),
                    BalloonIcon::Exclamation, settings);
  request.noPointer = true;
  msg_Box(request);
}

// read() under the busy gate, with the busy display up.
template <typename Read>
vision::ReadOutcome ReadWhileBusy(Game& game, GridView& view, Read&& read) {
  Game::Working busy(game);
  view.ShowBusy(QCoreApplication::translate("Commands", kReading), true, 0);
  vision::ReadOutcome outcome = read();
  view.ShowBusy(QString(), false, 0);
  return outcome;
}

}  // namespace

void Commands::LoadPictureFile(const QString& path, const QString& stepName) {
  if (game_.Busy() || path.isEmpty()) return;
  const vision::ReadOutcome outcome =
      ReadWhileBusy(game_, view_, [&path] { return vision::ReadPictureFile(path); });
  if (!outcome.ok) {
    //: %1 is the picture's file, %2 why it could not be read
    TellUnreadable(QCoreApplication::translate(
                       "Commands", "No puzzle could be read from the picture:\n%1\n\n%2")
                       .arg(path, outcome.error),
                   view_.CurrentSettings());
    return;
  }
  ReviewReading(outcome.reading, QFileInfo(path).fileName(), stepName);
}

void Commands::LoadPicture(const QImage& picture, const QString& source, const QString& stepName) {
  if (game_.Busy()) return;
  const vision::ReadOutcome outcome =
      ReadWhileBusy(game_, view_, [&picture] { return vision::ReadPicture(picture); });
  if (!outcome.ok) {
    TellUnreadable(
        //: %1 names the picture, such as "the picture on the clipboard"; %2 says why
        QCoreApplication::translate("Commands", "No puzzle could be read from %1.\n\n%2")
            .arg(source, outcome.error),
        view_.CurrentSettings());
    return;
  }
  ReviewReading(outcome.reading, source, stepName);
}

// The dialog is held by a guard: the window may be closed while it is open, taking it along.
void Commands::ReviewReading(const vision::PictureReading& reading, const QString& source,
                             const QString& stepName) {
  LevelRater rater;
  QPointer<PictureReview> review = new PictureReview(
      reading, source, [&rater](const QString& puzzle) { return rater.Rate(puzzle); },
      view_.DialogOwner());
  const bool accepted = review->exec() == QDialog::Accepted;
  if (!review) return;
  const QString puzzle = review->Puzzle();
  delete review;
  if (!accepted || game_.Busy()) return;
  Game::Step step(game_, stepName);
  LoadAndRate(puzzle);
}

}  // namespace norvane
