// A widget filled with a vertical gradient that is drawn once per size into a backing picture
// and painted from it on every exposure.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace norvane {

class GradientPane : public QWidget {
 public:
  enum class Fill { Ramp, Smooth };  // PaintGradient's stepped ramp, or GradientFillRect

  GradientPane(std::uint32_t top, std::uint32_t bottom, Fill fill, QWidget* parent);

  const QImage& Backing() const { return backing_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  std::uint32_t top_;
  std::uint32_t bottom_;
  Fill fill_;
  QImage backing_;
};

}  // namespace norvane
