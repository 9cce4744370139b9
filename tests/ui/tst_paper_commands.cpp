// The puzzle on screen on paper, through the real window: "Export as PDF..." and "Print..."
// (the print preview, then Qt's print dialog printing to a file), read back with the poppler
// tools as a reader of the file would: the title, the level, the grid across the page's width,
// on white paper with the program's symbols in their colour; and a failed print, told.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "common/file_size_limit.h"
#include "common/pdf_reading.h"
#include "files/open_save_dialog.h"
#include "paper/puzzle_page.h"
#include "ui/commands_fixture.h"
#include "ui/modal_helpers.h"
#include "ui/print_to_file.h"

using namespace norvane::test;
using norvane::Ink;

namespace {

// The grid's box on the page, in points: under the header, across the page between its margins.
QRectF GridBoxOn(const QSizeF& page) {
  const double m = norvane::kPageMarginPoints;
  const QRectF area(0, 0, page.width() - 2 * m, page.height() - 2 * m);
  return norvane::PuzzleGridBox(area, 1.0).translated(m, m);
}

// The lines of the page's text, each trimmed, empty ones left out.
QStringList LinesOf(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  return lines;
}

// Triggers the print preview's "Print" button.
void PrintFromPreview(QPrintPreviewDialog* preview) {
  for (QAction* action : preview->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Print")) return action->trigger();
  }
  preview->reject();
}

// Whether some pixel of area in image has colour (within a little, for the edges of glyphs).
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
              qAbs(c.blue() - colour.blue()) <=
          24)
        return true;
    }
  }
  return false;
}

}  // namespace

class TestPaperCommands : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void menuHoldsThePaperCommands();
  void pdfHoldsTheTitleAndTheGridAsText_data();
  void pdfHoldsTheTitleAndTheGridAsText();
  void pdfIsWhitePaperWithTheProgramsSymbolsInTheirColour();
  void printGoesThroughThePreviewAndThePrintDialogToAFile();
  void failedPrintSaysWhy();
  void existingFileIsReplacedOnlyWhenTheUserSaysSo_data();
  void existingFileIsReplacedOnlyWhenTheUserSaysSo();
  void failedPdfLeavesNoFileAndSaysWhy_data();
  void failedPdfLeavesNoFileAndSaysWhy();

 private:
  // Loads puzzle as givens, then the user's entries (a GridString, "0" for none) and, when
  // solve, the solver's.
  void Prepare(const QString& user, bool solve) {
    norvane::Game& game = Window().Puzzle();
    {
      norvane::Game::Step step(game, QStringLiteral("Prepare"));
      game.NewPuzzle(kPuzzle);
    }
    for (int k = 1; k <= 81; ++k)
      if (user[k - 1] != QLatin1Char('0')) game.Write(k, user.mid(k - 1, 1));
    if (solve) Do().Solve_now();
  }
  // Exports the puzzle with the keys, the dialog answered with name; returns the file's path.
  QString ExportWithKeys(const QString& name) {
    QString asked;
    norvane::SetFileDialogResponder([&](bool save, const QString&) {
      asked = save ? QStringLiteral("save") : QStringLiteral("open");
      return dir_->filePath(name);
    });
    Cell(5)->setFocus();
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    norvane::SetFileDialogResponder({});
    [&] { QCOMPARE(asked, QStringLiteral("save")); }();
    return dir_->filePath(name);
  }

  std::unique_ptr<QTemporaryDir> dir_;
};

void TestPaperCommands::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  Open();
}

void TestPaperCommands::cleanup() {
  norvane::SetFileDialogResponder({});
  Close();
  dir_.reset();
  QVERIFY(NoWindowLeft());
}

void TestPaperCommands::menuHoldsThePaperCommands() {
  auto* menu = Window().menuBar()->findChild<QMenu*>(QStringLiteral("mnufile"));
  QVERIFY(menu != nullptr);
  const QStringList items = VisibleItems(menu);
  for (const QString& item : {QStringLiteral("Print..."), QStringLiteral("Export as PDF..."),
                              QStringLiteral("Print puzzles...")})
    QVERIFY2(items.contains(item), qPrintable(items.join(QLatin1Char('|'))));
  const auto keys = [this](const char* name) {
    return Window().findChild<QAction*>(QString::fromLatin1(name))->shortcut();
  };
  QCOMPARE(keys("mnuPrint"), QKeySequence(QStringLiteral("Ctrl+P")));
  QCOMPARE(keys("mnuExportPdf"), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
}

void TestPaperCommands::pdfHoldsTheTitleAndTheGridAsText_data() {
  QTest::addColumn<QString>("user");  // none: a puzzle of level 4 made by Create New
  QTest::addColumn<bool>("solve");
  QTest::addColumn<QString>("name");
  const QString none(81, QLatin1Char('0'));
  QTest::newRow("givens only, name without suffix") << none << false << "puzzle";
  QTest::newRow("solved, name with suffix") << none << true << "solved.PDF";
  QString some = none;
  for (int k : {3, 4, 7, 8, 9}) some[k - 1] = kSolution[k - 1];
  QTest::newRow("the user's entries") << some << false << "entries";
  QTest::newRow("created, with its level") << QString() << false << "created";
}

// One portrait page on the locale's paper (the tests' locale measures in metric: A4), the title,
// the level label under it when a level is known, then the 81 cells' digits in reading order,
// each in its cell of a grid as wide as the page between its margins, and no raster image.
void TestPaperCommands::pdfHoldsTheTitleAndTheGridAsText() {
  QFETCH(QString, user);
  QFETCH(bool, solve);
  QFETCH(QString, name);
  if (user.isNull())
    Window().findChild<QAction*>(QStringLiteral("mnuLev3"))->trigger();
  else
    Prepare(user, solve);
  const QString grid = Window().Puzzle().Grid();
  const QString level = Window().Puzzle().Level();
  const QString written = ExportWithKeys(name);
  const QString path = name.endsWith(QStringLiteral(".PDF")) ? written : written + ".pdf";
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), {QFileInfo(path).fileName()});
  QVERIFY(Boxes().platform.isEmpty());

  QCOMPARE(PdfPageCount(path), 1);
  const QSizeF page = PdfPageSize(path, 1);
  QCOMPARE(qRound(page.width()), 595);
  QCOMPARE(qRound(page.height()), 842);
  QCOMPARE(PdfPageRotation(path, 1), 0);
  QCOMPARE(PdfImages(path), QStringList());

  const QString text = PdfLayoutText(path);
  const QStringList lines = LinesOf(text);
  QCOMPARE(lines.first(), QStringLiteral("SuDoku"));
  if (user.isNull()) {
    QCOMPARE(level, QStringLiteral("Level : 4"));
    QCOMPARE(lines[1], level);
  } else {
    QCOMPARE(level, QStringLiteral("Level : "));
    QVERIFY2(!text.contains(QStringLiteral("Level")), qPrintable(text));
  }
  QCOMPARE(DigitsOf(QString(text).remove(QStringLiteral("Level : 4"))),
           QString(grid).remove(QLatin1Char('0')));
  const QRectF box = GridBoxOn(page);
  QCOMPARE(box.width(), page.width() - 72);  // A4's width less two half-inch margins
  QCOMPARE(GridFromWords(PdfWords(path, 1), box), grid);
}

// Givens and the user's entries black, the program's in its colour (the setting), on white paper
// although the screen's cells have a colour of their own; the grid's frame at the page's
// margins.
void TestPaperCommands::pdfIsWhitePaperWithTheProgramsSymbolsInTheirColour() {
  Prepare(QString(81, QLatin1Char('0')), true);
  norvane::Game& game = Window().Puzzle();
  game.Write(3, QString());  // cell 3 becomes the user's
  game.SetInk(3, Ink::Black);
  game.Write(3, kSolution.mid(2, 1));
  const QString path = ExportWithKeys(QStringLiteral("colours")) + ".pdf";
  constexpr int kDpi = 144;
  const double scale = kDpi / 72.0;
  const QImage image = PdfPageImage(path, 1, kDpi);
  QVERIFY(!image.isNull());
  const QColor program = norvane::ToQColor(kFontCol);
  const QColor white(Qt::white);
  QVERIFY(norvane::ToQColor(Window().CurrentSettings().SudSqrCol) != white);
  const QSizeF page = PdfPageSize(path, 1);
  const QRectF box = GridBoxOn(page);
  // The frame on both sides, in the middle of the grid's height, and white paper outside it.
  const int middle = qRound(box.center().y() * scale);
  for (const double edge : {box.left(), box.right()}) {
    const int x = qRound(edge * scale);
    QVERIFY2(HasColour(image, QRect(x - 1, middle, 3, 1), Qt::black),
             qPrintable(QString::number(x)));
    const int outside = edge < box.center().x() ? x - 4 : x + 4;
    QCOMPARE(image.pixelColor(outside, middle), white);
  }
  int checked = 0;
  for (const PdfWord& word : PdfWords(path, 1)) {
    const QPointF c = word.box.center();
    if (!box.contains(c)) continue;
    const int k = int((c.y() - box.top()) / box.height() * 9) * 9 +
                  int((c.x() - box.left()) / box.width() * 9) + 1;
    const QRect glyph =
        QRectF(word.box.topLeft() * scale, word.box.bottomRight() * scale).toAlignedRect();
    const bool programs = Window().Puzzle().InkOf(k) == Ink::Program;
    QVERIFY2(HasColour(image, glyph, programs ? program : QColor(Qt::black)),
             qPrintable(QStringLiteral("cell %1").arg(k)));
    QVERIFY2(!HasColour(image, glyph, programs ? QColor(Qt::black) : program),
             qPrintable(QStringLiteral("cell %1").arg(k)));
    // Left of the symbol, inside its cell: the paper's white.
    const QPoint beside(qRound((word.box.left() - 3) * scale), qRound(c.y() * scale));
    QCOMPARE(image.pixelColor(beside), white);
    ++checked;
  }
  QCOMPARE(checked, 81);
  QCOMPARE(Window().Puzzle().Kind(3), norvane::CellKind::User);
}

void TestPaperCommands::printGoesThroughThePreviewAndThePrintDialogToAFile() {
  Prepare(QString(81, QLatin1Char('0')), true);
  const QString path = dir_->filePath(QStringLiteral("printed.pdf"));
  bool previewed = false;
  bool printDialog = false;
  AnswerNextDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
    previewed = true;
    AnswerNextDialog<QPrintDialog>([&](QPrintDialog* dialog) {
      printDialog = true;
      PrintToFile(dialog, path);
    });
    PrintFromPreview(preview);
  });
  Cell(1)->setFocus();
  Press(Qt::Key_P, Qt::ControlModifier);
  QVERIFY(previewed);
  QVERIFY(printDialog);
  QCOMPARE(PdfPageCount(path), 1);
  QCOMPARE(PdfImages(path), QStringList());
  const QString text = PdfLayoutText(path);
  QCOMPARE(text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("SuDoku"));
  QCOMPARE(DigitsOf(text), kSolution);
  QVERIFY(Boxes().platform.isEmpty());
  QVERIFY(!Do().Busy());
}

// The print dialog accepts a file in a folder that is gone by the time the pages are painted:
// the user is told that the puzzle was not printed, and why.
void TestPaperCommands::failedPrintSaysWhy() {
  Prepare(QString(81, QLatin1Char('0')), false);
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("out")));
  const QString folder = dir_->filePath(QStringLiteral("out"));
  const QString path = folder + QStringLiteral("/printed.pdf");
  bool printDialog = false;
  AnswerNextDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
    AnswerNextDialog<QPrintDialog>([&](QPrintDialog* dialog) {
      PrintToFile(dialog, path);
      printDialog = dialog->result() == QDialog::Accepted;
      QVERIFY(QDir(folder).removeRecursively());
    });
    PrintFromPreview(preview);
  });
  Cell(1)->setFocus();
  Press(Qt::Key_P, Qt::ControlModifier);
  QVERIFY(printDialog);
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform.first().text,
           QStringLiteral("The puzzle could not be printed.\n\nThe folder %1 does not exist.")
               .arg(folder));
  QCOMPARE(Boxes().platform.first().icon, norvane::BoxIcon::Exclamation);
  QVERIFY(!QFileInfo::exists(folder));
  QVERIFY(!Do().Busy());
}

void TestPaperCommands::existingFileIsReplacedOnlyWhenTheUserSaysSo_data() {
  QTest::addColumn<int>("answer");
  QTest::newRow("no") << int(norvane::kAnswerNo);
  QTest::newRow("yes") << int(norvane::kAnswerYes);
}

// The name typed without its suffix names an existing PDF file: the program asks, as Save does.
void TestPaperCommands::existingFileIsReplacedOnlyWhenTheUserSaysSo() {
  QFETCH(int, answer);
  Prepare(QString(81, QLatin1Char('0')), false);
  const QString path = dir_->filePath(QStringLiteral("kept.pdf"));
  QFile older(path);
  QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
  older.close();
  Boxes().platform_answers = {answer};
  ExportWithKeys(QStringLiteral("kept"));
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform.first().caption, QStringLiteral("File Exists"));
  QCOMPARE(Boxes().platform.first().buttons, norvane::BoxButtons::YesNo);
  QCOMPARE(PdfPageCount(path), answer == norvane::kAnswerYes ? 1 : 0);
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), {QStringLiteral("kept.pdf")});
}

void TestPaperCommands::failedPdfLeavesNoFileAndSaysWhy_data() {
  QTest::addColumn<bool>("missingFolder");
  QTest::newRow("no such folder") << true;
  QTest::newRow("the disk is full, an older file stays") << false;
}

void TestPaperCommands::failedPdfLeavesNoFileAndSaysWhy() {
  QFETCH(bool, missingFolder);
  Prepare(QString(81, QLatin1Char('0')), false);
  const QString name = missingFolder ? QStringLiteral("gone/puzzle") : QStringLiteral("puzzle");
  const QString path = dir_->filePath(name) + ".pdf";
  const QByteArray older = "an older file";
  if (!missingFolder) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(older);
    Boxes().platform_answers = {norvane::kAnswerYes};  // to "File Exists"
  }
  {
    std::unique_ptr<FileSizeLimit> limit;
    if (!missingFolder) limit = std::make_unique<FileSizeLimit>(1000);
    ExportWithKeys(name);
  }
  QCOMPARE(Boxes().platform.size(), missingFolder ? 1 : 2);
  const QString message = Boxes().platform.last().text;
  QVERIFY2(message.startsWith(QStringLiteral("The PDF file could not be written:\n") + path +
                              QStringLiteral("\n\n")),
           qPrintable(message));
  QVERIFY2(message.section(QStringLiteral("\n\n"), 1).size() > 3, qPrintable(message));
  if (missingFolder) {
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
  } else {
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), {QStringLiteral("puzzle.pdf")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), older);
  }
  QVERIFY(!Do().Busy());
}

QTEST_MAIN(TestPaperCommands)
#include "tst_paper_commands.moc"
