// A box whose contents its owner lays out at a scale (1 for 100 %), such as the grid box when
// the window is zoomed. A picture of the box is taken at 100 % whatever the box shows on screen
// (see GridPicture).
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

namespace norvane {

class ScalableBox : public QWidget {
 public:
  using QWidget::QWidget;

  // layOut(scale) places the box's contents and sizes the box for scale.
  void SetLayOut(std::function<void(double)> layOut) { layOut_ = std::move(layOut); }
  void LayOut(double scale) {
    scale_ = scale;
    if (layOut_) layOut_(scale);
  }
  double Scale() const { return scale_; }

 private:
  std::function<void(double)> layOut_;
  double scale_ = 1.0;
};

}  // namespace norvane
