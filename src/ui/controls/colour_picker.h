// A colour button: a swatch of the chosen colour and a drop-down arrow. A press, or Space,
// Return, Enter, F4 or Alt+Down while it has the focus, opens a drop-down of standard and
// system colours with a "Custom..." entry that opens the colour dialog.
//
// Colours are RGB values as the settings keep them: red + 256 x green + 65536 x blue.
#pragma once

#include <QWidget>
#include <cstdint>

namespace norvane {

class ColourPalette;

class ColourPicker : public QWidget {
  Q_OBJECT

 public:
  explicit ColourPicker(QWidget* parent = nullptr);

  std::uint32_t Color() const { return colour_; }
  // Takes colour without its top byte; emits ColorChanged when the value changes.
  void SetColor(std::uint32_t colour);

  ColourPalette* Palette() const { return palette_; }  // the drop-down, hidden while closed
  QRect SwatchRect() const;  // where the current colour is painted, in picker pixels
  void ShowPalette();        // opens the drop-down under the picker

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void ColorChanged(std::uint32_t colour);  // Color has a new value, whoever set it

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QRect ArrowRect() const;
  void OpenCustomDialog();  // the colour dialog, starting from Color; its choice becomes Color

  ColourPalette* palette_ = nullptr;
  std::uint32_t colour_ = 0;
};

}  // namespace norvane
