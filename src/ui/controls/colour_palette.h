// The drop-down of the colour picker: a pop-up window with a grid of standard colours, the
// desktop's system colours by name, and a "Custom..." entry for the colour dialog.
//
//   Standard colours
//   [][][][][][][][][][][][]     12 x 4 swatches: pastel, full, dark, darker rows,
//   [][][][][][][][][][][][]     one hue per column, greys in the last column
//   [][][][][][][][][][][][]
//   [][][][][][][][][][][][]
//   System colours
//   [] Window       [] Window text     two columns, read from the application palette
//   ...                                 each time the drop-down opens
//   Custom...
//
// Items are numbered in that order: standard swatches row by row, then the system colours
// row by row, then "Custom...". One item is current (highlighted); the arrow keys move it to
// the nearest item in their direction, Return or Enter or Space chooses it, Escape closes
// without a choice. The mouse makes the item under it current and chooses it on release.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace norvane {

class ColourPalette : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Standard, System, Custom };

  static constexpr int kStandardColumns = 12;
  static constexpr int kStandardRows = 4;

  // A pop-up window; parent only owns it.
  explicit ColourPalette(QWidget* parent = nullptr);

  // Rereads the system colours, makes the first item holding current (or item 0) current and
  // shows the drop-down under anchor (global coordinates), or above it when the screen has no
  // room below; it is kept inside the screen's available area.
  void Popup(const QRect& anchor, std::uint32_t current);

  int ItemCount() const { return static_cast<int>(items_.size()); }
  Kind ItemKind(int index) const { return items_.at(index).kind; }
  // The colour's name: a system colour's role name, "Custom..." for the last item, and for a
  // standard swatch its RGB components ("255, 0, 0"), which is also its tool tip.
  QString ItemName(int index) const { return items_.at(index).name; }
  // RGB value of the item (red + 256 x green + 65536 x blue); 0 for "Custom...".
  std::uint32_t ItemColour(int index) const { return items_.at(index).colour; }
  QRect ItemRect(int index) const { return items_.at(index).rect; }  // in palette pixels
  int CurrentItem() const { return current_; }
  // The item named name, or -1.
  int FindItem(const QString& name) const;

  QSize sizeHint() const override;

 signals:
  void ColourChosen(std::uint32_t colour);  // a standard or system colour; the pop-up is closed
  void CustomChosen();                      // "Custom..." was chosen; the pop-up is closed
  void Closed();                            // the pop-up was hidden, with or without a choice

 protected:
  bool event(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct Item {
    Kind kind;
    QString name;
    std::uint32_t colour;
    QRect rect;
  };

  void BuildItems();  // the items and their places, with the system colours of the moment
  int ItemAt(const QPoint& pos) const;     // -1 outside every item
  int Neighbour(int from, int key) const;  // the nearest item in the arrow's direction, or from
  void SetCurrent(int index);
  void Choose(int index);  // closes the pop-up, then reports the item
  void PaintItem(QPainter& p, const Item& item, bool current) const;

  std::vector<Item> items_;
  QRect standardHeading_;
  QRect systemHeading_;
  QSize size_;
  QRect anchor_;  // the opener's place on the screen, from Popup
  int current_ = 0;
};

}  // namespace norvane
