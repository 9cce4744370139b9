// From a decoded picture to the 81 cells: the grid is searched on a greyscale copy no larger
// than kWorkingSide, straightened, and read in each of its four quarter turns; the turn whose
// digits read most confidently is the upright one.

#include "vision/picture_reader.h"

#include "vision/cell_glyph.h"
#include "vision/digit_classifier.h"
#include "vision/grid_finder.h"

#include <QCoreApplication>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace norvane::vision {

namespace {

// The share of the digits' likelihood the likeliest digit must hold to be shown when the ink
// is likelier no digit at all.
constexpr float kLeadingShare = 0.75f;
// And the least likelihood it must have then.
constexpr float kLeastShown = 0.2f;
// Ink fainter than this below its paper (of 255) is never taken for a digit, and ink must lie
// this far deeper than the grid's paper noise.
constexpr double kLeastContrast = 20;
constexpr double kNoiseMargin = 12;

// The picture's pixels as 32-bit blue-green-red-x, any transparency laid on white paper.
QImage OpaqueRgb32(const QImage& picture) {
  if (!picture.hasAlphaChannel()) {
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
  }
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(0, 0, picture);
  return opaque;
}

// The picture as an 8-bit grey matrix, scaled down to at most kWorkingSide pixels a side.
cv::Mat WorkingGray(const QImage& picture) {
  cv::Mat gray;
  if (picture.format() == QImage::Format_Grayscale8) {
    const cv::Mat view(picture.height(), picture.width(), CV_8U,
                       const_cast<uchar*>(picture.constBits()),
                       static_cast<size_t>(picture.bytesPerLine()));
    gray = view;
  } else {
    const QImage rgb = OpaqueRgb32(picture);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC4, const_cast<uchar*>(rgb.constBits()),
                       static_cast<size_t>(rgb.bytesPerLine()));
    cv::cvtColor(view, gray, cv::COLOR_BGRA2GRAY);
  }
  const int longer = std::max(gray.cols, gray.rows);
  cv::Mat working;
  if (longer > kWorkingSide) {
    const double scale = static_cast<double>(kWorkingSide) / longer;
    cv::resize(gray, working, cv::Size(), scale, scale, cv::INTER_AREA);
  } else {
    working = gray.clone();
  }
  return working;
}

cv::Mat Turned(const cv::Mat& straight, int quarterTurns) {
  if (quarterTurns == 0) return straight;
  static constexpr cv::RotateFlags kTurns[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180,
                                               cv::ROTATE_90_COUNTERCLOCKWISE};
  cv::Mat turned;
  cv::rotate(straight, turned, kTurns[quarterTurns - 1]);
  return turned;
}

struct TurnReading {
  std::array<CellReading, 81> cells{};
  double score = 0;  // the sum of the digits' confidences
};

// The cell at (row, column) of the grid turned by quarterTurns clockwise, in the cells as cut.
int UnturnedIndex(int row, int column, int quarterTurns) {
  for (int turn = 0; turn < quarterTurns; ++turn) {
    const int before = row;
    row = 8 - column;
    column = before;
  }
  return row * 9 + column;
}

// A cell as cut, with its glyph upright and turned a quarter. A glyph must be tall enough, so
// a cell can hold a digit one way up and none sideways (a 1 lying down); turning a cell by a
// half turn changes neither, so those two glyphs tell for all four turns whether it is empty.
struct CutCell {
  cv::Mat pixels;
  double minContrast = kCellMinContrast;
  std::array<CellGlyph, 2> glyphs;  // as cut, and turned a quarter clockwise
};

CellGlyph GlyphTurned(const CutCell& cell, int quarterTurns) {
  const CellGlyph& alike = cell.glyphs[quarterTurns % 2];
  if (quarterTurns < 2 || alike.empty) return alike;
  return GlyphFromCell(Turned(cell.pixels, quarterTurns), cell.minContrast);
}

TurnReading ReadCells(const std::array<CutCell, 81>& cut, int quarterTurns) {
  TurnReading turn;
  for (int index = 0; index < 81; ++index) {
    const CellGlyph glyph =
        GlyphTurned(cut[UnturnedIndex(index / 9, index % 9, quarterTurns)], quarterTurns);
    CellReading& cell = turn.cells[index];
    if (glyph.empty) {
      cell = {0, glyph.emptiness};
      continue;
    }
    const DigitGuess guess = ClassifyGlyph(glyph.glyph);
    turn.score += guess.confidence;
    // Ink that is likelier no digit than any digit is still shown as the digit it most
    // resembles, in doubt, when that digit clearly leads the others (a blurred 8); otherwise
    // (a blot, a stroke) the cell is shown empty, in doubt.
    const float digitsShare = 1.0f - guess.p[0];
    if (guess.p[0] > guess.confidence &&
        (guess.confidence < kLeastShown || guess.confidence < kLeadingShare * digitsShare)) {
      cell = {0, 0.5f * guess.p[0]};
    } else {
      cell = {guess.digit, guess.confidence};
    }
  }
  return turn;
}

// The depth of ink that tells a digit from an empty cell in this grid. A puzzle has at least
// 17 givens, so the deepest fifth of its cells shows how dark its digits are, and the
// shallowest fifth how deep its paper's noise goes: faint grey digits under a shadow count as
// ink where noise does not.
double GridMinContrast(const std::array<cv::Mat, 81>& cells) {
  std::array<double, 81> depths;
  for (int i = 0; i < 81; ++i) depths[i] = CellInkDepth(cells[i]);
  std::sort(depths.begin(), depths.end());
  const double noise = depths[16], ink = depths[64];
  const double between = (noise + ink) / 2;
  return std::clamp(std::max(between, noise + kNoiseMargin), kLeastContrast, kCellMinContrast);
}

std::array<CutCell, 81> Cut(const GridSearch& search) {
  std::array<cv::Mat, 81> pixels = CutCells(search.straight, search.lattice, kCellSide);
  const double minContrast = GridMinContrast(pixels);
  std::array<CutCell, 81> cut;
  for (int i = 0; i < 81; ++i) {
    cut[i].minContrast = minContrast;
    cut[i].glyphs = {GlyphFromCell(pixels[i], minContrast),
                     GlyphFromCell(Turned(pixels[i], 1), minContrast)};
    cut[i].pixels = std::move(pixels[i]);
  }
  return cut;
}

QImage ToImage(const cv::Mat& gray) {
  QImage image(gray.cols, gray.rows, QImage::Format_Grayscale8);
  for (int y = 0; y < gray.rows; ++y) {
    std::copy_n(gray.ptr<uchar>(y), gray.cols, image.scanLine(y));
  }
  return image;
}

}  // namespace

// The shorter side the picture has once scaled to the working size.
int WorkingShorterSide(QSize size) {
  const int longer = std::max(size.width(), size.height());
  const int shorter = std::min(size.width(), size.height());
  if (longer <= kWorkingSide) return shorter;
  return static_cast<int>(static_cast<long long>(shorter) * kWorkingSide / longer);
}

QString SizeRefusal(QSize size) {
  if (std::min(size.width(), size.height()) < kMinPictureSide) {
    return QCoreApplication::translate(
               "PictureReader", "The picture is too small to hold a readable grid: %1 x %2 pixels.")
        .arg(size.width())
        .arg(size.height());
  }
  if (WorkingShorterSide(size) < kMinPictureSide) {
    return QCoreApplication::translate(
               "PictureReader",
               "The picture is too narrow to hold a readable grid: %1 x %2 pixels.")
        .arg(size.width())
        .arg(size.height());
  }
  return {};
}

namespace {

ReadOutcome ReadGrid(const QImage& picture) {
  ReadOutcome outcome;
  const GridSearch search = FindGrid(WorkingGray(picture));
  if (search.result == GridSearch::Result::NotNineByNine) {
    outcome.error = QCoreApplication::translate("PictureReader",
                                                "The grid in the picture is not a 9 x 9 grid.");
    return outcome;
  }
  if (search.result == GridSearch::Result::NoGrid) {
    outcome.error =
        QCoreApplication::translate("PictureReader", "No 9 x 9 grid was found in the picture.");
    return outcome;
  }
  const std::array<CutCell, 81> cut = Cut(search);
  TurnReading best;
  int bestTurn = 0;
  for (int turn = 0; turn < 4; ++turn) {
    TurnReading reading = ReadCells(cut, turn);
    if (turn == 0 || reading.score > best.score) {
      best = reading;
      bestTurn = turn;
    }
  }
  outcome.ok = true;
  outcome.reading.cells = best.cells;
  outcome.reading.quarterTurns = bestTurn;
  outcome.reading.grid = ToImage(Turned(search.straight, bestTurn));
  return outcome;
}

}  // namespace

ReadOutcome ReadPicture(const QImage& picture) {
  ReadOutcome outcome;
  if (picture.isNull()) {
    outcome.error = QCoreApplication::translate("PictureReader", "The picture is empty.");
    return outcome;
  }
  outcome.error = SizeRefusal(picture.size());
  if (!outcome.error.isEmpty()) return outcome;
  // Whatever a picture holds, the libraries' failures end here as a message, never as an
  // exception in the caller.
  try {
    return ReadGrid(picture);
  } catch (const std::bad_alloc&) {
    outcome.error = QCoreApplication::translate("PictureReader",
                                                "There is not enough memory to read the picture.");
  } catch (const cv::Exception& failure) {
    outcome.error =
        QCoreApplication::translate("PictureReader", "The picture could not be read: %1.")
            .arg(QString::fromStdString(failure.msg).trimmed());
  }
  return outcome;
}

}  // namespace norvane::vision
