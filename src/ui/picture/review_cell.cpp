/*
 * Paints one cell and turns key presses into signals. A key never changes the cell directly:
 * DigitTyped goes out, and the grid answers by calling SetDigit. The setters keep the state,
 * rebuild the description from it and, where the painting depends on the value, ask for a repaint.
 */
#include "ui/picture/review_cell.h"

#include <QKeyEvent>
#include <QPainter>

namespace norvane {
namespace {

const QColor kCertainBack(255, 255, 255);
const QColor kUncertainBack(255, 222, 150);
const QColor kClashBack(255, 170, 170);
const QColor kReadInk(0, 0, 0);
const QColor kTypedInk(0, 70, 200);
const QColor kFocusFrame(0, 100, 220);

QColor BackOf(ReviewCell::Look look) {
  switch (look) {
    case ReviewCell::Look::Uncertain:
      return kUncertainBack;
    case ReviewCell::Look::Clash:
      return kClashBack;
    case ReviewCell::Look::Certain:
      break;
  }
  return kCertainBack;
}

// The digit a key gives: 1-9, 0 for the keys that empty a cell, -1 for any other key.
int DigitOfKey(const QKeyEvent* e) {
  // Combinations with Ctrl, Alt or Meta are not taken as digits, so shortcuts stay free. The
  // keypad modifier is not tested, so keypad digits count too.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
  const int key = e->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
  switch (key) {
    case Qt::Key_0:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
      return 0;
    default:
      return -1;
  }
}

}  // namespace

// Index 80 is announced as row 9, column 9. Describe runs here so that the tooltip exists before
// any setter is called.
ReviewCell::ReviewCell(int index, QWidget* parent) : QWidget(parent), index_(index) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(kSide, kSide);
  setAccessibleName(tr("Row %1, column %2").arg(index / 9 + 1).arg(index % 9 + 1));
  Describe();
}

void ReviewCell::SetDigit(int digit, bool typed) {
  digit_ = digit;
  typed_ = typed;
  Describe();
  update();
}

void ReviewCell::SetLook(Look look) {
  // The dialog sets the look of all 81 cells after each edit; unchanged ones stop here without a
  // repaint.
  if (look == look_) return;
  look_ = look;
  Describe();
  update();
}

void ReviewCell::SetRank(int rank) {
  if (rank == rank_) return;
  rank_ = rank;
  Describe();
  update();
}

// Needs no repaint, as the confidence appears only in the description.
void ReviewCell::SetConfidence(float confidence) {
  confidence_ = confidence;
  Describe();
}

void ReviewCell::Describe() {
  QString text = digit_ == 0 ? tr("empty") : QString::number(digit_);
  if (typed_) {
    text += tr(", as you typed it");
  } else {
    // A confidence of 0.876 reads as 88%. Once the cell is typed over, the value is kept but no
    // longer mentioned.
    text += tr(", read %1% sure").arg(qRound(confidence_ * 100));
  }
  if (look_ == Look::Clash) text += tr(", clashes");
  if (look_ == Look::Uncertain) text += tr(", uncertain");
  if (rank_ > 0) text += tr(", check number %1").arg(rank_);
  setAccessibleDescription(text);
  setToolTip(text);
}

void ReviewCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), BackOf(look_));
  p.setPen(QColor(160, 160, 160));
  // With a thin pen drawRect reaches one pixel beyond the rectangle's width and height, so without
  // the -1 the right and bottom lines would fall outside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    p.setPen(QPen(kFocusFrame, 3));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
  }
  if (rank_ > 0) {
    QFont small = font();
    small.setPixelSize(11);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(170, 30, 0));
    p.drawText(rect().adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(rank_));
  }
  // Comes after the background, frame and number, so an empty cell still shows those.
  if (digit_ == 0) return;
  QFont big = font();
  big.setPixelSize(kSide * 3 / 5);
  big.setBold(!typed_);
  p.setFont(big);
  p.setPen(typed_ ? kTypedInk : kReadInk);
  p.drawText(rect(), Qt::AlignCenter, QString::number(digit_));
}

void ReviewCell::keyPressEvent(QKeyEvent* e) {
  // 0 is a valid request, to empty the cell; only -1 falls through to the arrows.
  if (const int digit = DigitOfKey(e); digit >= 0) {
    emit DigitTyped(index_, digit);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Left:
      emit MoveWanted(index_, 0, -1);
      return;
    case Qt::Key_Right:
      emit MoveWanted(index_, 0, 1);
      return;
    case Qt::Key_Up:
      emit MoveWanted(index_, -1, 0);
      return;
    case Qt::Key_Down:
      emit MoveWanted(index_, 1, 0);
      return;
    default:
      // The base class ignores the key, which lets it travel up to the parent widgets.
      QWidget::keyPressEvent(e);
  }
}

// The focus frame is drawn only in paintEvent, so gaining or losing focus must ask for a repaint.
void ReviewCell::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void ReviewCell::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace norvane
