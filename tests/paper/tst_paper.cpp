// The paper library on its own: the paper of a locale, the puzzle's page and the booklet's pages
// and their layout, the booklet's puzzles, PDF files that are written whole or not at all, and
// the reason a print failed.
#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "creation/booklet_puzzles.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "paper/booklet_pages.h"
#include "paper/pdf_file.h"
#include "paper/print_failure.h"
#include "paper/puzzle_page.h"

using namespace norvane;

class TestPaper : public QObject {
  Q_OBJECT

 private slots:
  void paperFollowsTheLocale_data();
  void paperFollowsTheLocale();
  void bookletPagesHoldThePuzzlesInOrder_data();
  void bookletPagesHoldThePuzzlesInOrder();
  void gridBoxesStayOnThePageApartAndSolutionsAreSmaller_data();
  void gridBoxesStayOnThePageApartAndSolutionsAreSmaller();
  void pdfSuffixIsAddedWhenMissing_data();
  void pdfSuffixIsAddedWhenMissing();
  void pdfThatCouldNotBeDrawnLeavesNoFile();
  void puzzleGridIsAsWideAsThePageUnderTheHeader_data();
  void puzzleGridIsAsWideAsThePageUnderTheHeader();
  void printToAFileThatCannotBeWrittenSaysWhy_data();
  void printToAFileThatCannotBeWrittenSaysWhy();
  void printerThatFailedSaysWhy();
  void bookletPuzzlesAreCreateNewsInOrderWithTheirSolutions();
};

void TestPaper::paperFollowsTheLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<int>("paper");
  QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << int(QPageSize::Letter);
  QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                  << int(QPageSize::A4);
  QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4);
  QTest::newRow("C") << QLocale::c() << int(QPageSize::A4);
}

void TestPaper::paperFollowsTheLocale() {
  QFETCH(QLocale, locale);
  QFETCH(int, paper);
  QCOMPARE(int(PaperFor(locale).id()), paper);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  SetUpPage(writer, locale);
  const QPageLayout layout = writer.pageLayout();
  QCOMPARE(int(layout.pageSize().id()), paper);
  QCOMPARE(layout.orientation(), QPageLayout::Portrait);
  QCOMPARE(layout.margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36));
}

void TestPaper::bookletPagesHoldThePuzzlesInOrder_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("perPage");
  QTest::addColumn<bool>("solutions");
  QTest::addColumn<QList<int>>("sizes");  // puzzles per page; solution pages negative
  QTest::newRow("12 at 4 with solutions") << 12 << 4 << true << QList<int>{4, 4, 4, -12};
  QTest::newRow("13 at 6 with solutions") << 13 << 6 << true << QList<int>{6, 6, 1, -12, -1};
  QTest::newRow("5 at 2") << 5 << 2 << false << QList<int>{2, 2, 1};
  QTest::newRow("one") << 1 << 1 << true << QList<int>{1, -1};
  QList<int> most(34, 6);
  most.last() = 2;
  for (int i = 0; i < 17; ++i) most << (i < 16 ? -12 : -8);
  QTest::newRow("200 at 6 with solutions") << 200 << 6 << true << most;
}

void TestPaper::bookletPagesHoldThePuzzlesInOrder() {
  QFETCH(int, count);
  QFETCH(int, perPage);
  QFETCH(bool, solutions);
  QFETCH(QList<int>, sizes);
  const std::vector<BookletPage> pages = BookletPages(count, perPage, solutions);
  QList<int> seen;
  int next[2] = {0, 0};  // the next puzzle of the puzzle pages and of the solution pages
  for (const BookletPage& page : pages) {
    const int n = static_cast<int>(page.puzzles.size());
    seen << (page.solutions ? -n : n);
    for (const int index : page.puzzles) QCOMPARE(index, next[page.solutions]++);
  }
  QCOMPARE(seen, sizes);
  QCOMPARE(next[0], count);
  QCOMPARE(next[1], solutions ? count : 0);
}

void TestPaper::gridBoxesStayOnThePageApartAndSolutionsAreSmaller_data() {
  QTest::addColumn<QSizeF>("page");
  QTest::newRow("A4") << QPageSize(QPageSize::A4).size(QPageSize::Point);
  QTest::newRow("Letter") << QPageSize(QPageSize::Letter).size(QPageSize::Point);
}

void TestPaper::gridBoxesStayOnThePageApartAndSolutionsAreSmaller() {
  QFETCH(QSizeF, page);
  const QRectF area(36, 36, page.width() - 72, page.height() - 72);
  const double solution = BookletGridBoxes(area, 1, kSolutionsPerPage).first().width();
  for (const int perPage : {1, 2, 4, 6, kSolutionsPerPage}) {
    const QList<QRectF> boxes = BookletGridBoxes(area, 1, perPage);
    QCOMPARE(boxes.size(), perPage);
    for (int i = 0; i < boxes.size(); ++i) {
      // Inside the area under the title, with room for a caption line under each grid.
      const QRectF withCaption = boxes[i].adjusted(0, 0, 0, 14);
      QVERIFY2(area.adjusted(0, 40, 0, 0).contains(withCaption), qPrintable(QString::number(i)));
      QCOMPARE(boxes[i].width(), boxes[i].height());
      for (int j = 0; j < i; ++j) QVERIFY(!boxes[j].adjusted(0, 0, 0, 14).intersects(withCaption));
      if (i > 0)
        QVERIFY(boxes[i - 1].top() < boxes[i].top() || boxes[i - 1].left() < boxes[i].left());
    }
    if (perPage != kSolutionsPerPage) QVERIFY(solution < boxes.first().width());
  }
}

void TestPaper::pdfSuffixIsAddedWhenMissing_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("path");
  QTest::newRow("none") << "/a/puzzle"
                        << "/a/puzzle.pdf";
  QTest::newRow("present") << "/a/puzzle.pdf"
                           << "/a/puzzle.pdf";
  QTest::newRow("capitals") << "/a/puzzle.PDF"
                            << "/a/puzzle.PDF";
  QTest::newRow("another") << "/a/puzzle.txt"
                           << "/a/puzzle.txt.pdf";
  QTest::newRow("a dot only") << "/a/puzzle."
                              << "/a/puzzle..pdf";
}

void TestPaper::pdfSuffixIsAddedWhenMissing() {
  QFETCH(QString, typed);
  QFETCH(QString, path);
  QCOMPARE(WithPdfSuffix(typed), path);
}

void TestPaper::pdfThatCouldNotBeDrawnLeavesNoFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.pdf"));
  QVERIFY(WritePdfFile(path, [](QPdfWriter&) { return false; }).has_value());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
  QVERIFY(!WritePdfFile(path, [](QPdfWriter& w) {
             return PaintPuzzlePage(w, PaperGrid::Plain(QString(81, '1')));
           }).has_value());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.pdf"});
}

void TestPaper::puzzleGridIsAsWideAsThePageUnderTheHeader_data() {
  QTest::addColumn<QSizeF>("page");
  QTest::addColumn<double>("unitsPerPoint");
  QTest::newRow("A4 in points") << QPageSize(QPageSize::A4).size(QPageSize::Point) << 1.0;
  QTest::newRow("Letter at 1200 dpi")
      << QPageSize(QPageSize::Letter).size(QPageSize::Point) << 1200 / 72.0;
  QTest::newRow("a wide, short page") << QSizeF(842, 400) << 1.0;
}

// Square, centred across, under the header, inside the area; as wide as the area unless the page
// is too short, then as tall as the room under the header.
void TestPaper::puzzleGridIsAsWideAsThePageUnderTheHeader() {
  QFETCH(QSizeF, page);
  QFETCH(double, unitsPerPoint);
  const double m = kPageMarginPoints * unitsPerPoint;
  const QRectF area(0, 0, page.width() * unitsPerPoint - 2 * m,
                    page.height() * unitsPerPoint - 2 * m);
  const QRectF box = PuzzleGridBox(area, unitsPerPoint);
  const double header = kPuzzleHeaderPoints * unitsPerPoint;
  QCOMPARE(box.width(), box.height());
  QCOMPARE(box.top(), header);
  QVERIFY(area.contains(box));
  QCOMPARE(box.center().x(), area.center().x());
  QCOMPARE(box.width(), std::min(area.width(), area.height() - header));
}

void TestPaper::printToAFileThatCannotBeWrittenSaysWhy_data() {
  QTest::addColumn<QString>("name");  // in a fresh folder
  QTest::addColumn<QString>("reason");
  QTest::newRow("no such folder") << "gone/puzzle.pdf"
                                  << "The folder %1/gone does not exist.";
  QTest::newRow("a folder's name") << "taken"
                                   << "%1/taken is a folder, not a file.";
}

// A printer that writes a PDF file to a name that cannot be written: painting fails, and the
// reason names what is wrong. The same printer with a good name prints, and says nothing.
void TestPaper::printToAFileThatCannotBeWrittenSaysWhy() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
  const PaperGrid grid = PaperGrid::Plain(QString(81, '5'));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(name));
  SetUpPage(printer);
  const bool painted = PaintPuzzlePage(printer, grid);
  QVERIFY(!painted);
  QCOMPARE(PrintFailure(printer, painted), reason.arg(dir.path()));

  printer.setOutputFileName(dir.filePath(QStringLiteral("fine.pdf")));
  QCOMPARE(PrintFailure(printer, PaintPuzzlePage(printer, grid)), std::nullopt);
  QVERIFY(QFileInfo(dir.filePath(QStringLiteral("fine.pdf"))).size() > 0);
}

// The printer Qt gives when asked for the system's: where none is set up (as on the machines
// the tests run on), a PDF writer with no file, whose painting fails; otherwise the system's
// printer, named in the reason.
void TestPaper::printerThatFailedSaysWhy() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::NativeFormat);
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    const std::optional<QString> failure = PrintFailure(printer, false);
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(printer.printerName()), qPrintable(*failure));
    return;
  }
  QVERIFY(printer.outputFileName().isEmpty());
  const bool painted = PaintPuzzlePage(printer, PaperGrid::Plain(QString(81, '5')));
  QVERIFY(!painted);
  QCOMPARE(PrintFailure(printer, painted),
           QStringLiteral("No printer is set up, and no file was named to print to."));
}

// The creator's puzzles one after another, as CreatePuzzle gives them to a creator seeded alike,
// each with a solution that keeps its givens; the progress climbs to 100; the engine's guessing
// setting is as it was.
void TestPaper::bookletPuzzlesAreCreateNewsInOrderWithTheirSolutions() {
  Engine engine;
  Random random(11);
  Creator creator(engine, random);
  creator.FillLevelTemplates();
  engine.SetGuessingAllowed(false);
  QList<int> progress;
  const auto puzzles = CreateBookletPuzzles(creator, engine, 5, 6, [&](int p) { progress << p; });

  Engine otherEngine;
  Random otherRandom(11);
  Creator other(otherEngine, otherRandom);
  other.FillLevelTemplates();
  QCOMPARE(puzzles.size(), std::size_t(6));
  for (const BookletPuzzle& p : puzzles) {
    QCOMPARE(p.puzzle, other.CreatePuzzle(5));
    QCOMPARE(p.level, 5);
    QCOMPARE(p.solution.find('0'), std::string::npos);
    for (std::size_t k = 0; k < 81; ++k)
      if (p.puzzle[k] != '0') QCOMPARE(p.solution[k], p.puzzle[k]);
  }
  QCOMPARE(progress.last(), 100);
  QVERIFY(std::is_sorted(progress.begin(), progress.end()));
  QCOMPARE(progress.size(), 12);
  QVERIFY(!engine.GuessingAllowed());
  QVERIFY(CreateBookletPuzzles(creator, engine, 8, 3).empty());  // a level without templates
}

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
