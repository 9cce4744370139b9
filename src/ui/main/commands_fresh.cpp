// Puzzles made afresh rather than taken from the collection: a level from the fresh source, a
// practice puzzle for one rung of the ladder, and today's puzzle.
//
// A fresh puzzle of the hardest levels takes up to a few seconds to make, so it is made on a
// thread of its own, by an engine, a generator and a creator of that thread's: the window's
// engine and creator are never touched there. The window's events run meanwhile under the busy
// gate, so no command starts and a close of the window waits until the puzzle is made.
#include <QDate>
#include <atomic>

#include "creation/creator.h"
#include "engine/engine.h"
#include "game/game.h"
#include "ui/main/commands.h"
#include "ui/main/game_log.h"
#include "ui/main/grid_view.h"
#include "ui/main/practice_rungs.h"
#include "ui/main/work_aside.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

QString MakingMessage() {
  return QCoreApplication::translate("Commands", "Creating a puzzle - Please Wait");
}

}  // namespace

FreshPuzzle Commands::MakeAside(const QString& message, FreshMaker make) {
  Game::Working busy(game_);
  const std::uint32_t seed = static_cast<std::uint32_t>(seeds_.Draw(1 << 30));
  return WorkAside<FreshPuzzle>(view_, message, [seed, make = std::move(make)] {
    Engine engine;
    engine.SetGuessingAllowed(true);
    Random random(seed);
    return make(engine, random);
  });
}

// The level label names the level the rating gave, as Create New's does.
bool Commands::LoadFresh(const FreshPuzzle& made, const QString& stepName, const QDate& daily) {
  if (made.puzzle.empty() || made.level < 1) {
    BalloonRequest request =
        WindowBalloon(QCoreApplication::translate(
                          "Commands", "No puzzle could be made this time. Please try again."),
                      stepName, BalloonIcon::Exclamation, view_.CurrentSettings());
    msg_Box(request);
    return false;
  }
  GameLog::Replacement replacement(log_, daily);
  Game::Step step(game_, stepName);
  FocusPastLastFilled();
  game_.NewPuzzle(QString::fromStdString(made.puzzle));
  view_.FocusCell(1);
  game_.SetLevel(QStringLiteral("Level : ") +
                 QString::fromStdString(creator_.LevelName(made.level - 1)));
  return true;
}

void Commands::CreateFresh(int levelIndex) {
  const int level = levelIndex + 1;
  const FreshPuzzle made = MakeAside(MakingMessage(), [level](Engine& engine, Random& random) {
    Creator creator(engine, random);
    FreshOptions options;
    options.level = level;
    return creator.CreateFresh(options);
  });
  LoadFresh(made, QCoreApplication::translate("UndoStep", "Create New"));
}

// The puzzles are made one at a time by CreateBookletPuzzles, so that the making can stop
// between two of them; with nothing else drawn between them they are the puzzles one call for
// the whole booklet makes. A puzzle that could not be made is tried again a few times; a booklet
// that still lacks puzzles holds those that were made. StopWork ends the making after the puzzle
// at work: none is returned then.
std::vector<BookletPuzzle> Commands::CreateFreshBooklet(const BookletOptions& options,
                                                        const QString& message, int share) {
  constexpr int kTriesEach = 3;
  Game::Working busy(game_);
  const std::uint32_t seed = static_cast<std::uint32_t>(seeds_.Draw(1 << 30));
  std::atomic<int> percent{0};
  const int level = options.level;
  const int count = options.count;
  const std::atomic<bool>& stop = stop_work_;
  auto make = [seed, level, count, share, &percent, &stop] {
    Engine engine;
    engine.SetGuessingAllowed(true);
    Random random(seed);
    Creator creator(engine, random);
    std::vector<BookletPuzzle> puzzles;
    for (int i = 0; i < count && !stop; ++i) {
      for (int tries = 0; tries < kTriesEach; ++tries) {
        std::vector<BookletPuzzle> one = CreateBookletPuzzles(creator, engine, level, 1, {}, true);
        if (one.empty()) continue;
        puzzles.push_back(std::move(one.front()));
        break;
      }
      percent = (i + 1) * share / count;
    }
    return puzzles;
  };
  std::vector<BookletPuzzle> puzzles =
      WorkAside<std::vector<BookletPuzzle>>(view_, message, make, &percent);
  if (stop_work_) puzzles.clear();
  return puzzles;
}

void Commands::CreatePractice(StepKind rung) {
  const FreshPuzzle made = MakeAside(MakingMessage(), [rung](Engine& engine, Random& random) {
    Creator creator(engine, random);
    return creator.CreatePractice(rung);
  });
  if (LoadFresh(made, QCoreApplication::translate("UndoStep", "Practice puzzle"))) {
    practice_puzzle_ = game_.Puzzle();
    practice_rung_ = rung;
    //: %1 is a technique, such as "Naked pairs"
    view_.ShowStatusNote(
        QCoreApplication::translate("Commands", "Practice puzzle: %1").arg(PracticeTitle(rung)));
  }
}

void Commands::CreateToday() {
  const QDate today = QDate::currentDate();
  CreateDaily({today.year(), today.month(), today.day()});
}

// Every copy of the program makes the same puzzle for the date: the seed is the date's alone.
void Commands::CreateDaily(const CalendarDate& date) {
  const FreshPuzzle made = MakeAside(
      MakingMessage(), [date](Engine& engine, Random&) { return DailyPuzzle(engine, date); });
  if (LoadFresh(made, QCoreApplication::translate("UndoStep", "Today's puzzle"),
                QDate(date.year, date.month, date.day))) {
    //: %1 is the date, such as 2026-12-18
    view_.ShowStatusNote(QCoreApplication::translate("Commands", "Today's puzzle: %1")
                             .arg(QString::fromStdString(IsoDate(date))));
  }
}

}  // namespace norvane
