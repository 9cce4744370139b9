/*
 * Builds the main window around the game model and keeps its drawing, layout and input in step
 * with that model. The constructor creates the widgets first, then the log, the commands and the
 * actions, then connects the model's signals, and Load fills in menus, toolbar, colours and size
 * last. Changes in the model come back as signals that redraw a cell, change the level label or
 * follow the busy state. Resizes, zooming by wheel and the dropping of input during a command all
 * pass through eventFilter. Entry 0 of cells_ is a hidden template; the playing cells start at 1.
 */
#include "ui/main/frmsolver.h"
#include "ui/main/game_log.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "engine/engine.h"
#include "export/scalable_box.h"
#include "files/kept_game_file.h"
#include "graphics/colours.h"
#include "graphics/gradient_pane.h"
#include "graphics/grid_box.h"
#include "graphics/toolbar_images.h"
#include "ui/controls/toolbar.h"
#include "ui/main/cell_edit.h"
#include "ui/main/command_actions.h"
#include "ui/main/commands.h"
#include "ui/main/grid_keys.h"
#include "ui/main/zoom_layout.h"

namespace norvane {

frmSOLVER::frmSOLVER(Engine& engine, Creator& creator, const Settings& settings,
                     std::function<void()> initialise, QWidget* parent)
    : QMainWindow(parent), engine_(engine) {
  SetSettings(settings);
  setWindowTitle(QStringLiteral("Norvane"));
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64, 96, 128})
    icon.addPixmap(QPixmap::fromImage(ProgramIcon(side)));
  setWindowIcon(icon);
  setAttribute(Qt::WA_QuitOnClose);
  setAcceptDrops(true);
  // Must precede the connections below, which use levLabel_ and keys_, both created in there.
  Initialize(initialise);
  // ShowNote gets the first line as the short text and the whole message beside it: "A\nB" is
  // passed as "A" and "A\nB".
  log_ = std::make_unique<GameLog>(game_, [this](const QString& message) {
    ShowNote(message.section(QLatin1Char('\n'), 0, 0), message);
  });
  commands_ = std::make_unique<Commands>(game_, *this, engine_, creator);
  // The commands get a plain pointer; the window keeps owning the log.
  commands_->SetGameLog(log_.get());
  commands_->SetAppFolder(QCoreApplication::applicationDirPath());
  actions_ = new CommandActions(*commands_, this, [this] { AfterCommand(); });
  connect(&game_, &Game::CellChanged, this, &frmSOLVER::DrawCell);
  connect(&game_, &Game::CellChanged, this, &frmSOLVER::Unmark);
  // The game keeps the label in English, as the records and the kept game read it; the window
  // shows it in the user's language.
  connect(&game_, &Game::LevelChanged, levLabel_,
          [this](const QString& text) { levLabel_->setText(ShownLevel(text)); });
  connect(&game_, &Game::BusyChanged, this, &frmSOLVER::FollowBusy);
  BuildKeeping();
  connect(keys_, &GridKeys::NoteWanted, this,
          [this](int k, int digit) { commands_->ToggleNote(k, digit); });
  // The connection is kept because the destructor has to cut this one by hand before the cells
  // lose the focus.
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateHighlights(); });
  Load();
}

// The cells go after this body ends, and with them the focus: the model must no longer be drawn.
frmSOLVER::~frmSOLVER() {
  disconnect(focus_watch_);
  // The window may go while a command still works, with the filter installed; if it is not
  // installed, Qt ignores the call.
  qApp->removeEventFilter(this);
  // The override cursor belongs to the whole application, so one left set would outlive the
  // window.
  if (busy_pointer_) QApplication::restoreOverrideCursor();
}

QWidget* frmSOLVER::Pg1() const {
  return pg1_;
}
QWidget* frmSOLVER::Client() const {
  return client_;
}

// The order matters: the strips create p1_, the parent of the template cell, and BuildGrid copies
// that template and reads the engine's sizes, set up by InitGeometry.
void frmSOLVER::Initialize(const std::function<void()>& initialise) {
  // Calling an empty std::function would throw, so a caller may pass none.
  if (initialise) initialise();
  engine_.InitGeometry();
  BuildStrips();
  SizeCellTemplate();
  BuildGrid();
  engine_.SetGuessingAllowed(true);
}

void frmSOLVER::BuildStrips() {
  client_ = new GradientPane(RGB(81, 128, 208), RGB(197, 221, 250), GradientPane::Fill::Ramp, this);
  setCentralWidget(client_);
  // This is how a resize of the client pane reaches LayoutClient.
  client_->installEventFilter(this);
  pg1_ =
      new GradientPane(RGB(129, 169, 227), RGB(226, 236, 255), GradientPane::Fill::Smooth, client_);
  tb1_ = new ToolbarControl(pg1_);

  pg2_ = new QWidget(client_);
  pg2_->setAutoFillBackground(true);
  pg2_->setPalette(QPalette(QGuiApplication::palette().color(QPalette::Button)));
  QFont small = pg2_->font();
  small.setPixelSize(11);
  pg2_->setFont(small);

  prog1_ = new QProgressBar(pg2_);
  prog1_->setGeometry(5, 3, 126, 16);
  prog1_->setRange(0, 100);
  prog1_->setTextVisible(false);
  prog1_->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                     "QProgressBar::chunk { background: rgb(255,128,0); }"));
  prog1_->hide();

  lbprog_ = new QLabel(pg2_);
  lbprog_->move(139, 5);
  lbprog_->setAttribute(Qt::WA_TranslucentBackground);
  lbprog_->hide();

  levLabel_ = new QLabel(ShownLevel(QStringLiteral("Level : ")), pg2_);
  levLabel_->resize(97, 13);
  levLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  levLabel_->setAttribute(Qt::WA_TranslucentBackground);

  BuildClock();

  p1_ = new ScalableBox(client_);
  p1_->SetLayOut([this](double scale) { PlaceCells(scale); });
  p1_->setAutoFillBackground(true);
  p1_->installEventFilter(this);  // Ctrl+wheel over the grid zooms

  text1_ = new QLineEdit(client_);
}

// Swaps the English prefix for the translated one: "Level : 4" loses its first 8 characters and
// "4" goes into the translation. A label with another beginning is shown unchanged.
QString frmSOLVER::ShownLevel(const QString& label) {
  const QString english = QStringLiteral("Level : ");
  if (!label.startsWith(english)) return label;
  //: %1 is the level's number, or nothing while no level is known
  return tr("Level : %1").arg(label.mid(english.size()));
}

void frmSOLVER::SizeCellTemplate() {
  auto* cell = new CellEdit(0, p1_);
  cell->setFont(CellFont());
  cell->resize(kGridBoxCell, kGridBoxCell);
  cell->SetBackColour(RGB(255, 255, 192));
  cell->SetTextColour(0);
  cells_[0] = cell;
}

void frmSOLVER::BuildGrid() {
  CellEdit* templ = cells_[0];
  templ->setVisible(true);
  const int n = engine_.GridSize();
  const int block = engine_.BlockSize();
  const int w = templ->width();
  const int h = templ->height();
  levLabel_->move(levLabel_->x(), 0);
  keys_ = new GridKeys(n, this);
  connect(keys_, &GridKeys::MoveTo, this, &frmSOLVER::FocusCell);
  connect(keys_, &GridKeys::PopupWanted, this, &frmSOLVER::OpenPopupByKey);
  int index = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // The index runs row by row from 1: in a grid of 9, row 2, column 3 is cell 12. The
      // rectangle takes row and column from 0 instead.
      auto* cell = new CellEdit(++index, p1_);
      cell->CopySettingsFrom(*templ);
      cell->setGeometry(ScaledCellRect(i - 1, j - 1, block, w, scale_));
      cell->setVisible(true);
      cell->setAccessibleName(tr("Row %1, column %2").arg(i).arg(j));
      cell->setAcceptDrops(false);  // a file dropped on a cell goes to the window
      cells_[index] = cell;
      ConnectCell(cell);
    }
  }
  p1_->resize(w * 9 + 35, h * 9 + 35);
  CentreGridBox();
  templ->setVisible(false);
}

// The keyboard starts in cell 1. Text1 takes the focus only when a command gives it, never
// through Tab.
void frmSOLVER::Load() {
  // Lies outside the client pane, so it is never seen but can still hold the focus; NoFocus does
  // not stop a setFocus call from code.
  text1_->setGeometry(-100, -100, 5, 5);
  text1_->setFocusPolicy(Qt::NoFocus);
  Reset_Colors();
  BuildMenus();
  BuildPopup();
  BuildToolbar();
  cells_[1]->setFocus(Qt::OtherFocusReason);
  pg1_->resize(kClientWidth, kToolbarStripHeight);
  tb1_->move(10, (kToolbarStripHeight - tb1_->height()) / 2);
  // The window's size includes the menu bar, so its height is added to leave the client pane the
  // intended height.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  FitOnScreen();
}

// Centred on the screen; never taller or wider than what the desktop leaves free, frame
// included, so that the status strip stays in sight.
void frmSOLVER::FitOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect avail = screen->availableGeometry();
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = avail.size() - frame;
  if (width() > room.width() || height() > room.height()) {
    // A minimum size still in force would stop the resize below from going under it.
    setMinimumSize(0, 0);
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
  }
  move(avail.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

// Needs the cells to exist already. DrawCell runs for each playing cell as well, so the cells are
// redrawn together with their new background.
void frmSOLVER::Reset_Colors() {
  QPalette pal = p1_->palette();
  pal.setColor(QPalette::Window, ToQColor(settings_.SudBackCol));
  p1_->setPalette(pal);
  cells_[0]->SetBackColour(settings_.SudSqrCol);
  for (int k = 1; k <= game_.CellCount(); ++k) {
    DrawCell(k);
    cells_[k]->SetBackColour(settings_.SudSqrCol);
  }
}

void frmSOLVER::CentreGridBox() {
  // The height left between the toolbar and status strips. With a band of 400 and a box 350 high,
  // the box starts 25 below the toolbar strip.
  const int band = client_->height() - kToolbarStripHeight - kStatusStripHeight;
  p1_->move((client_->width() - p1_->width()) / 2,
            (band - p1_->height()) / 2 + kToolbarStripHeight);
}

void frmSOLVER::PlaceLevelLabel() {
  levLabel_->move(pg2_->width() - levLabel_->width() - 4,
                  (pg2_->height() - levLabel_->height()) / 2);
}

// The minimum never exceeds the screen's free area.
void frmSOLVER::UpdateMinimumSize() {
  // The constants are outer sizes while setMinimumSize counts without the frame, so the frame is
  // taken off, and the result is kept from falling below zero.
  const QSize frame = frameGeometry().size() - geometry().size();
  QSize least(std::max(0, kMinOuterWidth - frame.width()),
              std::max(0, kMinOuterHeight - frame.height()));
  if (const QScreen* shown = screen())
    least = least.boundedTo(shown->availableGeometry().size() - frame);
  setMinimumSize(least);
}

// The frame's size is reliable only once the window is shown, so the minimum is worked out again
// here.
void frmSOLVER::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  UpdateMinimumSize();
}

// A move may bring the window to another screen with a different free area.
void frmSOLVER::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  UpdateMinimumSize();
}

bool frmSOLVER::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client_ && e->type() == QEvent::Resize) LayoutClient();
  // Tested before the zoom, so the wheel does not zoom while a command works. The resize above is
  // only observed and goes on to its widget.
  if (DropsInput(watched, e)) return true;
  if (e->type() == QEvent::Wheel && (watched == p1_ || watched->parent() == p1_) && ZoomWheel(e))
    return true;
  return QMainWindow::eventFilter(watched, e);
}

// The application's events pass through the window while a command works, so that keys and
// clicks meant for the grid, the menu bar or the toolbar are dropped, not applied afterwards.
// The command's own dialogs and balloons are windows of their own and take input as usual.
void frmSOLVER::FollowBusy(bool busy) {
  if (busy) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool frmSOLVER::DropsInput(QObject* watched, QEvent* e) const {
  // The filter on the application also sees objects that are not widgets; they are let through
  // here, which makes the cast below valid.
  if (!game_.Busy() || !watched->isWidgetType()) return false;
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
      return static_cast<QWidget*>(watched)->window() == this;
    // Painting, timers and resizes go on, so the window still updates during a command.
    default:
      return false;
  }
}

void frmSOLVER::LayoutClient() {
  // A minimised window keeps the layout it had.
  if (isMinimized()) return;
  const int w = client_->width();
  pg1_->setGeometry(0, 0, w, kToolbarStripHeight);
  pg2_->setGeometry(0, client_->height() - kStatusStripHeight, w, kStatusStripHeight);
  // The grid is laid out before it is centred, because centring reads the size of p1_. The label
  // likewise needs the strip's new size, set above.
  LayOutGrid();
  CentreGridBox();
  PlaceLevelLabel();
  PlaceClock();
}

}  // namespace norvane
