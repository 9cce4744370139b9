// The window's zoom: the View menu, Ctrl+wheel over the grid, the grid laid out at the largest
// scale that fits up to the zoom, and the window sized around the zoomed grid.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "export/scalable_box.h"
#include "files/view_options.h"
#include "graphics/gradient_pane.h"
#include "graphics/grid_box.h"
#include "ui/main/cell_edit.h"
#include "ui/main/command_actions.h"
#include "ui/main/frmsolver.h"
#include "ui/main/grid_keys.h"
#include "ui/main/zoom_layout.h"

namespace norvane {
namespace {

constexpr int kWheelNotch = 120;  // one step of a common mouse wheel, in eighths of a degree

// The room around the grid box at 100 %: the client area less the 440 x 440 box.
QSize MarginsAround(int side100) {
  return QSize(frmSOLVER::kClientWidth - side100, frmSOLVER::kClientHeight - side100);
}

// font larger or smaller by scale, in the unit it was given in.
QFont ScaledFont(QFont font, double scale) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  }
  return font;
}

}  // namespace

QFont frmSOLVER::CellFont() const {
  QFont font = ArialTypeface();
  font.setPixelSize(kGridBoxSymbolPixels);
  font.setBold(false);
  return ScaledFont(font, scale_);
}

void frmSOLVER::BuildViewMenu() {
  mnuView_ = menuBar()->addMenu(tr("View"));
  mnuView_->setObjectName(QStringLiteral("mnuView"));
  for (const Command zoom : {Command::ZoomIn, Command::ZoomOut, Command::ActualSize})
    AddWindowCommand(mnuView_, zoom);
  connect(actions_, &CommandActions::ZoomWanted, this, [this](int step) {
    SetZoom(step > 0 ? ZoomStepIn(zoom_) : step < 0 ? ZoomStepOut(zoom_) : kZoomActualSize);
  });
}

void frmSOLVER::ApplyZoomFromIni() {
  const int kept = ReadZoom(ini_path_);
  if (kept == zoom_) return;
  zoom_ = kept;
  SizeWindowForZoom();
  FitOnScreen();
}

// A failed write leaves the zoom in force for this run and says why it will not last.
void frmSOLVER::SetZoom(int percent) {
  const int zoom = ClampZoom(percent);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  SizeWindowForZoom();
  if (ini_path_.isEmpty()) return;
  if (const auto error = WriteZoom(zoom_, ini_path_)) {
    //: %1 is the settings file, %2 why it could not be written
    TellNotKept(tr("The zoom could not be kept in the settings file:\n%1\n\n%2"), *error);
  }
}

// The zoomed grid with the margins it has at 100 %, within the screen's free area; a maximised
// or full-screen window keeps its size and draws the grid centred.
void frmSOLVER::SizeWindowForZoom() {
  if (!isMaximized() && !isFullScreen()) {
    const int n = engine_.GridSize();
    const int side = ScaledGridBoxSide(n, kGridBoxCell, zoom_ / 100.0);
    QSize wanted = QSize(side, side) + MarginsAround(ScaledGridBoxSide(n, kGridBoxCell, 1.0)) +
                   QSize(0, menuBar()->sizeHint().height());
    const QScreen* shown = screen();
    const QRect free = shown != nullptr ? shown->availableGeometry() : QRect();
    if (free.isValid()) wanted = wanted.boundedTo(free.size() - (frameGeometry().size() - size()));
    resize(wanted);
    if (free.isValid()) MoveInside(free);
  }
  LayoutClient();
}

// A window grown past the free area's right or bottom edge moves back inside it.
void frmSOLVER::MoveInside(const QRect& free) {
  QRect outer = frameGeometry();
  outer.moveRight(std::min(outer.right(), free.right()));
  outer.moveBottom(std::min(outer.bottom(), free.bottom()));
  outer.moveLeft(std::max(outer.left(), free.left()));
  outer.moveTop(std::max(outer.top(), free.top()));
  if (outer.topLeft() != frameGeometry().topLeft()) move(outer.topLeft());
}

// The grid at the scale that fits the band between the strips; nothing moves when the scale has
// not changed.
void frmSOLVER::LayOutGrid() {
  const int side100 = ScaledGridBoxSide(engine_.GridSize(), kGridBoxCell, 1.0);
  const QSize band(client_->width(), client_->height() - kToolbarStripHeight - kStatusStripHeight);
  const double scale = FittingScale(band, side100, zoom_);
  if (scale != scale_) p1_->LayOut(scale);
}

void frmSOLVER::PlaceCells(double scale) {
  scale_ = scale;
  const int n = engine_.GridSize();
  const int block = engine_.BlockSize();
  const QFont font = CellFont();
  for (int k = 1; k <= n * n; ++k) {
    CellEdit* cell = cells_[k];
    cell->setFont(font);
    cell->SetScale(scale);
    cell->setGeometry(ScaledCellRect((k - 1) / n, (k - 1) % n, block, kGridBoxCell, scale));
  }
  const int side = ScaledGridBoxSide(n, kGridBoxCell, scale);
  p1_->resize(side, side);
  if (mnuPopup_ != nullptr) mnuPopup_->setFont(ScaledFont(popup_font_, scale));
}

// One zoom step for each notch of the wheel turned with Ctrl held; a high-resolution wheel's
// smaller turns add up to a notch first.
bool frmSOLVER::ZoomWheel(QEvent* e) {
  auto* wheel = static_cast<QWheelEvent*>(e);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
  if (game_.Busy()) return true;
  wheel_rest_ += wheel->angleDelta().y();
  int zoom = zoom_;
  for (; wheel_rest_ >= kWheelNotch; wheel_rest_ -= kWheelNotch) zoom = ZoomStepIn(zoom);
  for (; wheel_rest_ <= -kWheelNotch; wheel_rest_ += kWheelNotch) zoom = ZoomStepOut(zoom);
  SetZoom(zoom);
  e->accept();
  return true;
}

}  // namespace norvane
