/*
 * Degrades a drawing in a fixed chain: strokes change width at the drawing's scale, then the
 * shrunken cell may be blurred, is exposed and rounded to bytes, and may go through JPEG. All
 * random choices come from the one generator passed along, and the branches taken change how many
 * draws follow, so reordering them changes the cells produced.
 */
#include "cell_damage.h"

#include "vision/cell_glyph.h"

#include <QBuffer>
#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace norvane::digits {

namespace {

// Ink spread or worn away: a small dilation or erosion at the drawing's scale.
cv::Mat Thickened(const cv::Mat& ink, Rng& rng) {
  // One roll decides everything: below 0.5 the ink itself is returned, below 0.8 it is dilated,
  // otherwise eroded.
  const double roll = rng.Unit();
  if (roll < 0.5) return ink;
  const int radius = roll < 0.8 ? rng.Between(1, 3) : rng.Between(1, 2);
  const cv::Mat kernel =
      cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1));
  cv::Mat out;
  if (roll < 0.8) {
    cv::dilate(ink, out, kernel);
  } else {
    cv::erode(ink, out, kernel);
  }
  return out;
}

// Paper and ink levels, light falling across the cell, noise: grey values, not yet rounded.
cv::Mat Exposed(const cv::Mat& darkness, Rng& rng) {
  const double paper = rng.Uniform(140, 250);
  // Contrast stays within paper, so full ink does not go below 0 before noise: paper 140 allows at
  // most 140.
  const double contrast =
      rng.Chance(0.15) ? rng.Uniform(60, 95) : rng.Uniform(95, std::min(paper, 235.0));
  const double slope = rng.Chance(0.5) ? rng.Uniform(-0.25, 0.25) : 0;
  const double angle = rng.Uniform(0, 2 * std::numbers::pi);
  const double noise = rng.Chance(0.6) ? rng.Uniform(1, 10) : 0;
  const int side = darkness.rows;
  cv::Mat grey(side, side, CV_32F);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double across =
          ((x - side / 2.0) * std::cos(angle) + (y - side / 2.0) * std::sin(angle)) / side;
      const double value = (paper - darkness.at<float>(y, x) * contrast) * (1 + slope * across);
      // The normal draw is taken even when noise is 0.
      grey.at<float>(y, x) = static_cast<float>(value + noise * rng.Normal());
    }
  }
  return grey;
}

cv::Mat JpegRoundTrip(const cv::Mat& cell, int quality) {
  QImage image(cell.cols, cell.rows, QImage::Format_Grayscale8);
  // Copied row by row because QImage pads its rows to four bytes.
  for (int y = 0; y < cell.rows; ++y) std::copy_n(cell.ptr<uchar>(y), cell.cols, image.scanLine(y));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", quality);
  QImage decoded;
  decoded.loadFromData(bytes, "JPG");
  decoded = decoded.convertToFormat(QImage::Format_Grayscale8);
  cv::Mat out(cell.rows, cell.cols, CV_8U);
  for (int y = 0; y < cell.rows; ++y)
    std::copy_n(decoded.constScanLine(y), cell.cols, out.ptr<uchar>(y));
  return out;
}

}  // namespace

cv::Mat DamagedCell(const cv::Mat& ink, Rng& rng) {
  cv::Mat darkness;
  cv::resize(Thickened(ink, rng), darkness, cv::Size(vision::kCellSide, vision::kCellSide), 0, 0,
             cv::INTER_AREA);
  if (rng.Chance(0.7)) {
    const double sigma = rng.Uniform(0.3, 1.1);
    cv::GaussianBlur(darkness, darkness, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
  }
  cv::Mat cell;
  // The conversion rounds and clamps to 0-255: paper 250 lit by a factor of 1.1 gives 275, stored
  // as 255.
  Exposed(darkness, rng).convertTo(cell, CV_8U);
  if (rng.Chance(0.5)) cell = JpegRoundTrip(cell, rng.Between(25, 90));
  return cell;
}

}  // namespace norvane::digits
