// The review of a puzzle read from a picture, before it is loaded: the straightened grid as the
// reader cut it out, beside the grid as read. The user corrects any cell (click or arrows, then
// 1-9; 0, Delete, Backspace or Space empties it) and sees at once whether the puzzle as it now
// stands has one solution (and its level), none or several.
//
//   +-----------------------------------------------------------+
//   |  [straightened picture]     [9 x 9 grid as read]           |
//   |  verdict:   Exactly one solution, level 3.                 |
//   |  uncertain: 2 cells could not be read with certainty: ...  |
//   |                                   [Load puzzle] [Cancel]   |
//   +-----------------------------------------------------------+
//
// Cells read below the reader's certainty are shaded and listed, least certain first. Where the
// digits clash or admit no solution, the cells to check are numbered in the order to check
// them (least certain first) and the first has the focus; Load puzzle stays off while digits
// clash. Enter loads (accepts), Escape cancels.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "ui/picture/reading_verdict.h"
#include "vision/picture_reader.h"

class QLabel;
class QPushButton;

namespace norvane {

class ReviewGrid;

class PictureReview : public QDialog {
  Q_OBJECT

 public:
  // The level name of a puzzle with one solution (a GridString of 81 cells).
  using Rate = std::function<QString(const QString& puzzle)>;

  // source names where the picture came from (a file name, "the clipboard") for the title.
  PictureReview(const vision::PictureReading& reading, const QString& source, Rate rate,
                QWidget* parent = nullptr);

  QString Puzzle() const;  // the 81 digits as they stand, "0" for an empty cell
  const ReadingVerdict& Verdict() const { return verdict_; }
  std::vector<int> ToCheck() const { return to_check_; }  // the numbered cells, in order
  ReviewGrid* Grid() const { return grid_; }
  QLabel* VerdictLine() const { return verdict_line_; }
  QLabel* UncertainLine() const { return uncertain_line_; }
  QPushButton* LoadButton() const { return load_; }

 private:
  QWidget* BuildPicture(const QImage& grid);
  void Fill();
  void Judge();              // the verdict, the marks and the lines, from the cells as they stand
  void Mark();               // each cell's look and number
  void PointAtFirstCheck();  // the focus to the cell to check first
  std::vector<int> Suspects() const;  // the cells to check first, in order
  QString UncertainText() const;
  bool StillUncertain(int index) const;

  vision::PictureReading reading_;
  Rate rate_;
  ReadingVerdict verdict_;
  std::vector<int> to_check_;
  ReviewGrid* grid_ = nullptr;
  QLabel* verdict_line_ = nullptr;
  QLabel* uncertain_line_ = nullptr;
  QPushButton* load_ = nullptr;
};

}  // namespace norvane
