// The main window's commands: solve, reset, clear, hint, create, open and save, undo and redo,
// the puzzle as text. They hold the engine, the creator, the busy flag and the grid's history,
// and reach the grid only through a GridView.
//
// The cells are the puzzle. Each command reads the cells, loads them into the engine, runs it
// and writes the results back through the cells' entry check, with Loading set so that the
// check shows no messages.
//
// Solve, the hint and the level rating let window events run while they work (see WindowHost).
// A command that uses the engine and arrives then is ignored: the engine is not re-entrant, and
// the running command finishes undisturbed.
//
// Every command that changes the grid makes one undo step (see GridHistory).
#pragma once

#include <QString>
#include <vector>

#include "ui/main/grid_history.h"
#include "ui/main/window_host.h"

namespace norvane {

class Creator;
class Engine;
class GridView;

class Commands {
 public:
  // The engine and the creator get this object's host until it is destroyed.
  Commands(GridView& view, Engine& engine, Creator& creator);
  ~Commands();
  Commands(const Commands&) = delete;
  Commands& operator=(const Commands&) = delete;

  bool Busy() const { return busy_; }  // an engine operation is running

  // --- The grid (commands.cpp) ----------------------------------------------------------------
  void Solve_now();                  // "Attempt to Solve"
  void Reset_Grid();                 // back to the givens last loaded into the engine
  void Clear_Grid(bool resetLevel);  // empties every cell; resetLevel: label "Level : "
  void Show_Hint();                  // the next logical step, offered in a balloon

  // --- Creating and rating (commands_level.cpp) -----------------------------------------------
  void CreateNew(int levelIndex);  // 0 .. 6: a new puzzle of level levelIndex + 1
  void Test_Level();               // rates the puzzle in the cells; the label shows the level

  // --- Files (commands_files.cpp) -------------------------------------------------------------
  void SetAppFolder(const QString& folder) { app_folder_ = folder; }  // where the dialogs start
  void Open();
  void Save();
  void LoadPuzzleFile(const QString& path);  // the cells from the file, then the rating

  // --- Picture and document (commands_export.cpp) --------------------------------------------
  void CopyPicture();  // the grid box as displayed, onto the clipboard
  void Export();       // the grid in a new word-processor document, opened on the desktop

  // --- Settings (commands_settings.cpp) -------------------------------------------------------
  void ShowSettings();  // pending events run first, then the settings dialog, modal

  // --- Undo and the puzzle as text (commands_edit.cpp) -----------------------------------------
  GridHistory& History() { return history_; }
  void Undo();  // the last step undone; ignored while an engine operation runs
  void Redo();  // the last undone step done again; ignored likewise
  // The grid as shown onto the clipboard: one line of 81 characters, "0" for an empty cell.
  void CopyPuzzle();
  // The clipboard's text as a puzzle (see ReadPastedPuzzle), filled in and rated as Open does.
  // Text that holds no puzzle gives a message and leaves the grid as it was.
  void PastePuzzle();

 private:
  // Marks an engine operation as running for its lifetime.
  class BusyScope {
   public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    bool& busy_;
  };

  // Clear_Grid's work: Loading stays as it was when this began.
  void ClearCells(bool resetLevel);
  int CellCount() const;
  QString SymbolAlphabet() const;
  // Writes each character of grid into its cell (a "0" or a non-symbol leaves it empty) and,
  // when toEngine is set, passes each filled cell to SetGiven.
  void FillCells(const QString& grid, bool toEngine);
  // Open's loading: the cells from grid (not to the engine), then the rating. Loading must be set.
  void FillAndRate(const QString& grid);
  QString GridFromCells() const;  // the cells as a GridString, "0" for an empty cell
  void ShowFileError(const QString& text);

  GridView& view_;
  Engine& engine_;
  Creator& creator_;
  WindowHost host_;
  GridHistory history_;
  bool busy_ = false;
  QString app_folder_;
};

}  // namespace norvane
