// What scanners and cameras do to a picture, done with OpenCV on 8-bit BGR pictures (CV_8UC3):
// turning, perspective, blur, noise, uneven light and shadow; and JPEG compression through Qt's
// writer. Every random choice comes from the Rng passed in, so a seed gives the same damage.
#pragma once

#include <QByteArray>
#include <QImage>
#include <opencv2/core/mat.hpp>

#include "corpus_random.h"

namespace norvane::corpus {

// The picture's pixels as a CV_8UC3 (blue, green, red) matrix, and back.
cv::Mat ToMat(const QImage& image);
QImage ToImage(const cv::Mat& bgr);

// Turned by degrees (counter-clockwise) about the centre, the size kept; the corners uncovered
// take fill.
cv::Mat Rotated(const cv::Mat& picture, double degrees, const cv::Scalar& fill);

// Gaussian blur of sigma pixels.
void Blur(cv::Mat& picture, double sigma);

// Gaussian noise of sigma grey levels, from rng.
void AddNoise(cv::Mat& picture, double sigma, Rng& rng);

// Light falling unevenly: brightness falls linearly across the picture in a random direction
// down to darkest (0 to 1) of the full light, with a darker corner of the lens.
void UnevenLight(cv::Mat& picture, double darkest, Rng& rng);

// A soft shadow (a hand's or a phone's): a random quadrilateral from one edge, its light
// multiplied by depth (0 to 1).
void CastShadow(cv::Mat& picture, double depth, Rng& rng);

// Where the camera stands to a flat sheet: the sheet turned by turn degrees in its plane, then
// tilted by tilt degrees out of the picture plane about an axis of it at axis degrees, filling
// coverage (0 to 1) of the photo's smaller side.
struct CameraPose {
  double turn = 0;
  double tilt = 0;
  double axis = 0;
  double coverage = 0.8;
};

// paper photographed from pose into a width x height photo whose background is a plain surface
// of random colour and grain; the sheet's place in the photo is random.
cv::Mat Photographed(const cv::Mat& paper, int width, int height, const CameraPose& pose, Rng& rng);

// Turned by quarterTurns quarter turns clockwise (0 to 3).
cv::Mat QuarterTurned(const cv::Mat& picture, int quarterTurns);

// The picture saved as JPEG at quality (1 to 100): the file's bytes.
QByteArray JpegBytes(const QImage& image, int quality);

}  // namespace norvane::corpus
