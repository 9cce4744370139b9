/*
 * Works on pictures as OpenCV matrices: an image enters through ToMat, goes through the wanted
 * steps, and leaves through ToImage, after which JpegBytes can compress it. Blur, AddNoise,
 * UnevenLight and CastShadow change the matrix they are given, while the turning and photographing
 * functions return another one. The two light functions draw a small map of gains and leave it to
 * MultiplyLight to stretch and apply it. The only state carried between calls is the caller's Rng,
 * so an added, removed or moved draw changes what a seed gives from there on.
 */
#include "picture_damage.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>

namespace norvane::corpus {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

// picture's channels multiplied by gain (CV_32F, any size: it is stretched over the picture).
void MultiplyLight(cv::Mat& picture, const cv::Mat& gain) {
  cv::Mat full;
  cv::resize(gain, full, picture.size(), 0, 0, cv::INTER_LINEAR);
  for (int y = 0; y < picture.rows; ++y) {
    auto* pixel = picture.ptr<cv::Vec3b>(y);
    const float* g = full.ptr<float>(y);
    // The cast rounds and clamps to 0 .. 255, so a gain above 1 whitens a pixel instead of
    // wrapping round: 200 * 1.5 gives 255.
    for (int x = 0; x < picture.cols; ++x)
      for (int c = 0; c < 3; ++c) pixel[x][c] = cv::saturate_cast<uchar>(pixel[x][c] * g[x]);
  }
}

// A plain surface under the paper: one colour with a coarse grain of light and dark.
cv::Mat Surface(int width, int height, Rng& rng) {
  static const std::vector<cv::Scalar> colours = {{60, 90, 130},   {40, 60, 90}, {150, 150, 150},
                                                  {200, 200, 205}, {50, 50, 55}, {90, 120, 80}};
  const cv::Scalar base = rng.Pick(colours);
  cv::Mat coarse(12, 16, CV_32F);
  for (int y = 0; y < coarse.rows; ++y)
    for (int x = 0; x < coarse.cols; ++x)
      coarse.at<float>(y, x) = static_cast<float>(rng.Real(-20, 20));
  cv::Mat grain;
  // Cubic stretching hides the 12 x 16 cells; it can overshoot the drawn -20 .. 20 a little, which
  // the clamping cast below absorbs.
  cv::resize(coarse, grain, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
  cv::Mat surface(height, width, CV_8UC3);
  for (int y = 0; y < height; ++y) {
    auto* pixel = surface.ptr<cv::Vec3b>(y);
    const float* g = grain.ptr<float>(y);
    // One grain value for all three channels changes the brightness and keeps the tint: {60, 90,
    // 130} with a grain of 10 becomes {70, 100, 140}.
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) pixel[x][c] = cv::saturate_cast<uchar>(base[c] + g[x]);
  }
  return surface;
}

// The corners of a w x h sheet lying in the picture plane, centred on the optical axis, turned
// by turn degrees in its plane and tilted by tilt degrees about an axis of the plane at axis
// degrees, seen by a pinhole camera: where each corner lands (in the sheet's pixel units).
std::array<cv::Point2f, 4> ProjectedCorners(int w, int h, double turn, double tilt, double axis) {
  // A corner is at most 0.71 of the longer side from the centre, so at any tilt z below stays
  // above 0.89 of that side and the division is sound.
  const double distance = 1.6 * std::max(w, h);  // also the focal length: at no tilt, 1:1
  const double ux = std::cos(Radians(axis)), uy = std::sin(Radians(axis));
  const double c = std::cos(Radians(tilt)), s = std::sin(Radians(tilt));
  const double ct = std::cos(Radians(turn)), st = std::sin(Radians(turn));
  // Clockwise from the top left; Photographed lists the paper's corners in the same order and
  // pairs them by index.
  const cv::Point2d corners[] = {
      {-w / 2.0, -h / 2.0}, {w / 2.0, -h / 2.0}, {w / 2.0, h / 2.0}, {-w / 2.0, h / 2.0}};
  std::array<cv::Point2f, 4> projected;
  for (int i = 0; i < 4; ++i) {
    // Turned in the plane, then rotated about the axis u (Rodrigues, the point has z = 0).
    const double px = corners[i].x * ct - corners[i].y * st;
    const double py = corners[i].x * st + corners[i].y * ct;
    const double along = px * ux + py * uy;  // the part on the axis stays
    const double ax = along * ux, ay = along * uy;
    const double rx = ax + (px - ax) * c, ry = ay + (py - ay) * c;
    // Positive is farther away. For a 100 x 100 sheet with tilt 60 and axis 0, the top left corner
    // gets rz = 43.3 and lands at x = 160 * -50 / 203.3 = -39.4, while the bottom left one gets z
    // = 116.7 and lands at -68.6: the near edge looks longer.
    const double rz = (uy * px - ux * py) * s;
    const double z = distance + rz;
    projected[i] =
        cv::Point2f(static_cast<float>(distance * rx / z), static_cast<float>(distance * ry / z));
  }
  return projected;
}

}  // namespace

cv::Mat ToMat(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  // Only a view of rgb's memory, with Qt's padded row length; cvtColor then writes into a matrix
  // of its own, so the result outlives rgb.
  const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                     static_cast<std::size_t>(rgb.bytesPerLine()));
  cv::Mat bgr;
  cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
  return bgr;
}

QImage ToImage(const cv::Mat& bgr) {
  cv::Mat rgb;
  cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
  QImage image(rgb.cols, rgb.rows, QImage::Format_RGB888);
  // Copied row by row because QImage pads rows to 4 bytes: a row 5 pixels wide has 15 bytes of
  // colour in 16 of storage.
  for (int y = 0; y < rgb.rows; ++y)
    std::memcpy(image.scanLine(y), rgb.ptr(y), static_cast<std::size_t>(rgb.cols) * 3);
  return image;
}

cv::Mat Rotated(const cv::Mat& picture, double degrees, const cv::Scalar& fill) {
  const cv::Point2f centre(picture.cols / 2.0f, picture.rows / 2.0f);
  const cv::Mat turn = cv::getRotationMatrix2D(centre, degrees, 1.0);
  cv::Mat rotated;
  cv::warpAffine(picture, rotated, turn, picture.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                 fill);
  return rotated;
}

void Blur(cv::Mat& picture, double sigma) {
  // With an empty kernel size OpenCV derives the kernel from sigma, which must then be positive; 0
  // leaves the picture as it is.
  if (sigma > 0) cv::GaussianBlur(picture, picture, cv::Size(), sigma);
}

void AddNoise(cv::Mat& picture, double sigma, Rng& rng) {
  cv::Mat noise(picture.size(), CV_16SC3);
  // A single draw seeds OpenCV's own generator, so the picture's size does not affect how far rng
  // advances.
  cv::RNG(static_cast<std::uint64_t>(rng.Below(1 << 30)))
      .fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(sigma));
  // The sum is made in signed 16 bits, since noise can be negative, and clamped on the way back: 3
  // - 10 ends as 0, 250 + 12 as 255.
  cv::Mat wide;
  picture.convertTo(wide, CV_16SC3);
  wide += noise;
  wide.convertTo(picture, CV_8UC3);
}

void UnevenLight(cv::Mat& picture, double darkest, Rng& rng) {
  cv::Mat gain(48, 64, CV_32F);
  const double direction = rng.Real(0, 2 * kPi);
  const double dx = std::cos(direction), dy = std::sin(direction);
  const double vignette = rng.Real(0, 0.25);
  const double cx = rng.Real(0.3, 0.7), cy = rng.Real(0.3, 0.7);
  for (int y = 0; y < gain.rows; ++y) {
    for (int x = 0; x < gain.cols; ++x) {
      const double u = x / (gain.cols - 1.0), v = y / (gain.rows - 1.0);
      // Along a diagonal the raw value runs from -0.5 to 1.5, so the clamp below is what keeps
      // this factor between darkest and 1. With darkest 0.6, t = 0.5 gives 0.8.
      const double t = ((u - 0.5) * dx + (v - 0.5) * dy) / std::sqrt(0.5) + 0.5;  // 0 .. 1
      // At most 0.7 * 0.7 * 2 = 0.98, so the lens factor below never falls under 1 - 0.25 * 0.98 *
      // 2 = 0.51. It multiplies the slope, so a corner can get darker than darkest.
      const double r2 = (u - cx) * (u - cx) + (v - cy) * (v - cy);
      gain.at<float>(y, x) = static_cast<float>((1 - (1 - darkest) * std::clamp(t, 0.0, 1.0)) *
                                                (1 - vignette * r2 * 2));
    }
  }
  MultiplyLight(picture, gain);
}

void CastShadow(cv::Mat& picture, double depth, Rng& rng) {
  const int w = 160, h = 120;
  cv::Mat gain(h, w, CV_32F, cv::Scalar(1.0));
  // From one edge, a quadrilateral reaching a third to two thirds into the picture.
  const int edge = rng.Below(4);
  const double reach = rng.Real(0.3, 0.65);
  const double a = rng.Real(0, 0.5), b = rng.Real(0.5, 1);
  // Braces evaluate their items from left to right, which fixes the order of these draws; function
  // arguments would not.
  std::vector<cv::Point2d> shape = {{a, 0},
                                    {b, 0},
                                    {b + rng.Real(-0.2, 0.2), reach},
                                    {a + rng.Real(-0.2, 0.2), reach * rng.Real(0.6, 1)}};
  std::vector<cv::Point> polygon;
  for (const cv::Point2d& p : shape) {
    // The shape is laid out from the top edge; odd edges swap the axes and edges 2 and 3 mirror
    // both, giving top, left, bottom, right. The point (0.25, 0.5) becomes (40, 60) for edge 0 and
    // (80, 90) for edge 3.
    const double x = edge % 2 == 0 ? p.x : p.y, y = edge % 2 == 0 ? p.y : p.x;
    const double fx = edge >= 2 ? 1 - x : x, fy = edge >= 2 ? 1 - y : y;
    polygon.emplace_back(static_cast<int>(fx * w), static_cast<int>(fy * h));
  }
  cv::fillConvexPoly(gain, polygon, cv::Scalar(depth), cv::LINE_AA);
  // Sigma counts cells of the small map, so the soft rim grows with the picture: 2.5 cells are 25
  // pixels in a photo 1600 wide.
  cv::GaussianBlur(gain, gain, cv::Size(), rng.Real(0.5, 2.5));
  MultiplyLight(picture, gain);
}

cv::Mat Photographed(const cv::Mat& paper, int width, int height, const CameraPose& pose,
                     Rng& rng) {
  std::array<cv::Point2f, 4> quad =
      ProjectedCorners(paper.cols, paper.rows, pose.turn, pose.tilt, pose.axis);
  const cv::Rect2f bounds = cv::boundingRect(std::vector<cv::Point2f>(quad.begin(), quad.end()));
  // The tighter side decides. Bounds of 500 x 800 in a 1000 x 800 photo at coverage 0.8 give scale
  // 0.8, a sheet of 400 x 640 and room of 600 x 160, so left falls in 120 .. 480. Coverage up to 1
  // keeps the room from going negative.
  const double scale = pose.coverage * std::min(width / bounds.width, height / bounds.height);
  const double roomX = width - bounds.width * scale, roomY = height - bounds.height * scale;
  const double left = roomX * rng.Real(0.2, 0.8), top = roomY * rng.Real(0.2, 0.8);
  for (cv::Point2f& p : quad)
    p = cv::Point2f(static_cast<float>(left + (p.x - bounds.x) * scale),
                    static_cast<float>(top + (p.y - bounds.y) * scale));
  const std::array<cv::Point2f, 4> source = {
      cv::Point2f(0, 0), cv::Point2f(static_cast<float>(paper.cols), 0),
      cv::Point2f(static_cast<float>(paper.cols), static_cast<float>(paper.rows)),
      cv::Point2f(0, static_cast<float>(paper.rows))};
  const cv::Mat homography = cv::getPerspectiveTransform(source.data(), quad.data());
  // The background must exist before the warp: BORDER_TRANSPARENT leaves pixels outside the sheet
  // untouched. The paper must be CV_8UC3 too, or the warp would allocate a new matrix and lose the
  // surface.
  cv::Mat photo = Surface(width, height, rng);
  cv::warpPerspective(paper, photo, homography, photo.size(), cv::INTER_LINEAR,
                      cv::BORDER_TRANSPARENT);
  return photo;
}

cv::Mat QuarterTurned(const cv::Mat& picture, int quarterTurns) {
  static const int codes[] = {-1, cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180,
                              cv::ROTATE_90_COUNTERCLOCKWISE};
  // Cloned so that the result never shares pixels with picture, just as after a real turn. The
  // count must not be negative, as -1 % 4 is -1 in C++ and no index into codes.
  if (quarterTurns % 4 == 0) return picture.clone();
  cv::Mat turned;
  cv::rotate(picture, turned, codes[quarterTurns % 4]);
  return turned;
}

QByteArray JpegBytes(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file suffix to tell it from.
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.write(image);
  return bytes;
}

}  // namespace norvane::corpus
