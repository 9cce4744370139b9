// The main window's commands: solve, reset, clear, hint, create, open and save, undo and redo,
// the puzzle as text, the picture, the document, the settings and the about box. They are thin:
// ask the user, call the model (Game, with its play session) or a lower layer, show the answer.
// They hold the engine and the creator; the window draws the model.
//
// Each engine operation is fed from the model: the engine is reset and given the model's filled
// cells, runs, and its results are written into the model through the entry rule. Nothing is
// read back from the engine to recover the puzzle.
//
// Solve, the hint and the level rating let window events run while they work (see WindowHost).
// They hold the model's busy gate (Game::Working) meanwhile; the window's actions and input
// paths ask it, so that nothing reaches the puzzle or the engine, which is not re-entrant, until
// the running command ends.
//
// Every command that changes the puzzle, and every entry of the user's, makes one undo step.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "creation/booklet_puzzles.h"
#include "creation/daily.h"
#include "creation/fresh.h"
#include "creation/random.h"
#include "files/creation_options.h"
#include "game/hint_grades.h"
#include "game/kept_game.h"
#include "game/play_clock.h"
#include "game/play_session.h"
#include "paper/paper_grid.h"
#include "ui/main/window_host.h"

class QImage;

namespace norvane {

namespace vision {
struct PictureReading;
}
class Creator;
class Engine;
class Game;
class GameLog;
class GridView;

class Commands {
 public:
  static constexpr int kFewestEntries = 24;  // a puzzle needs this many filled cells to be solved

  // The engine and the creator get this object's host until it is destroyed.
  Commands(Game& game, GridView& view, Engine& engine, Creator& creator);
  ~Commands();
  Commands(const Commands&) = delete;
  Commands& operator=(const Commands&) = delete;

  bool Busy() const;  // an operation is at work on the puzzle (the model's busy gate)
  // The record of games this object tells of new, finished and abandoned games (nullptr: none).
  void SetGameLog(GameLog* log) { log_ = log; }
  // The window is waiting to close: work that may stop early (the puzzles of a fresh booklet)
  // stops, and what it was for is dropped. Cleared when the booklet command starts.
  void StopWork() { stop_work_ = true; }
  Game& Puzzle() const { return game_; }

  // --- The user's entries (commands_entry.cpp) ------------------------------------------------
  // text arrived in cell k (typed or pasted into the cell, or chosen from the pop-up): the entry
  // rule with its message, one undo step, and the focus moved on.
  void Enter(int k, const QString& text);
  // Notes: digit (1 .. 9) noted or un-noted in empty cell k; every empty cell's notes made its
  // possible symbols; every note cleared. Each is one undo step; held back while an engine
  // operation runs.
  void ToggleNote(int k, int digit);
  void FillCandidates();
  void ClearNotes();

  // --- The grid (commands.cpp) ----------------------------------------------------------------
  void Solve_now();                  // "Attempt to Solve"
  void Reset_Grid();                 // back to the reset point of the puzzle on screen
  void Clear_Grid(bool resetLevel);  // empties every cell; resetLevel: label "Level : "
  // The next logical step, offered in a balloon. With graded hints on, the first Hint on a
  // position names where to look and the second the technique, each in a balloon with an OK
  // button and counted as a hint taken; the third offers the step. Any change of the grid starts
  // over.
  void Show_Hint();
  void SetGradedHints(bool on) { graded_hints_ = on; }
  // The symbols on the grid become the puzzle as given, the clock starts: one undo step. A grid
  // with no symbol, or whose symbols admit no solution, gets a message instead.
  void PlayThisPuzzle();

  // --- Creating and rating (commands_level.cpp) -----------------------------------------------
  // 0 .. 6: a new puzzle of level levelIndex + 1, from the collection or freshly made, as the
  // puzzle source says.
  void CreateNew(int levelIndex);
  void SetPuzzleSource(PuzzleSource source) { source_ = source; }
  PuzzleSource Source() const { return source_; }
  void Test_Level();  // rates the puzzle on screen; the label shows the level

  // --- Fresh puzzles (commands_fresh.cpp) ----------------------------------------------------
  // Each is made on a thread of its own while the window's events run, then loaded as Create New
  // loads a puzzle: one undo step, a new session, the level label. A puzzle that could not be
  // made is told in a balloon, and nothing changes.
  void CreatePractice(StepKind rung);  // a puzzle whose solve needs rung (see kRungs)
  void CreateToday();                  // the puzzle of today's local date
  void CreateDaily(const CalendarDate& date);

  // --- Files (commands_files.cpp) -------------------------------------------------------------
  void SetAppFolder(const QString& folder) { app_folder_ = folder; }  // where the dialogs start
  void Open();
  void Save();
  // The puzzle from the file, then the rating. A file whose first bytes are a picture's (and a
  // file named as a picture that holds no puzzle) goes to LoadPictureFile instead.
  void LoadPuzzleFile(const QString& path);

  // --- Pictures (commands_picture.cpp) --------------------------------------------------------
  // The puzzle read from a picture file, or from a decoded picture that came from source ("the
  // picture on the clipboard"), shown in the review dialog; loaded as Open loads a file, as one
  // undo step named stepName, only when the user accepts it there. A picture that cannot be
  // read gets a message that names it, and nothing changes.
  void LoadPictureFile(const QString& path,
                       const QString& stepName = QCoreApplication::translate("UndoStep", "Open"));
  void LoadPicture(const QImage& picture, const QString& source, const QString& stepName);

  // --- Picture and document (commands_export.cpp) --------------------------------------------
  void CopyPicture();  // the grid box as displayed, onto the clipboard
  void Export();       // the grid in a new word-processor document, opened on the desktop

  // --- Paper (commands_paper.cpp) -------------------------------------------------------------
  void Print();         // the puzzle's page, through the print preview and the print dialog
  void ExportPdf();     // the puzzle's page as a PDF file, under a name asked for
  void PrintBooklet();  // new puzzles of a level, printed or as a PDF file, as the dialog asks

  // --- The solve explained (commands_explain.cpp) ---------------------------------------------
  // The engine's traced solve of the puzzle on screen, step by step, in the explanation window;
  // the puzzle is left as it is.
  void ExplainSolve();
  // grid (a GridString) entered as the puzzle at an explained step, the cells of puzzle (the
  // GridString the solve began from) as its givens: one undo step.
  void EnterExplainedStep(const QString& puzzle, const QString& grid);

  // --- Dialogs (commands_dialogs.cpp) ---------------------------------------------------------
  void ShowSettings();  // pending events run first, then the settings dialog, modal
  void ShowAbout();

  // --- Playing: the check, the time and the finish (commands_play.cpp) ------------------------
  // The user's entries against the puzzle's solution: the wrong ones are marked (GridView::
  // MarkWrong) and a balloon says what was found. The puzzle is the puzzle as given; with none
  // (a grid typed in and not yet declared the puzzle), the grid as shown.
  void Check();
  // The time spent on the puzzle, kept by the model's play session (Game::Session).
  PlayClock& Clock();
  int HintsUsed() const;
  // The game in progress as kept between runs, and putting a kept game back (outside the undo
  // history, which starts empty).
  KeptGame Kept() const;
  void Restore(const KeptGame& kept);

  // --- Undo and the puzzle as text (commands_edit.cpp) -----------------------------------------
  void Undo();  // the last step undone; ignored while an engine operation runs
  void Redo();  // the last undone step done again; ignored likewise
  // The grid as shown onto the clipboard: one line of 81 characters, "0" for an empty cell.
  void CopyPuzzle();
  // The clipboard's text as a puzzle (see ReadPastedPuzzle), filled in and rated as Open does.
  // Text that holds no puzzle gives a message and leaves the grid as it was.
  void PastePuzzle();

 private:
  // The focus moves past the last filled cell, as it would once the grid is emptied.
  void FocusPastLastFilled();
  // The engine reset and given the puzzle's filled cells.
  void LoadEngine();
  // A loaded puzzle (Open, Paste): grid becomes the puzzle as given (see Game::NewPuzzle), and
  // the rating runs. Inside the caller's step.
  void LoadAndRate(const QString& grid);
  // text into cell k through the entry rule, with the message of a refusal; the focus moves on.
  void EnterChecked(int k, const QString& text);
  void FocusAfter(int k);  // the focus to the cell after k (after the last: the first)
  bool GiveHint();         // the hint's work; false when none was given
  // Graded hints (commands_hint.cpp): the grade of a Hint on the grid as it stands, and the
  // balloon of a grade that leads to the hint (false when the engine named no place for it).
  HintGrade GradeOfHint();
  bool LeadToHint(HintGrade grade);
  // Fresh puzzles: made by make on a thread of its own with its own engine, generator and
  // creator, the busy display showing message; then loaded as one undo step named stepName.
  using FreshMaker = std::function<FreshPuzzle(Engine&, Random&)>;
  FreshPuzzle MakeAside(const QString& message, FreshMaker make);
  // daily: the date when made is today's puzzle of that date.
  bool LoadFresh(const FreshPuzzle& made, const QString& stepName, const QDate& daily = {});
  void CreateFresh(int levelIndex);
  // A booklet's puzzles, freshly made on a thread of their own; the busy bar shows message and
  // reaches share (of 100) when the last is made.
  std::vector<BookletPuzzle> CreateFreshBooklet(const BookletOptions& options,
                                                const QString& message, int share);
  // After an entry or a hint (byProgram): the time starts if it has not (the first entry into a
  // blank grid), and the finish balloon shows once the grid is solved, true to who solved it.
  void AfterPlay(bool byProgram);
  // A grid typed into a blank grid that now has exactly one solution: the status strip offers
  // to make it the puzzle.
  void OfferTypedPuzzle();
  void ShowFileError(const QString& text);
  void ReviewReading(const vision::PictureReading& reading, const QString& source,
                     const QString& stepName);
  bool PastePicture();  // the clipboard's picture, when it holds one and no puzzle as text
  void ShowPdfError(const QString& path, const QString& reason);
  PaperGrid GridOnPaper() const;        // the puzzle on screen, in its colours
  std::optional<QString> AskPdfPath();  // the save dialog's name, ".pdf" added; none: cancelled
  std::vector<BookletPuzzle> CreateBooklet(const BookletOptions& options);  // with the busy bar
  BookletProgress PagesProgress();  // the busy bar while a booklet's pages are drawn
  void ShowEntryMessage(const QString& text);

  Game& game_;
  GridView& view_;
  Engine& engine_;
  Creator& creator_;
  WindowHost host_;
  QString app_folder_;
  bool offered_ = false;  // the typed grid's offer was made since it last had no single solution
  PuzzleSource source_ = PuzzleSource::kCollection;
  Random seeds_;  // the seeds of the generators that make fresh puzzles
  std::atomic<bool> stop_work_{false};
  bool graded_hints_ = false;
  QString graded_grid_;                      // the grid of the last graded Hint
  HintGrade hint_grade_ = HintGrade::kFull;  // that Hint's grade
  // The practice puzzle last made, and its rung: its hints name the rung where it played a part.
  QString practice_puzzle_;
  StepKind practice_rung_ = StepKind::kEnd;
  GameLog* log_ = nullptr;
};

}  // namespace norvane
