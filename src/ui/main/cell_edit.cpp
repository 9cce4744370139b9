#include "ui/main/cell_edit.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "graphics/colours.h"

namespace norvane {

CellEdit::CellEdit(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(1, 1, 1, 1);
  setAutoFillBackground(true);
  ApplyPalette();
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
  pal.setColor(QPalette::Text, ToQColor(text_colour_));
  setPalette(pal);
}

void CellEdit::CopySettingsFrom(const CellEdit& cell) {
  setFont(cell.font());
  resize(cell.size());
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

void CellEdit::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  QPainter p(this);
  p.setPen(QColor(0, 0, 0));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace norvane
