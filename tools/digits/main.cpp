// norvane-digits-train: trains the picture reader's digit classifier and writes its weights to
// src/vision/digit_model.inc. To make the model anew (a few minutes, one thread, same result
// every time on the same fonts):
//
//   cmake --build build --target norvane-digits-model
//
// which runs `norvane-digits-train --out src/vision/digit_model.inc` offscreen. It draws digits
// 1-9 in the installed fonts (faces.cpp) with the damage of print, scan and camera, makes
// every cell into a glyph with the reader's own GlyphFromCell, trains, and prints the figures
// on cells drawn in held-out fonts. --dump FILE draws a sheet of cells instead.
#include "cell_damage.h"
#include "cell_drawing.h"
#include "faces.h"
#include "model_file.h"
#include "recipe.h"

#include "vision/cell_glyph.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

using namespace norvane::digits;

void Print(const QString& text) {
  std::fputs(qPrintable(text), stdout);
  std::fflush(stdout);
}

QImage Picture(const cv::Mat& grey) {
  QImage image(grey.cols, grey.rows, QImage::Format_Grayscale8);
  for (int y = 0; y < grey.rows; ++y) {
    for (int x = 0; x < grey.cols; ++x) image.scanLine(y)[x] = grey.at<uchar>(y, x);
  }
  return image;
}

// A sheet of drawn cells, one row per face of every seventh, each cell beside its glyph
// (grey when judged empty), enlarged three times.
int Dump(const QString& path) {
  using norvane::vision::kCellSide;
  Rng rng(1);
  const std::vector<Face> faces = TrainingFaces();
  const int rows = static_cast<int>((faces.size() + 6) / 7), step = 2 * kCellSide + 4;
  cv::Mat sheet(rows * (kCellSide + 4), 9 * step, CV_8U, cv::Scalar(90));
  for (int row = 0; row < rows; ++row) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellPlan plan{Mark::Character, QChar(u'0' + digit), faces[row * 7]};
      const cv::Mat cell = DamagedCell(DrawInk(plan, rng), rng);
      const norvane::vision::CellGlyph glyph = norvane::vision::GlyphFromCell(cell);
      const int x = (digit - 1) * step, y = row * (kCellSide + 4);
      cell.copyTo(sheet(cv::Rect(x, y, kCellSide, kCellSide)));
      cv::Mat ink(norvane::vision::kGlyphSide, norvane::vision::kGlyphSide, CV_8U, cv::Scalar(160));
      if (!glyph.empty) glyph.glyph.convertTo(ink, CV_8U, -255, 255);
      ink.copyTo(sheet(cv::Rect(x + kCellSide + 10, y + 10, ink.cols, ink.rows)));
    }
  }
  return Picture(sheet).scaled(sheet.cols * 3, sheet.rows * 3).save(path) ? 0 : 1;
}

// A sheet of the held-out cells that the built-in model reads wrong, each with its glyph.
int DumpWrong(const QString& path) {
  using norvane::vision::kCellSide;
  std::vector<cv::Mat> cells;
  const SampleSet set =
      MakeSamples(HeldOutFaces(), CommittedRecipe().heldOut, CommittedRecipe().heldOutSeed, &cells);
  const norvane::vision::DigitNetwork network = norvane::vision::BuiltInDigitNetwork();
  std::vector<cv::Mat> wrong;
  for (std::size_t i = 0; i < set.samples.size(); ++i) {
    const auto guess = norvane::vision::ClassifyFeatures(network, set.samples[i].features);
    const auto likeliest = std::max_element(guess.p.begin(), guess.p.end()) - guess.p.begin();
    if (likeliest == set.samples[i].label) continue;
    Print(QStringLiteral("%1: label %2 read %3 (p %4)\n")
              .arg(wrong.size())
              .arg(set.samples[i].label)
              .arg(likeliest)
              .arg(guess.p[likeliest]));
    wrong.push_back(cells[i]);
  }
  const int step = 2 * kCellSide + 4, columns = 8;
  const int rows = std::max<int>(1, (wrong.size() + columns - 1) / columns);
  cv::Mat sheet(rows * (kCellSide + 4), columns * step, CV_8U, cv::Scalar(90));
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    const int x = static_cast<int>(i % columns) * step;
    const int y = static_cast<int>(i / columns) * (kCellSide + 4);
    wrong[i].copyTo(sheet(cv::Rect(x, y, kCellSide, kCellSide)));
    const norvane::vision::CellGlyph glyph = norvane::vision::GlyphFromCell(wrong[i]);
    cv::Mat ink;
    glyph.glyph.convertTo(ink, CV_8U, -255, 255);
    ink.copyTo(sheet(cv::Rect(x + kCellSide + 10, y + 10, ink.cols, ink.rows)));
  }
  return Picture(sheet).scaled(sheet.cols * 3, sheet.rows * 3).save(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Trains the digit classifier of the picture reader.");
  parser.addHelpOption();
  parser.addOption({"out", "The model file to write.", "file"});
  parser.addOption({"smaller", "Train on 1/N of the training cells.", "N", "1"});
  parser.addOption(
      {"wrong", "Write the held-out cells the built-in model reads wrong to file.", "file"});
  parser.addOption({"faces", "Print the figures of each held-out face too."});
  parser.addOption({"dump", "Write a sheet of drawn cells to file (PNG) and stop.", "file"});
  parser.process(app);
  if (parser.isSet("dump")) return Dump(parser.value("dump"));
  if (parser.isSet("wrong")) return DumpWrong(parser.value("wrong"));

  const QStringList missing = MissingFamilies([] {
    std::vector<Face> all = TrainingFaces();
    for (const Face& face : HeldOutFaces()) all.push_back(face);
    return all;
  }());
  if (!missing.isEmpty()) Print("missing font families: " + missing.join(", ") + "\n");

  const int divisor = std::max(1, parser.value("smaller").toInt());
  const Recipe recipe = divisor == 1 ? CommittedRecipe() : SmallerRecipe(divisor);
  QElapsedTimer timer;
  timer.start();
  const RecipeOutcome outcome = RunRecipe(recipe);
  const QString figures = outcome.heldOut.Text();
  Print("training cells:\n" + outcome.training.Text());
  Print(outcome.heldOut.ConfusionText());
  Print(QStringLiteral("trained on %1 cells in %2 s\nheld-out fonts:\n%3")
            .arg(outcome.trainingSamples)
            .arg(timer.elapsed() / 1000.0, 0, 'f', 1)
            .arg(figures));
  if (parser.isSet("faces")) {
    for (const Face& face : HeldOutFaces()) {
      const Figures f =
          Evaluate(outcome.network.View(), MakeSamples({face}, recipe.heldOut, recipe.heldOutSeed));
      Print(QStringLiteral("%1: %2 of %3 wrong, %4 certain but wrong\n")
                .arg(face.Name())
                .arg(f.upright - f.uprightRight)
                .arg(f.upright)
                .arg(f.certainButWrong));
    }
  }
  if (!parser.isSet("out")) return 0;
  const QString about = QStringLiteral("Trained on %1 cells; on held-out fonts:\n%2")
                            .arg(outcome.trainingSamples)
                            .arg(figures);
  if (!WriteModelInclude(parser.value("out"), outcome.network, about)) {
    Print("cannot write " + parser.value("out") + "\n");
    return 1;
  }
  return 0;
}
