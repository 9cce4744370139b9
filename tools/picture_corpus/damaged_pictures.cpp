// Scans and photos: a printed page, damaged the way a scanner or a camera damages it.
#include <opencv2/imgproc.hpp>

#include "kind_makers.h"
#include "picture_damage.h"
#include "printed_page.h"

namespace norvane::corpus {

namespace {

// The picture of a damaged page: JPEG at quality (0: PNG, no JPEG).
void Finish(CorpusPicture& picture, const cv::Mat& damaged, int quality) {
  // The JPEG is encoded from these pixels, so they must be set before the quality is looked at.
  picture.image = ToImage(damaged);
  if (quality > 0) {
    picture.jpeg = JpegBytes(picture.image, quality);
    // Decoding the bytes again gives image the same compression loss as the file, so both hold the
    // same picture.
    picture.image = QImage::fromData(picture.jpeg, "JPEG");
  }
}

// A sheet cut from the page around its grid: the grid and margin of its side on every side
// (as far as the page goes).
cv::Mat AroundGrid(const PrintedPage& printed, double margin) {
  // margin is a share of the box: 0.5 around a box 1000 pixels wide asks for a cut 2000 pixels
  // wide. The cut is limited to the page because QImage::copy would fill the area outside it with
  // blank pixels.
  const QRectF box = printed.gridBox;
  const QRect cut = box.adjusted(-box.width() * margin, -box.height() * margin,
                                 box.width() * margin, box.height() * margin)
                        .toAlignedRect()
                        .intersected(printed.page.rect());
  return ToMat(printed.page.copy(cut));
}

}  // namespace

// Without a grid the puzzle stays empty and its draws are skipped, so the same seed gives
// different later values with and without a grid.
CorpusPicture ScanPicture(int seed, bool withGrid) {
  // Every draw advances this generator, so adding, removing or moving one changes the pictures of
  // existing seeds.
  Rng rng(static_cast<std::uint64_t>(seed) * 7 + 2);
  CorpusPicture picture;
  PageContent content;
  content.dpi = rng.Pick(std::vector<double>{150, 200, 300});
  if (withGrid) content.puzzle = RandomPuzzle(rng, rng.Real(0.25, 0.5));
  content.gridShare = rng.Real(0.45, 0.75);
  const PrintedPage printed = PrintPage(content, rng);
  cv::Mat page = ToMat(printed.page);
  const double turn = rng.Real(-5, 5);
  page = Rotated(page, turn, cv::Scalar::all(rng.Between(180, 245)));
  // The page goes to one channel and back to three, which drops the colour but keeps the BGR
  // layout for the steps that follow.
  const bool grey = rng.Chance(0.4);
  if (grey)
    cv::cvtColor(page, page, cv::COLOR_BGR2GRAY), cv::cvtColor(page, page, cv::COLOR_GRAY2BGR);
  const double darkest = rng.Real(0.7, 0.95);
  UnevenLight(page, darkest, rng);
  // Blur grows with the resolution, so it covers a similar distance on paper: a drawn 1.2 stays
  // 1.2 at 150 dpi and becomes 2.4 at 300 dpi.
  const double blur = rng.Real(0.3, 1.2) * content.dpi / 150;
  Blur(page, blur);
  const double noise = rng.Real(2, 8);
  // Noise comes after the blur, which would otherwise smooth it away.
  AddNoise(page, noise, rng);
  // Quality 0 tells Finish to make no JPEG, which happens for about three scans in ten.
  const int quality = rng.Chance(0.7) ? rng.Between(55, 92) : 0;
  Finish(picture, page, quality);
  picture.puzzle = content.puzzle;
  picture.description =
      QStringLiteral(
          "scan %1 dpi %2x%3, grid %4, turned %5 deg, light %6, "
          "blur %7, noise %8, %9%10")
          .arg(content.dpi)
          .arg(picture.image.width())
          .arg(picture.image.height())
          .arg(withGrid ? printed.style.family : QStringLiteral("none"))
          .arg(turn, 0, 'f', 1)
          .arg(darkest, 0, 'f', 2)
          .arg(blur, 0, 'f', 2)
          .arg(noise, 0, 'f', 1)
          .arg(quality > 0 ? QStringLiteral("JPEG %1").arg(quality) : QStringLiteral("PNG"))
          .arg(grey ? QStringLiteral(", grey") : QString());
  return picture;
}

CorpusPicture PhotoPicture(int seed, int width, int height) {
  // The width is part of the seed, so one seed gives unrelated photos at different sizes: seed 2
  // starts from 1297 at width 1280 and from 4017 at width 4000.
  Rng rng(static_cast<std::uint64_t>(seed) * 7 + 3 + static_cast<std::uint64_t>(width));
  CorpusPicture picture;
  PageContent content;
  // 4000 x 3000 is 12,000,000 pixels and counts as large; 2048 x 1536 is 3,145,728 and does not.
  const bool large = width * height > 6'000'000;
  content.dpi = large ? 300 : 150;
  content.puzzle = RandomPuzzle(rng, rng.Real(0.25, 0.5));
  content.gridShare = rng.Real(0.5, 0.75);
  const PrintedPage printed = PrintPage(content, rng);
  const double margin = rng.Real(0.05, 0.5);
  const cv::Mat sheet = AroundGrid(printed, margin);
  // The braces matter: an initializer list is evaluated from left to right, so the four draws keep
  // their order with every compiler.
  const CameraPose pose{rng.Real(-25, 25), rng.Real(0, 45), rng.Real(0, 180), rng.Real(0.6, 0.95)};
  cv::Mat photo = Photographed(sheet, width, height, pose, rng);
  const int turns = rng.Below(4);
  photo = QuarterTurned(photo, turns);
  // Light and shadow are added after the quarter turns, so their direction does not turn with the
  // sheet.
  const double darkest = rng.Real(0.35, 0.8);
  UnevenLight(photo, darkest, rng);
  // 1 means no shadow. CastShadow is then skipped, and the description shows 1.00.
  const double shadow = rng.Chance(0.5) ? rng.Real(0.45, 0.75) : 1;
  if (shadow < 1) CastShadow(photo, shadow, rng);
  // Doubled for large photos, where the same detail spans more pixels.
  const double blur = rng.Real(0.5, 1.8) * (large ? 2 : 1);
  Blur(photo, blur);
  const double noise = rng.Real(3, 10);
  AddNoise(photo, noise, rng);
  const int quality = rng.Between(70, 92);
  Finish(picture, photo, quality);
  picture.puzzle = content.puzzle;
  picture.description =
      QStringLiteral(
          "photo %1x%2, grid %3, margin %4, cover %5, quarter turns "
          "%6, light %7, shadow %8, blur %9, noise %10, JPEG %11, turned %12, tilted %13")
          .arg(picture.image.width())
          .arg(picture.image.height())
          .arg(printed.style.family)
          .arg(margin, 0, 'f', 2)
          .arg(pose.coverage, 0, 'f', 2)
          .arg(turns)
          .arg(darkest, 0, 'f', 2)
          .arg(shadow, 0, 'f', 2)
          .arg(blur, 0, 'f', 2)
          .arg(noise, 0, 'f', 1)
          .arg(quality)
          .arg(pose.turn, 0, 'f', 1)
          .arg(pose.tilt, 0, 'f', 1);
  return picture;
}

}  // namespace norvane::corpus
