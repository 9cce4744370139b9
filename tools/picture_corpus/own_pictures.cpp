// The program's own pictures: the grid box as Copy Picture puts it on the clipboard, and the
// PDF pages of Print to file and of a booklet, rendered to pixels by pdftoppm.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "creation/booklet_puzzles.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "export/grid_picture.h"
#include "files/settings.h"
#include "kind_makers.h"
#include "paper/booklet_pages.h"
#include "paper/puzzle_page.h"
#include "ui/main/frmsolver.h"

namespace norvane::corpus {

namespace {

struct Grids {
  std::string solution;
  std::string puzzle;
};

// Keeps the solution beside the puzzle, which RandomPuzzle does not, so that callers can enter
// correct digits or print solution pages.
Grids MakeGrids(Rng& rng, double filledShare) {
  Grids grids{SolvedGrid(rng), {}};
  grids.puzzle = grids.solution;
  for (char& cell : grids.puzzle)
    if (!rng.Chance(filledShare)) cell = '0';
  return grids;
}

// Red goes in the lowest byte and blue in the third, the reverse of QRgb: red 255, green 244, blue
// 196 becomes 0xC4F4FF.
std::uint32_t StoredColour(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) |
         static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

// Page of the PDF at path rendered at dpi; a null image when pdftoppm failed.
QImage RenderPdfPage(const QString& path, int page, int dpi) {
  // With -singlefile, pdftoppm adds only ".png" to this stem and no page number, so the name to
  // load is known beforehand.
  const QString stem = path + QStringLiteral("-page");
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                  QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), QStringLiteral("-singlefile"), path, stem});
  // Also false when the program could not be started or ran longer than 60 seconds.
  if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png"));
}

// The grid box as copied: the puzzle in the window, some cells entered by the player, notes in
// some empty cells, the colours of the settings.
CorpusPicture ClipboardPicture(Rng& rng, int seed) {
  const Grids grids = MakeGrids(rng, rng.Real(0.3, 0.5));
  // The window is built from these objects and declared after them, so it is destroyed before they
  // are.
  Engine engine;
  Random random(static_cast<std::uint32_t>(seed));
  Creator creator(engine, random);
  creator.FillLevelTemplates();
  creator.InitLevelNames();
  Settings settings;
  const bool coloured = rng.Chance(0.5);
  if (coloured) {
    settings.SudSqrCol = StoredColour(QColor::fromHsv(rng.Below(360), rng.Between(20, 70), 255));
    settings.SudBackCol = StoredColour(QColor::fromHsv(rng.Below(360), rng.Between(0, 60), 250));
  }
  frmSOLVER window(engine, creator, settings);
  window.show();
  Game& game = window.Puzzle();
  game.NewPuzzle(QString::fromStdString(grids.puzzle));
  // Follows what the window shows: the givens plus each digit entered below.
  std::string shown = grids.puzzle;
  for (int k = 0; k < 81; ++k) {
    if (shown[k] != '0') continue;
    // A quarter of the empty cells get an entry, and 30 percent of the rest get notes, about 22 in
    // 100 of the empty cells.
    if (rng.Chance(0.25)) {
      // The game counts cells from 1 and the string from 0. The digit comes from the solution, so
      // entries never clash with the givens.
      game.Write(k + 1, QString(QChar(grids.solution[k])));
      shown[k] = grids.solution[k];
    } else if (rng.Chance(0.3)) {
      // shown keeps its '0' here, as a cell with only notes reads as empty.
      for (int i = rng.Between(1, 4); i > 0; --i) game.ToggleNote(k + 1, rng.Between(1, 9));
    }
  }
  // Lets Qt handle the events still waiting after the changes, before the picture is taken.
  QCoreApplication::processEvents();
  CorpusPicture picture;
  picture.image = GridPicture(window.GridBox(), window.FocusSink());
  window.close();
  picture.puzzle = shown;
  picture.description = QStringLiteral("own: the grid box copied%1, with entries and notes")
                            .arg(coloured ? QStringLiteral(" in other colours") : QString());
  return picture;
}

// The puzzle's page as Print to file writes it, some digits in the program's red.
CorpusPicture PuzzlePagePicture(Rng& rng, const QTemporaryDir& folder) {
  const Grids grids = MakeGrids(rng, rng.Real(0.3, 0.5));
  PaperGrid paper = PaperGrid::Plain(QString::fromStdString(grids.puzzle));
  for (QColor& ink : paper.inks)
    if (rng.Chance(0.2)) ink = QColor(Qt::red);
  const QString path = folder.filePath(QStringLiteral("puzzle.pdf"));
  const int dpi = rng.Pick(std::vector<int>{100, 150, 200});
  CorpusPicture picture;
  // A result that converts to true counts as failure, and the image then stays null.
  if (!WritePuzzlePdf(path, paper, QStringLiteral("Level : %1").arg(rng.Between(1, 7))))
    picture.image = RenderPdfPage(path, 1, dpi);
  picture.puzzle = grids.puzzle;
  picture.description = QStringLiteral("own: the puzzle's PDF page at %1 dpi").arg(dpi);
  return picture;
}

// A booklet page: one of its puzzles or of its solutions, the page cut around that grid when
// the page holds several.
CorpusPicture BookletPicture(Rng& rng, const QTemporaryDir& folder, bool solutions) {
  BookletOptions options;
  options.perPage = rng.Pick(std::vector<int>{1, 2, 4, 6});
  // Exactly one page of puzzles, so the first page of solutions is page 2 of the PDF.
  options.count = options.perPage;
  options.solutions = solutions;
  std::vector<BookletPuzzle> puzzles;
  for (int i = 0; i < options.count; ++i) {
    const Grids grids = MakeGrids(rng, rng.Real(0.3, 0.5));
    puzzles.push_back({grids.puzzle, grids.solution, options.level});
  }
  const QString path = folder.filePath(QStringLiteral("booklet.pdf"));
  const int dpi = rng.Pick(std::vector<int>{100, 150, 200});
  CorpusPicture picture;
  // On failure the picture goes back with no image, puzzle or description.
  if (WriteBookletPdf(path, puzzles, options)) return picture;
  const QImage page = RenderPdfPage(path, solutions ? 2 : 1, dpi);
  // The number of grids on the rendered page. With a single grid the whole page is kept.
  const int shown = solutions ? std::min(options.count, kSolutionsPerPage) : options.perPage;
  const int which = rng.Below(options.count);
  picture.puzzle = solutions ? puzzles[which].solution : puzzles[which].puzzle;
  picture.image = page;
  if (shown > 1 && !page.isNull()) {
    // PDF lengths are in points, 72 to the inch, so at 150 dpi one point is about 2.08 pixels.
    const double toPixels = dpi / 72.0;
    // The page in points without a margin of 36 points, half an inch, on each side. At 150 dpi a
    // page 1240 pixels wide is 595.2 points, which leaves 523.2.
    const QRectF area(36, 36, page.width() / toPixels - 72, page.height() / toPixels - 72);
    // Asks for the boxes of a full page even when fewer solutions are printed, so the box at which
    // is its place in the full layout.
    const QRectF box =
        BookletGridBoxes(area, 1.0, solutions ? kSolutionsPerPage : options.perPage).at(which);
    // Leaves some paper around the grid: 16 points on each side of a box 200 points wide.
    const double m = box.width() * 0.08;
    const QRectF cut(box.topLeft() * toPixels, box.size() * toPixels);
    picture.image = page.copy(
        cut.adjusted(-m * toPixels, -m * toPixels, m * toPixels, m * toPixels).toAlignedRect());
  }
  picture.description =
      QStringLiteral("own: a booklet's %1 page (%2 a page) at %3 dpi%4")
          .arg(solutions ? QStringLiteral("solutions") : QStringLiteral("puzzles"))
          .arg(solutions ? kSolutionsPerPage : options.perPage)
          .arg(dpi)
          .arg(shown > 1 ? QStringLiteral(", cut around one grid") : QString());
  return picture;
}

}  // namespace

// The remainder of the seed picks the maker, so any four seeds in a row from 0 up cover all four.
// The temporary folder and its PDF and PNG files are deleted on return; the picture already holds
// its pixels in memory.
CorpusPicture OwnPicture(int seed) {
  Rng rng(static_cast<std::uint64_t>(seed) * 7 + 4);
  QTemporaryDir folder;
  switch (seed % 4) {
    case 0:
      return ClipboardPicture(rng, seed);
    case 1:
      return PuzzlePagePicture(rng, folder);
    case 2:
      return BookletPicture(rng, folder, false);
    default:
      return BookletPicture(rng, folder, true);
  }
}

}  // namespace norvane::corpus
