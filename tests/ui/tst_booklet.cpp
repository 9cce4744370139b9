// "Print puzzles..." through the real window: the dialog, the booklet as a PDF file or printed
// through Qt's print dialog to a file, read back with the poppler tools; the puzzles checked
// with norvane-cli (create, rate) and by a count of their solutions; a print that failed, told;
// and norvane-cli booklet, which must give the same pages.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/pdf_reading.h"
#include "files/open_save_dialog.h"
#include "game/solution_count.h"
#include "paper/booklet_pages.h"
#include "paper/puzzle_page.h"
#include "ui/booklet_reading.h"
#include "ui/commands_fixture.h"
#include "ui/dialogs/booklet_dialog.h"
#include "ui/modal_helpers.h"
#include "ui/print_to_file.h"

using namespace norvane::test;
using norvane::BookletDialog;

namespace {

struct CliRun {
  int status = -1;
  QString out;
  QString err;
};

CliRun RunCli(const QStringList& args, const QByteArray& input = {}) {
  QProcess process;
  process.start(QStringLiteral(NORVANE_CLI_PATH), args);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// Counts the events of one type a widget gets while a condition holds.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* widget, QEvent::Type type, std::function<bool()> when)
      : type_(type), when_(std::move(when)) {
    widget->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_ && when_()) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<bool()> when_;
};

}  // namespace

class TestBooklet : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void pdfBookletHoldsUniquePuzzlesOfTheLevelAndTheirSolutions();
  void bookletGoesToThePrinterThroughThePrintDialog();
  void failedPrintSaysWhy();
  void cancelledDialogMakesNoPuzzle();
  void freshlyMadeWhenCreateNewMakesThemSo();
  void aCloseStopsAFreshBookletAndWritesNothing();
  void cliRefusesBadOptions_data();
  void cliRefusesBadOptions();
  void cliSaysWhenItCannotWriteTheFile();

 private:
  // Opens the booklet dialog through the menu's action and fills it in; answer then clicks.
  void Ask(int level, int count, int perPage, bool solutions,
           std::function<void(BookletDialog*)> answer) {
    asked_ = false;
    AnswerNextDialog<BookletDialog>([=, this](BookletDialog* dialog) {
      asked_ = true;
      dialog->Level()->setCurrentIndex(level - 1);
      dialog->Count()->setValue(count);
      dialog->PerPage()->setCurrentIndex(dialog->PerPage()->findText(QString::number(perPage)));
      dialog->Solutions()->setChecked(solutions);
      answer(dialog);
    });
    Window().findChild<QAction*>(QStringLiteral("mnuPrintBooklet"))->trigger();
    QVERIFY(asked_);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  bool asked_ = false;
};

void TestBooklet::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  Open();  // the window's creator draws from a generator seeded with 7
}

void TestBooklet::cleanup() {
  norvane::SetFileDialogResponder({});
  Close();
  dir_.reset();
  QVERIFY(NoWindowLeft());
}

void TestBooklet::pdfBookletHoldsUniquePuzzlesOfTheLevelAndTheirSolutions() {
  const QString path = dir_->filePath(QStringLiteral("booklet.pdf"));
  // The busy display while the booklet is made, and the grid box repainted meanwhile.
  QList<int> progress;
  QStringList labels;
  QProgressBar* bar = Window().Prog1();
  connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
    if (!bar->isVisible()) return;  // hidden again at the end
    progress << value;
    labels << Window().lbprog()->text();
    Window().P1()->update();
  });
  EventCounter paints(Window().P1(), QEvent::Paint, [bar] { return bar->isVisible(); });
  norvane::SetFileDialogResponder(
      [&](bool, const QString&) { return dir_->filePath(QStringLiteral("booklet")); });
  Ask(3, 12, 4, true,
      [](BookletDialog* dialog) { QTest::mouseClick(dialog->PdfButton(), Qt::LeftButton); });

  QVERIFY(Boxes().platform.isEmpty());
  QVERIFY(!bar->isVisible());
  QVERIFY(!Do().Busy());
  QVERIFY2(progress.size() >= 10 && progress.last() >= 90,
           qPrintable(QString::number(progress.size())));
  QVERIFY(std::is_sorted(progress.begin(), progress.end()));
  QCOMPARE(labels.first(), QStringLiteral("Creating puzzles - Please Wait"));
  QVERIFY2(paints.count >= 10, qPrintable(QString::number(paints.count)));

  // 12 puzzles at 4 a page, then the solutions, 12 a page; portrait pages without raster images.
  QCOMPARE(PdfPageCount(path), 4);
  for (int page = 1; page <= 4; ++page) {
    const QSizeF size = PdfPageSize(path, page);
    QVERIFY(size.width() < size.height());
  }
  QCOMPARE(PdfImages(path), QStringList());
  const QString puzzleText =
      PdfLayoutText(path, 1) + PdfLayoutText(path, 2) + PdfLayoutText(path, 3);
  const QString solutionText = PdfLayoutText(path, 4);
  QVERIFY(solutionText.contains(QStringLiteral("Solutions")));
  for (int i = 1; i <= 12; ++i) {
    QVERIFY(puzzleText.contains(QStringLiteral("Puzzle %1 - Level 3").arg(i)));
    QVERIFY(solutionText.contains(QStringLiteral("Solution %1").arg(i)));
  }

  const QStringList puzzles = GridsOf(path, 1, 3, 4);
  const QStringList solutions = GridsOf(path, 4, 4, norvane::kSolutionsPerPage);
  QCOMPARE(puzzles.size(), 12);
  QCOMPARE(solutions.size(), 12);
  for (int i = 0; i < 12; ++i) {
    const norvane::SolutionCount count = norvane::CountSolutions(puzzles[i], 3, 2, 10'000'000);
    QVERIFY2(count.finished && count.found == 1, qPrintable(puzzles[i]));
    QVERIFY2(SolvesPuzzle(solutions[i], puzzles[i]), qPrintable(solutions[i]));
  }

  // The puzzles of `create` with the same seed, in order, each rated level 3 by a rating with a
  // seed of its own, so that a run repeats.
  const CliRun created = RunCli({"create", "--level", "3", "--count", "12", "--seed", "7"});
  QCOMPARE(created.status, 0);
  QCOMPARE(created.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), puzzles);
  const CliRun rated =
      RunCli({"rate", "--seed", "7"}, puzzles.join(QLatin1Char('\n')).toLatin1() + "\n");
  QCOMPARE(rated.status, 0);
  const QStringList ratings = rated.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(ratings.size(), 12);
  for (const QString& line : ratings)
    QVERIFY2(line.endsWith(QStringLiteral("\"level\": \"3\"}")), qPrintable(line));

  // norvane-cli booklet with the seed draws the same pages.
  const QString cliPath = dir_->filePath(QStringLiteral("cli.pdf"));
  const CliRun booklet = RunCli({"booklet", "--level", "3", "--count", "12", "--per-page", "4",
                                 "--solutions", "--seed", "7", "-o", cliPath});
  QCOMPARE(booklet.status, 0);
  QCOMPARE(PdfPageCount(cliPath), 4);
  for (int page = 1; page <= 4; ++page) {
    const QList<PdfWord> mine = PdfWords(path, page);
    const QList<PdfWord> theirs = PdfWords(cliPath, page);
    QCOMPARE(theirs.size(), mine.size());
    for (qsizetype w = 0; w < mine.size(); ++w) {
      QCOMPARE(theirs[w].text, mine[w].text);
      QCOMPARE(theirs[w].box, mine[w].box);
    }
  }
}

void TestBooklet::bookletGoesToThePrinterThroughThePrintDialog() {
  const QString path = dir_->filePath(QStringLiteral("printed.pdf"));
  bool printDialog = false;
  Ask(1, 5, 2, false, [&](BookletDialog* dialog) {
    AnswerNextDialog<QPrintDialog>([&](QPrintDialog* print) {
      printDialog = true;
      PrintToFile(print, path);
    });
    QTest::mouseClick(dialog->PrintButton(), Qt::LeftButton);
  });
  QVERIFY(printDialog);
  QCOMPARE(PdfPageCount(path), 3);
  const QString text = PdfLayoutText(path);
  QVERIFY(text.contains(QStringLiteral("Puzzle 5 - Level 1")));
  QVERIFY(!text.contains(QStringLiteral("Solution")));
  const QStringList puzzles = GridsOf(path, 1, 3, 2);
  const CliRun created = RunCli({"create", "--level", "1", "--count", "5", "--seed", "7"});
  QCOMPARE(created.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), puzzles);
  QVERIFY(!Window().Prog1()->isVisible());
}

// The print dialog accepts a file in a folder that is gone by the time the pages are painted:
// the user is told that the puzzles were not printed, and why; the busy display ends.
void TestBooklet::failedPrintSaysWhy() {
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("out")));
  const QString folder = dir_->filePath(QStringLiteral("out"));
  bool printDialog = false;
  Ask(2, 3, 1, true, [&](BookletDialog* dialog) {
    AnswerNextDialog<QPrintDialog>([&](QPrintDialog* print) {
      PrintToFile(print, folder + QStringLiteral("/booklet.pdf"));
      printDialog = print->result() == QDialog::Accepted;
      QVERIFY(QDir(folder).removeRecursively());
    });
    QTest::mouseClick(dialog->PrintButton(), Qt::LeftButton);
  });
  QVERIFY(printDialog);
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform.first().text,
           QStringLiteral("The puzzles could not be printed.\n\nThe folder %1 does not exist.")
               .arg(folder));
  QVERIFY(!QFileInfo::exists(folder));
  QVERIFY(!Window().Prog1()->isVisible());
  QVERIFY(!Do().Busy());
}

// With Create New making fresh puzzles, the booklet's are fresh too: made while the window's
// events run, none of them the collection's, each with one solution and its solution after it.
void TestBooklet::freshlyMadeWhenCreateNewMakesThemSo() {
  Window().findChild<QAction*>(QStringLiteral("mnuFreshPuzzles"))->trigger();
  const QString path = dir_->filePath(QStringLiteral("fresh.pdf"));
  norvane::SetFileDialogResponder([&](bool, const QString&) { return path; });
  int ticks = 0;
  QTimer watch;
  connect(&watch, &QTimer::timeout, this, [&] { ticks += Do().Busy() ? 1 : 0; });
  watch.start(5);
  Ask(6, 4, 2, true,
      [](BookletDialog* dialog) { QTest::mouseClick(dialog->PdfButton(), Qt::LeftButton); });
  watch.stop();
  QVERIFY(Boxes().platform.isEmpty());
  QVERIFY2(ticks > 0, "no event ran while the puzzles were made");
  QVERIFY(!Window().Prog1()->isVisible());

  const QStringList puzzles = GridsOf(path, 1, 2, 2);
  const QStringList solutions = GridsOf(path, 3, 3, norvane::kSolutionsPerPage);
  QCOMPARE(puzzles.size(), 4);
  QCOMPARE(solutions.size(), 4);
  const QString text = PdfLayoutText(path, 1) + PdfLayoutText(path, 2);
  ProgramParts collection;  // seeded as the window's parts are
  for (int i = 0; i < 4; ++i) {
    QVERIFY(text.contains(QStringLiteral("Puzzle %1 - Level 6").arg(i + 1)));
    const norvane::SolutionCount count = norvane::CountSolutions(puzzles[i], 3, 2, 10'000'000);
    QVERIFY2(count.finished && count.found == 1, qPrintable(puzzles[i]));
    QVERIFY2(SolvesPuzzle(solutions[i], puzzles[i]), qPrintable(solutions[i]));
    QVERIFY(puzzles[i] != QString::fromStdString(collection.creator.CreatePuzzle(6)));
  }
}

// Two hundred puzzles of the hardest level take long to make: a close of the window meanwhile
// stops the making, writes nothing, and closes the window once the command has ended.
void TestBooklet::aCloseStopsAFreshBookletAndWritesNothing() {
  Window().findChild<QAction*>(QStringLiteral("mnuFreshPuzzles"))->trigger();
  const QString path = dir_->filePath(QStringLiteral("stopped.pdf"));
  norvane::SetFileDialogResponder([&](bool, const QString&) { return path; });
  bool closeAsked = false;
  QTimer::singleShot(300, this, [&] {
    closeAsked = Do().Busy();
    Window().close();
  });
  Ask(7, norvane::BookletOptions::kMaxCount, 4, false,
      [](BookletDialog* dialog) { QTest::mouseClick(dialog->PdfButton(), Qt::LeftButton); });
  QVERIFY(closeAsked);
  QVERIFY(!Window().isVisible());
  QVERIFY(!QFileInfo::exists(path));
  QVERIFY(!Do().Busy());
  QVERIFY(Boxes().platform.isEmpty());
}

// Cancelling makes nothing and draws nothing: the next Create New gives the generator's first
// puzzle.
void TestBooklet::cancelledDialogMakesNoPuzzle() {
  bool fileAsked = false;
  norvane::SetFileDialogResponder([&](bool, const QString&) {
    fileAsked = true;
    return QString();
  });
  Ask(2, 3, 1, true, [](BookletDialog* dialog) { dialog->reject(); });
  QVERIFY(!fileAsked);
  Window().findChild<QAction*>(QStringLiteral("mnuLev1"))->trigger();
  const CliRun created = RunCli({"create", "--level", "2", "--count", "1", "--seed", "7"});
  QCOMPARE(Window().Puzzle().Grid() + "\n", created.out);
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestBooklet::cliRefusesBadOptions_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  const QString needs = QStringLiteral("booklet needs --level L, --count K and -o FILE");
  QTest::newRow("no file") << QStringList{"--level", "1", "--count", "2"} << needs;
  QTest::newRow("no count") << QStringList{"--level", "1", "-o", "x.pdf"} << needs;
  QTest::newRow("count 0") << QStringList{"--level", "1", "--count", "0", "-o", "x.pdf"}
                           << "--count must be a number from 1 to 200, got 0";
  QTest::newRow("count 201") << QStringList{"--level", "1", "--count", "201", "-o", "x.pdf"}
                             << "--count must be a number from 1 to 200, got 201";
  QTest::newRow("level 8") << QStringList{"--level", "8", "--count", "1", "-o", "x.pdf"}
                           << "--level must be a level from 1 to 7, got 8";
  QTest::newRow("3 a page") << QStringList{"--level",    "1", "--count", "1",
                                           "--per-page", "3", "-o",      "x.pdf"}
                            << "--per-page must be 1, 2, 4 or 6, got 3";
  QTest::newRow("unknown option") << QStringList{"--level", "1", "--count", "1", "--big"}
                                  << "unknown option --big";
  QTest::newRow("missing value") << QStringList{"--level", "1", "--count"}
                                 << "option --count needs a value";
}

void TestBooklet::cliRefusesBadOptions() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  const CliRun run = RunCli(QStringList{"booklet"} + args);
  QCOMPARE(run.status, 2);
  QCOMPARE(run.err, QStringLiteral("norvane-cli: ") + message + "\n");
  QVERIFY(!QFileInfo::exists(QStringLiteral("x.pdf")));
}

void TestBooklet::cliSaysWhenItCannotWriteTheFile() {
  const QString path = dir_->filePath(QStringLiteral("gone/booklet.pdf"));
  const CliRun run = RunCli({"booklet", "--level", "2", "--count", "3", "-o", path});
  QCOMPARE(run.status, 3);
  QVERIFY2(run.err.startsWith(QStringLiteral("norvane-cli: cannot write ") + path + ": "),
           qPrintable(run.err));
  QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestBooklet)
#include "tst_booklet.moc"
