// One cell of the grid: a one-character text box with a thin border, its own background and
// text colours, and a right-button signal in place of the edit menu. An empty cell shows its
// notes as small digits, each in its place of a 3 x 3 arrangement; the window's highlights draw
// over the cell (a frame for the focused cell, a shade or a tint for the cells around it).
#pragma once

#include <QLineEdit>
#include <cstdint>

namespace norvane {

class CellEdit : public QLineEdit {
  Q_OBJECT

 public:
  CellEdit(int index, QWidget* parent);

  int Index() const { return index_; }  // 1 .. 81; 0 for the template cell

  std::uint32_t TextColour() const { return text_colour_; }  // an RGB value
  void SetTextColour(std::uint32_t colour);
  std::uint32_t BackColour() const { return back_colour_; }
  void SetBackColour(std::uint32_t colour);

  // How the cell is highlighted; none on a picture of the grid, where no cell has the focus.
  enum class Highlight { None, Unit, SameSymbol };
  // notes: bit d - 1 for digit d (1 .. 9); emphasised: the digit whose note stands out, 0 none.
  void SetNotes(std::uint16_t notes, int emphasised);
  void SetHighlight(Highlight highlight, bool framed);
  // Marked wrong by the check: a red frame, with the focus frame inside it.
  void SetMarkedWrong(bool wrong);
  bool MarkedWrong() const { return wrong_; }
  std::uint16_t Notes() const { return notes_; }
  Highlight Highlighted() const { return highlight_; }
  bool Framed() const { return framed_; }

  // Takes over the template's font, size, colours and visibility.
  void CopySettingsFrom(const CellEdit& cell);

  // The scale the grid is drawn at (1 for 100 %): the border line, the frames and the notes'
  // margins follow it; the window sets the cell's size and its font.
  void SetScale(double scale);
  double Scale() const { return scale_; }

 signals:
  void RightPressed(int index, QPoint globalPos);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void ApplyPalette();
  // An empty cell with notes shows no text cursor (drawn in the text colour, made clear).
  void FollowCursorRule();
  bool WantsHiddenCursor() const;
  void PaintNotes(QPainter& p) const;
  void PaintHighlight(QPainter& p) const;
  void PaintBorderAndFrames(QPainter& p) const;

  int index_;
  std::uint32_t text_colour_ = 0;
  std::uint32_t back_colour_ = 0xFFFFFF;
  std::uint16_t notes_ = 0;
  int emphasised_ = 0;
  Highlight highlight_ = Highlight::None;
  bool framed_ = false;
  bool wrong_ = false;
  bool cursor_hidden_ = false;
  double scale_ = 1.0;
};

}  // namespace norvane
