// One cell of the review grid: a digit or nothing, drawn large, on a background that says how
// the cell stands. It takes the keyboard focus (a click or the arrows) and turns the user's keys
// into requests for the grid: 1-9 a digit; 0, Delete, Backspace or Space empty; an arrow a move.
// Every other key (Enter, Escape, Tab) goes on to the dialog.
#pragma once

#include <QWidget>

namespace norvane {

class ReviewCell : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 34;  // pixels a side

  enum class Look {
    Certain,    // read with certainty
    Uncertain,  // read below the reader's certainty
    Clash,      // its digit repeats in its row, column or block
  };

  // index: 0-80, row by row.
  ReviewCell(int index, QWidget* parent);

  int Index() const { return index_; }
  int Digit() const { return digit_; }  // 0: empty
  Look Shown() const { return look_; }
  int Rank() const { return rank_; }  // the cell's place among the cells to check first; 0: none
  bool Typed() const { return typed_; }

  void SetDigit(int digit, bool typed);  // typed: the user's own, drawn in blue
  void SetLook(Look look);
  void SetRank(int rank);
  void SetConfidence(float confidence);  // for the tooltip

 signals:
  void DigitTyped(int index, int digit);  // 0: emptied
  void MoveWanted(int index, int rows, int columns);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void Describe();  // the accessible description and the tooltip from the state

  int index_;
  int digit_ = 0;
  bool typed_ = false;
  Look look_ = Look::Certain;
  int rank_ = 0;
  float confidence_ = 1.0f;
};

}  // namespace norvane
