// The main window: the grid box P1 with its 81 cells, the toolbar strip Pg1 with the toolbar
// TB1, the status strip Pg2 and the menus. The window draws the puzzle model (Game) and forwards
// the user's input to the commands; it decides nothing about the puzzle.
//
//   +---------------------------------------------+
//   | Pg1 (53 high): TB1                           |
//   |                                             |
//   |          P1 (440 x 440), centred            |
//   |                                             |
//   | Pg2 (23 high): Prog1 lbprog  Clock  LevLabel|
//   +---------------------------------------------+
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "export/scalable_box.h"
#include "files/creation_options.h"
#include "files/play_options.h"
#include "files/settings.h"
#include "game/game.h"
#include "ui/main/grid_view.h"

class QAction;
class QMimeData;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QTimer;

namespace norvane {

class GameLog;

class CellEdit;
class CommandActions;
enum class Command;
class Commands;
class Creator;
class Engine;
class GradientPane;
class GridKeys;
class KeptGameClaim;
class ToolbarControl;

class frmSOLVER : public QMainWindow, public GridView {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 622;
  static constexpr int kClientHeight = 559;
  static constexpr int kMinOuterWidth = 595;
  static constexpr int kMinOuterHeight = 604;
  static constexpr int kToolbarStripHeight = 53;
  static constexpr int kStatusStripHeight = 23;

  // initialise runs first of the start-up steps (the random generator, the level tables);
  // engine is the program's one engine and creator its creator; both must outlive the window.
  frmSOLVER(Engine& engine, Creator& creator, const Settings& settings,
            std::function<void()> initialise = {}, QWidget* parent = nullptr);
  ~frmSOLVER() override;

  // --- Settings and colours -------------------------------------------------------------------
  const Settings& CurrentSettings() const { return settings_; }
  // Takes settings; the balloon boxes draw no shadow from the next one on when NoAlphaBlending
  // is 1. The colours take effect with Reset_Colors.
  void SetSettings(const Settings& settings);
  void Reset_Colors();  // applies the colour settings to the grid box and the cells

  // --- The puzzle and the commands ------------------------------------------------------------
  Game& Puzzle() { return game_; }
  Commands& commands() const { return *commands_; }
  CommandActions& Actions() const { return *actions_; }
  void SetAppFolder(const QString& folder);  // where the file dialogs start
  // The settings file; the Play menu's options are read from it and kept in it.
  void SetIniPath(const QString& path);
  const PlayOptions& CurrentPlayOptions() const { return play_; }
  // Puts the game kept in its file (see KeptGamePath) back on screen, claiming the file for this
  // window. A file that cannot be read is set aside under a name of its own, and a note in the
  // status strip says so and where; while another window holds the claim, this window keeps no
  // game and the note says that. Call once, after SetIniPath. From then on the game is kept
  // about a second after each change, and on close.
  void RestoreKeptGame();
  // Play > Statistics: the record of games kept beside the settings file, opened with the kept
  // game (a damaged record is set aside and the status strip says so).
  void ShowStatistics();
  QString KeptPath() const { return keep_path_; }  // "" while this window keeps no game

  // --- GridView: what the commands use ------------------------------------------------------
  void FocusCell(int k) override;
  int FocusedCell() const override;
  QPointF CellScreenPosition(int k) const override;
  QString ProgramTitle() const override { return windowTitle(); }
  void ApplySettings(const Settings& settings) override;
  QString IniPath() const override { return ini_path_; }
  void ShowBusy(const QString& message, bool show, int value) override;
  void ShowStatusNote(const QString& text) override;
  void MarkWrong(const std::vector<int>& cells) override;
  QWidget* DialogOwner() override { return this; }
  QWidget* GridBox() override { return p1_; }
  QWidget* FocusSink() override;

  // --- For tests: the pop-up's state and the window's parts -----------------------------------
  // Nothing outside the window and its tests uses these.
  QString PossibleSet;  // the symbols last found possible by Possible_Numbers
  int PopupCell = 0;    // the cell whose pop-up was opened last
  void Possible_Numbers(int k);
  CellEdit* txtCELL(int k) const { return cells_[k]; }  // 0 (template) .. 81
  QWidget* P1() const { return p1_; }
  QWidget* Pg1() const;
  QWidget* Pg2() const { return pg2_; }
  QWidget* Client() const;
  ToolbarControl* TB1() const { return tb1_; }
  QProgressBar* Prog1() const { return prog1_; }
  QLabel* lbprog() const { return lbprog_; }
  QLabel* LevLabel() const { return levLabel_; }
  QLabel* ClockLabel() const { return clock_label_; }
  QLineEdit* Text1() const { return text1_; }
  QAction* Popup(int k) const { return popup_[k]; }  // 0 .. 9
  QMenu* mnuLevel() const { return mnuLevel_; }
  QMenu* mnuView() const { return mnuView_; }
  Engine& engine() const { return engine_; }

  // --- Zoom (zoom_window.cpp) -------------------------------------------------------------------
  // The zoom in percent, as the View menu sets it and the settings file keeps it.
  int Zoom() const { return zoom_; }
  // The scale the grid is drawn at: the zoom, or less while the window is too small for it.
  double GridScale() const { return scale_; }
  // Clamps percent into the steps' range, keeps it in the settings file and sizes a window that
  // is not maximised so that the grid fits at it.
  void SetZoom(int percent);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  // A file or a picture dropped anywhere on the window (frmsolver_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // Start-up (frmsolver.cpp).
  void Initialize(const std::function<void()>& initialise);
  void BuildStrips();
  // The game's level label ("Level : 4") in the user's language.
  static QString ShownLevel(const QString& label);
  void SizeCellTemplate();
  void BuildGrid();
  void Load();
  void LayoutClient();  // strips docked, grid box centred, level label at the right
  void CentreGridBox();
  void PlaceLevelLabel();
  void UpdateMinimumSize();
  void FitOnScreen();

  // Zoom (zoom_window.cpp).
  void BuildViewMenu();
  void ApplyZoomFromIni();        // the kept zoom, at start-up
  void LayOutGrid();              // the cells at the largest scale that fits, up to the zoom
  void PlaceCells(double scale);  // the cells, their font and the grid box at scale
  void SizeWindowForZoom();       // the window grown or shrunk around the zoomed grid
  void MoveInside(const QRect& free);
  bool ZoomWheel(QEvent* e);  // Ctrl+wheel over the grid; true when the event was taken
  QFont CellFont() const;     // the symbols' font at the grid's scale

  // Create New (frmsolver_create.cpp): the levels, the practice puzzles, today's puzzle and
  // where new puzzles come from, kept in the settings file.
  void BuildCreateNewMenu(QMenu* file);
  void SetFreshSource(bool fresh);
  void LoadCreationOptions();  // from the settings file, into the menu and the commands

  // Menus and toolbar (frmsolver_menus.cpp).
  void BuildMenus();
  void BuildEditMenu();
  void AddWindowCommand(QMenu* menu, Command command);
  void BuildPlayMenu();
  void OpenRecords();  // the record of games beside the settings file
  void SetPlayOption(bool PlayOptions::*option, bool on);
  // A setting the settings file could not keep, told in a platform box (it stays for this run).
  void TellNotKept(const QString& sentence, const QString& error);
  void ApplyPlayOptions();  // the highlights and the time as the options say
  void BuildPopup();
  void BuildToolbar();
  void OnButtonClick(int n);
  void OnButtonCheck(int n, int state);
  void PopUpLevelMenu();
  // After every command: the game kept soon, and a close that came during the command.
  void AfterCommand();

  // Drawing the model (frmsolver_view.cpp).
  void DrawCell(int k);  // cell k's symbol, its notes, and its text colour from its ink
  // The focused cell framed; the cells holding its symbol shaded and that digit's notes
  // emphasised; its row, column and block tinted; as the Play options say.
  void UpdateHighlights();
  void HighlightCell(int k, int focused);  // cell k's part of it; focused 0 for none

  // Playing (frmsolver_play.cpp).
  void BuildClock();
  void ShowClock();  // the time spent, while the option shows it
  void PlaceClock();
  int NoteRoom() const;  // the status note's width at most
  // The game in progress into its file beside the settings file (or the file removed when the
  // grid is blank). A failure is told in a box when told is Box, in the status strip otherwise.
  enum class Tell { Box, StatusStrip };
  void KeepGame(Tell tell);
  void KeepSoon();  // KeepGame a second after the last of a run of changes
  void BuildKeeping();
  void SetUnreadableAside(const QString& path, const QString& reason);
  bool ClaimKeptGame();  // false, with a note, when another window holds the kept game
  // A status note whose tooltip gives the details (paths, reasons) in place of its own text.
  void ShowNote(const QString& text, const QString& detail);
  void Unmark(int k);
  // While a command is at work the window's own input (keys, clicks, wheel) is dropped.
  void FollowBusy(bool busy);
  bool DropsInput(QObject* watched, QEvent* e) const;

  // Drops (frmsolver_drop.cpp): whether the window takes what is dragged over it.
  bool TakesDrop(const QMimeData* mime) const;

  // Cell entry (frmsolver_cells.cpp).
  void ConnectCell(CellEdit* cell);
  void CellEdited(int k, const QString& text);  // the user changed cell k's text
  void OpenPopupByKey(int k);
  void CellMouseDown(int k, QPoint globalPos);
  void PopupClick(int k);

  Engine& engine_;
  Game game_;
  Settings settings_;
  std::array<CellEdit*, 82> cells_{};
  GradientPane* client_ = nullptr;
  GradientPane* pg1_ = nullptr;
  QWidget* pg2_ = nullptr;
  ScalableBox* p1_ = nullptr;
  ToolbarControl* tb1_ = nullptr;
  QProgressBar* prog1_ = nullptr;
  QLabel* lbprog_ = nullptr;
  QLabel* levLabel_ = nullptr;
  QLabel* clock_label_ = nullptr;
  QTimer* clock_timer_ = nullptr;
  QTimer* keep_timer_ = nullptr;
  std::unique_ptr<KeptGameClaim> claim_;
  QString keep_path_;
  QLineEdit* text1_ = nullptr;
  QMenu* mnuPopup_ = nullptr;
  std::array<QAction*, 10> popup_{};
  QMenu* mnuLevel_ = nullptr;
  QMenu* mnuEdit_ = nullptr;
  QMenu* mnuPlay_ = nullptr;
  QMenu* mnuView_ = nullptr;
  int zoom_ = 100;
  double scale_ = 1.0;
  int wheel_rest_ = 0;  // the wheel's turn not yet counted as a zoom step
  QFont popup_font_;    // the pop-up's font at 100 %
  PlayOptions play_;
  CreationOptions creation_;
  QAction* fresh_source_ = nullptr;      // Create New > Freshly made puzzles
  QMetaObject::Connection focus_watch_;  // the application's focus changes redraw the highlights
  GridKeys* keys_ = nullptr;
  int popupChecked_ = 0;          // the pop-up item that carries the check mark, 0 for none
  std::unique_ptr<GameLog> log_;  // the record of games; outlives the commands that tell it
  std::unique_ptr<Commands> commands_;
  CommandActions* actions_ = nullptr;
  bool busy_pointer_ = false;   // the busy pointer is on
  bool close_pending_ = false;  // a close came while an engine operation ran
  QString ini_path_;
};

}  // namespace norvane
