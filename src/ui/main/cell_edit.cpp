#include "ui/main/cell_edit.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "graphics/colours.h"
#include "graphics/contrast.h"
#include "ui/main/zoom_layout.h"

namespace norvane {
namespace {

const QColor kFrameColour(30, 80, 200);
const QColor kSameSymbolWash(40, 110, 230, 80);
const QColor kUnitWash(40, 110, 230, 28);
const QColor kWrongColour(220, 0, 0);

// The notes' inks on a cell colour: dark ones or light ones, whichever reads better there.
struct NoteInks {
  QColor quiet;
  QColor strong;  // the emphasised digit's
};

NoteInks NoteInksOn(const QColor& back) {
  const NoteInks dark{QColor(48, 48, 48), QColor(0, 20, 120)};
  const NoteInks light{QColor(240, 240, 240), QColor(255, 240, 120)};
  return ContrastRatio(dark.quiet, back) >= ContrastRatio(light.quiet, back) ? dark : light;
}

}  // namespace

CellEdit::CellEdit(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(1, 1, 1, 1);
  setAutoFillBackground(true);
  ApplyPalette();
  connect(this, &QLineEdit::textChanged, this, &CellEdit::FollowCursorRule);
}

// A palette change restyles the widget, so an unchanged colour is left alone.
void CellEdit::SetTextColour(std::uint32_t colour) {
  if (colour == text_colour_) return;
  text_colour_ = colour;
  ApplyPalette();
}

void CellEdit::SetBackColour(std::uint32_t colour) {
  if (colour == back_colour_) return;
  back_colour_ = colour;
  ApplyPalette();
}

void CellEdit::ApplyPalette() {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, ToQColor(back_colour_));
  pal.setColor(QPalette::Window, ToQColor(back_colour_));
  // The text cursor is drawn in the text colour: an empty cell showing notes hides it, so that
  // it does not run through the middle column of the notes.
  cursor_hidden_ = WantsHiddenCursor();
  pal.setColor(QPalette::Text, cursor_hidden_ ? QColor(Qt::transparent) : ToQColor(text_colour_));
  setPalette(pal);
}

bool CellEdit::WantsHiddenCursor() const {
  return notes_ != 0 && text().isEmpty();
}

// Called whenever the notes or the text change.
void CellEdit::FollowCursorRule() {
  if (cursor_hidden_ != WantsHiddenCursor()) ApplyPalette();
}

void CellEdit::CopySettingsFrom(const CellEdit& cell) {
  setFont(cell.font());
  resize(cell.size());
  SetScale(cell.scale_);
  text_colour_ = cell.text_colour_;
  back_colour_ = cell.back_colour_;
  ApplyPalette();
  setVisible(cell.isVisibleTo(cell.parentWidget()));
}

// A left click selects the cell's symbol, as arriving by keyboard does, so that a digit typed
// next takes its place (a one-character box refuses a second character).
void CellEdit::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) {
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) selectAll();
    return;
  }
  setFocus(Qt::MouseFocusReason);
  emit RightPressed(index_, e->globalPosition().toPoint());
}

void CellEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton) selectAll();
}

void CellEdit::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) return;  // no dragging a part of the selection away
  QLineEdit::mouseMoveEvent(e);
}

void CellEdit::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
}

void CellEdit::SetNotes(std::uint16_t notes, int emphasised) {
  if (notes == notes_ && emphasised == emphasised_) return;
  notes_ = notes;
  emphasised_ = emphasised;
  FollowCursorRule();
  update();
}

void CellEdit::SetHighlight(Highlight highlight, bool framed) {
  if (highlight == highlight_ && framed == framed_) return;
  highlight_ = highlight;
  framed_ = framed;
  update();
}

void CellEdit::SetMarkedWrong(bool wrong) {
  if (wrong == wrong_) return;
  wrong_ = wrong;
  update();
}

void CellEdit::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  const int line = GridLineWidth(scale);
  setContentsMargins(line, line, line, line);
  update();
}

void CellEdit::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  QPainter p(this);
  PaintHighlight(p);
  if (text().isEmpty() && notes_ != 0) PaintNotes(p);
  PaintBorderAndFrames(p);
}

// The border is filled, not stroked, so that it covers whole pixels at any scale and any device
// pixel ratio; the frames lie inside it, each as wide as FocusFrameWidth.
void CellEdit::PaintBorderAndFrames(QPainter& p) const {
  const int line = GridLineWidth(scale_);
  const QRect r = rect();
  const QColor black(0, 0, 0);
  p.fillRect(QRect(r.left(), r.top(), r.width(), line), black);
  p.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), black);
  p.fillRect(QRect(r.left(), r.top(), line, r.height()), black);
  p.fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), black);
  const int frame = FocusFrameWidth(scale_);
  p.setBrush(Qt::NoBrush);
  qreal inset = line + frame / 2.0;
  if (wrong_) {
    p.setPen(QPen(kWrongColour, frame));
    p.drawRect(QRectF(r).adjusted(inset, inset, -inset, -inset));
    inset += frame;
  }
  if (framed_) {
    p.setPen(QPen(kFrameColour, frame));
    p.drawRect(QRectF(r).adjusted(inset, inset, -inset, -inset));
  }
}

// A translucent wash over the cell: the symbol and the notes stay readable through it.
void CellEdit::PaintHighlight(QPainter& p) const {
  if (highlight_ == Highlight::None) return;
  p.fillRect(rect(), highlight_ == Highlight::SameSymbol ? kSameSymbolWash : kUnitWash);
}

// Grey that stays readable on the cell's background; the emphasised digit is bold and in a
// colour of its own (a dark blue among dark notes, a light yellow among light ones).
void CellEdit::PaintNotes(QPainter& p) const {
  const auto [quiet, strong] = NoteInksOn(ToQColor(back_colour_));
  QFont small = font();
  small.setPixelSize(std::max(6, height() / 4));
  const qreal margin = 4 * scale_;  // inside the focus frame
  const QRectF inner = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
  const qreal w = inner.width() / 3;
  const qreal h = inner.height() / 3;
  for (int digit = 1; digit <= 9; ++digit) {
    if ((notes_ & (1u << (digit - 1))) == 0) continue;
    const bool emphasised = digit == emphasised_;
    small.setBold(emphasised);
    p.setFont(small);
    p.setPen(emphasised ? strong : quiet);
    const QRectF place(inner.left() + (digit - 1) % 3 * w, inner.top() + (digit - 1) / 3 * h, w, h);
    p.drawText(place, Qt::AlignCenter, QString::number(digit));
  }
}

}  // namespace norvane
