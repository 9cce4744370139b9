// One cell of the grid: a one-character text box with a thin border, its own background and
// text colours, and a right-button signal in place of the edit menu.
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

  // Takes over the template's font, size, colours and visibility.
  void CopySettingsFrom(const CellEdit& cell);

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

  int index_;
  std::uint32_t text_colour_ = 0;
  std::uint32_t back_colour_ = 0xFFFFFF;
};

}  // namespace norvane
