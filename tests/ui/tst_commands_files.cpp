// Create New, Open with its rating, and Save through the real window; the file dialogs and the
// message boxes are answered by the test, the files live in a temporary folder.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "files/open_save_dialog.h"
#include "ui/commands_fixture.h"
#include "ui/modal_helpers.h"

using norvane::BoxButtons;
using norvane::BoxIcon;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file fails
// a comparison visibly and is not mistaken for an empty one.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// An existing file is replaced, but a missing folder is not created. True means that every byte
// was accepted; the file is closed when the local object goes away on return.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestCommandsFiles : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void createNewFillsALevel_data();
  void createNewFillsALevel();
  void createButtonChoosesALevel();
  void createButtonDismissedCreatesNothing();

  void saveWritesTheGridAsShown();
  void saveNames_data();
  void saveNames();
  void overwriteAskedAndRefused();
  void overwriteAccepted();
  void saveOverAFolderSaysSoAtOnce_data();
  void saveOverAFolderSaysSoAtOnce();
  void failedSaveNamesTheFile();
  void saveAfterOpenWritesThePuzzleAsShown();

  void openRatesThePuzzle();
  void openEmptyGridFileRatesLevelSeven();
  void openRefusesWrongLengths_data();
  void openRefusesWrongLengths();
  void openReadsTheRowLayout();
  void openReadErrorNamesTheFile();
  void resetRightAfterOpenShowsTheOpenedPuzzle();
  void openDialogThroughTheRealWidget();

 private:
  QString Path(const QString& name) const { return dir_->filePath(name); }
  // The answer stays in force for open and save dialogs alike until the next call or until cleanup
  // removes it.
  void ChooseFile(const QString& path);  // the next file dialogs answer path

  // Made anew for every test and data row, and deleted with its contents in cleanup.
  std::unique_ptr<QTemporaryDir> dir_;
};

void TestCommandsFiles::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  Open();
}

void TestCommandsFiles::cleanup() {
  // The responder is set outside the window and would outlast it, so it is removed here; otherwise
  // the next test's dialogs would get a path in a deleted folder.
  norvane::SetFileDialogResponder({});
  Close();
  dir_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

void TestCommandsFiles::ChooseFile(const QString& path) {
  // The path is captured by value because the responder is called long after this function has
  // returned.
  norvane::SetFileDialogResponder([path](bool, const QString&) { return path; });
}

void TestCommandsFiles::createNewFillsALevel_data() {
  QTest::addColumn<int>("index");
  // The index counts from 0 and the level from 1, so index 0 is the row "level 1" and index 6 is
  // "level 7".
  for (int i = 0; i < 7; ++i) QTest::addRow("level %d", i + 1) << i;
}

void TestCommandsFiles::createNewFillsALevel() {
  QFETCH(int, index);
  // Starting from a full grid shows that creating a puzzle replaces what was there, since the
  // result must contain empty cells.
  Enter(kSolution);
  // The menu action is found by its object name, mnuLev0 for level 1 up to mnuLev6 for level 7.
  Window().findChild<QAction*>(QStringLiteral("mnuLev%1").arg(index))->trigger();
  const QString shown = Shown();
  QCOMPARE(Level(), QStringLiteral("Level : %1").arg(index + 1));
  QCOMPARE(Window().Puzzle().Givens(), shown);
  // Fewer than 81 - 16 = 65 empty cells means at least 17 givens, the smallest number with which a
  // Sudoku can have a single solution.
  QVERIFY(shown.count(QLatin1Char('0')) > 0 && shown.count(QLatin1Char('0')) < 81 - 16);
  for (int k = 1; k <= 81; ++k) {
    if (!Cell(k)->text().isEmpty()) QCOMPARE(Cell(k)->TextColour(), 0u);
  }
  QCOMPARE(QApplication::focusWidget(), Cell(1));
  QVERIFY(Boxes().balloons.isEmpty() && Boxes().platform.isEmpty());

  // A second puzzle of the same level looks different, and every created puzzle solves.
  Do().Solve_now();
  QVERIFY2(Boxes().balloons.isEmpty(), "the created puzzle did not solve");
  QVERIFY(!Shown().contains(QLatin1Char('0')));
  Do().CreateNew(index);
  // The string taken before the solve still holds the first puzzle, so this compares puzzle with
  // puzzle and not with the solved grid.
  QVERIFY(Shown() != shown);
}

void TestCommandsFiles::createButtonChoosesALevel() {
  // The answer has to be arranged before the click, because the menu opens and waits inside it.
  norvane::test::AnswerNextPopup(
      [](QMenu* menu) { norvane::test::ClickMenuItem(menu, QStringLiteral("4")); });
  Click(norvane::ToolButton::CreateNew);
  QCOMPARE(Level(), QStringLiteral("Level : 4"));
  QVERIFY(Shown() != QString(81, QLatin1Char('0')));
  // The button must not stay pressed once the menu has gone, whether a level was chosen or, as in
  // the next test, none.
  QVERIFY(!Window().TB1()->IsChecked(3));
}

void TestCommandsFiles::createButtonDismissedCreatesNothing() {
  Enter(kPuzzle);
  norvane::test::AnswerNextPopup([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
  Click(norvane::ToolButton::CreateNew);
  QCOMPARE(Shown(), kPuzzle);
  QCOMPARE(Level(), QStringLiteral("Level : "));
  QVERIFY(!Window().TB1()->IsChecked(3));
}

void TestCommandsFiles::saveWritesTheGridAsShown() {
  Enter(kPuzzle);
  Do().Solve_now();
  ChooseFile(Path("solved.sud"));
  Click(norvane::ToolButton::Save);
  // The file is a single line of 81 digits ended by CR LF, and solved cells are written just like
  // givens.
  QCOMPARE(Read(Path("solved.sud")), kSolution.toLatin1() + "\r\n");
  QVERIFY(Boxes().platform.isEmpty());

  Do().Clear_Grid(true);
  ChooseFile(Path("empty"));
  Do().Save();
  // Empty cells are written as zeros, so a cleared grid still gives a line of full length.
  QCOMPARE(Read(Path("empty.sud")), QByteArray(81, '0') + "\r\n");
}

void TestCommandsFiles::saveNames_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  QTest::newRow("no extension") << "puzzle"
                                << "puzzle.sud";
  QTest::newRow("upper case") << "puzzle.SUD"
                              << "puzzle.SUD";
  // Only .sud counts as the extension, in either case. Anything else is kept as part of the name
  // and .sud is added after it.
  QTest::newRow("other extension") << "puzzle.txt"
                                   << "puzzle.txt.sud";
}

void TestCommandsFiles::saveNames() {
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  Enter(kPuzzle);
  ChooseFile(Path(typed));
  Do().Save();
  // Listing the whole folder also proves that no second file was left under the name as typed.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{saved});
  QCOMPARE(Read(Path(saved)), kPuzzle.toLatin1() + "\r\n");
}

void TestCommandsFiles::overwriteAskedAndRefused() {
  QVERIFY(Write(Path("old.sud"), "keep me\r\n"));
  Enter(kPuzzle);
  ChooseFile(Path("old.sud"));
  // The answer is queued before Save, which asks its question and acts on the reply within the one
  // call.
  Boxes().platform_answers = {norvane::kAnswerNo};
  Do().Save();
  QCOMPARE(Boxes().platform.size(), 1);
  const norvane::PlatformMessage& box = Boxes().platform[0];
  QCOMPARE(box.text, QStringLiteral("File already exists\r\rDo you wish to overwrite this file."));
  QCOMPARE(box.caption, QStringLiteral("File Exists"));
  QCOMPARE(box.icon, BoxIcon::Stop);
  QCOMPARE(box.buttons, BoxButtons::YesNo);
  QCOMPARE(Read(Path("old.sud")), QByteArray("keep me\r\n"));
}

void TestCommandsFiles::overwriteAccepted() {
  QVERIFY(Write(Path("old.sud"), "replace me\r\n"));
  Enter(kPuzzle);
  ChooseFile(Path("old.sud"));
  Boxes().platform_answers = {norvane::kAnswerYes};
  Do().Save();
  QCOMPARE(Read(Path("old.sud")), kPuzzle.toLatin1() + "\r\n");
}

void TestCommandsFiles::saveOverAFolderSaysSoAtOnce_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("name with the extension") << "taken.sud";
  // The extension is added before the folder is looked for, so "taken" also runs into taken.sud.
  QTest::newRow("name without it") << "taken";
}

// A folder stands where the file should go: no question about overwriting it, the message names
// it as a folder, and the folder is untouched.
void TestCommandsFiles::saveOverAFolderSaysSoAtOnce() {
  QFETCH(QString, typed);
  // The folder is given a subfolder so that the last check can tell whether its contents survived.
  QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("taken.sud/inside")));
  Enter(kPuzzle);
  ChooseFile(Path(typed));
  Do().Save();
  QCOMPARE(Boxes().platform.size(), 1);
  QVERIFY(Boxes().platform[0].text.contains(Path("taken.sud")));
  QVERIFY(Boxes().platform[0].text.contains(QStringLiteral("folder")));
  QCOMPARE(Boxes().platform[0].icon, BoxIcon::Exclamation);
  QVERIFY(QFileInfo(Path("taken.sud/inside")).isDir());
}

// The folder went away after it was chosen: the failed write names the file.
void TestCommandsFiles::failedSaveNamesTheFile() {
  Enter(kPuzzle);
  // The folder "gone" is never made, so the write fails; the last check shows that Save does not
  // create it either.
  ChooseFile(Path("gone/p.sud"));
  Do().Save();
  QCOMPARE(Boxes().platform.size(), 1);
  QVERIFY(Boxes().platform[0].text.contains(Path("gone/p.sud")));
  QVERIFY(!QFileInfo::exists(Path("gone")));
}

void TestCommandsFiles::saveAfterOpenWritesThePuzzleAsShown() {
  QVERIFY(Write(Path("in.sud"), kPuzzle.toLatin1() + "\r\n"));
  Do().LoadPuzzleFile(Path("in.sud"));
  ChooseFile(Path("out.sud"));
  Do().Save();
  QCOMPARE(Read(Path("out.sud")), kPuzzle.toLatin1() + "\r\n");
}

void TestCommandsFiles::openRatesThePuzzle() {
  // Only the first line counts as the puzzle; the text after it must neither be shown nor make the
  // file invalid.
  QVERIFY(Write(Path("p.sud"), kPuzzle.toLatin1() + "\r\nignored second line\r\n"));
  ChooseFile(Path("p.sud"));
  Click(norvane::ToolButton::Open);
  QCOMPARE(Shown(), kPuzzle);
  for (int k = 1; k <= 81; ++k) {
    if (!Cell(k)->text().isEmpty()) QCOMPARE(Cell(k)->TextColour(), 0u);
  }
  // An easy puzzle: every sample solves with singles, far below level 3.
  QVERIFY(Level() == QStringLiteral("Level : 1") || Level() == QStringLiteral("Level : 2"));
  // Rating the puzzle runs the engine, and guessing has to be allowed again afterwards.
  QVERIFY(TheEngine().GuessingAllowed());
}

void TestCommandsFiles::openEmptyGridFileRatesLevelSeven() {
  Enter(QString(81, QLatin1Char('0')));
  ChooseFile(Path("empty.sud"));
  Do().Save();
  // The grid is filled again before opening, so the zeros checked below can only have come from
  // the file.
  Enter(kPuzzle);
  ChooseFile(Path("empty.sud"));
  Do().Open();
  QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
  QCOMPARE(Level(), QStringLiteral("Level : 7"));
}

void TestCommandsFiles::openRefusesWrongLengths_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  // Line ends are not counted: 81 digits with CR LF are accepted in other tests, so 80 and 82 are
  // the nearest lengths on either side.
  QTest::newRow("80") << "short.sud" << kPuzzle.left(80).toLatin1() + "\r\n";
  QTest::newRow("82") << "long.sud" << kPuzzle.toLatin1() + "1\r\n";
  // Upper case is no ".sud" path: the row layout is expected, and 81 characters are too many.
  QTest::newRow("upper case .SUD") << "puzzle.SUD" << kPuzzle.toLatin1() + "\r\n";
}

void TestCommandsFiles::openRefusesWrongLengths() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QVERIFY(Write(Path(name), bytes));
  Enter(kPuzzle);
  // A grid and a level are put in place first, so that a failed open which cleared or changed
  // either would be noticed.
  Window().Puzzle().SetLevel(QStringLiteral("Level : 2"));
  Do().LoadPuzzleFile(Path(name));
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform[0].text, QStringLiteral("Illigal puzzle file"));
  QCOMPARE(Boxes().platform[0].caption, Window().windowTitle());
  QCOMPARE(Boxes().platform[0].icon, BoxIcon::None);
  // A failed Open changes nothing.
  QCOMPARE(Shown(), kPuzzle);
  QCOMPARE(Level(), QStringLiteral("Level : 2"));
}

void TestCommandsFiles::openReadsTheRowLayout() {
  QByteArray rows;
  for (int r = 0; r < 9; ++r) {
    QStringList values;
    for (int c = 0; c < 9; ++c) values << kPuzzle.mid(r * 9 + c, 1);
    // Each row is nine digits with spaces between them. Even r ends in LF and odd r in CR LF, so
    // one file tests both line ends. For r = 1 and c = 0 the digit comes from index 9, which is
    // cell 10.
    rows += values.join(QLatin1Char(' ')).toLatin1() + (r % 2 ? "\r\n" : "\n");
  }
  QVERIFY(Write(Path("puzzle.txt"), rows));
  Do().LoadPuzzleFile(Path("puzzle.txt"));
  QVERIFY(Boxes().platform.isEmpty());
  QCOMPARE(Shown(), kPuzzle);
  QVERIFY(Level() != QStringLiteral("Level : "));
}

void TestCommandsFiles::openReadErrorNamesTheFile() {
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.sud")));
  QVERIFY(Write(Path("empty.sud"), ""));
  // Three ways to have nothing to read: a folder with a file's name, a file of no bytes, and no
  // file at all. Each must give one message with the full path.
  for (const QString& name :
       {QStringLiteral("folder.sud"), QStringLiteral("empty.sud"), QStringLiteral("missing.sud")}) {
    // The record grows from one round to the next, so it is emptied to make the count of 1 hold
    // for each name.
    Boxes().platform.clear();
    Do().LoadPuzzleFile(Path(name));
    QCOMPARE(Boxes().platform.size(), 1);
    QVERIFY2(Boxes().platform[0].text.contains(Path(name)), qPrintable(Boxes().platform[0].text));
    QCOMPARE(Level(), QStringLiteral("Level : "));
  }
}

// The rating solves shuffled copies of the puzzle; Reset still shows the puzzle as opened.
void TestCommandsFiles::resetRightAfterOpenShowsTheOpenedPuzzle() {
  QVERIFY(Write(Path("p.sud"), kPuzzle.toLatin1() + "\r\n"));
  Do().LoadPuzzleFile(Path("p.sud"));
  // Covering the grid with the full solution makes sure that the puzzle seen afterwards comes from
  // Reset and not from the earlier load.
  Enter(kSolution);
  Do().Reset_Grid();
  QCOMPARE(Shown(), kPuzzle);
  for (int k = 1; k <= 81; ++k) {
    const bool given = kPuzzle[k - 1] != QLatin1Char('0');
    QCOMPARE(Cell(k)->TextColour(), given ? 0u : norvane::test::kFontCol);
  }
}

void TestCommandsFiles::openDialogThroughTheRealWidget() {
  QVERIFY(Write(Path("p.sud"), kPuzzle.toLatin1() + "\r\n"));
  Do().SetAppFolder(dir_->path());
  QString title;
  // No responder is set here, so a real QFileDialog opens. The helper is installed before the
  // click, which does not return until the dialog has been answered.
  norvane::test::AnswerNextDialog<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    dialog->selectFile(Path("p.sud"));
    // accept is called by name because QFileDialog makes it protected, and it is queued so that it
    // runs from the dialog's event loop after this lambda has returned.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  Click(norvane::ToolButton::Open);
  QCOMPARE(title, QStringLiteral(" Select a SuDoku file to open:"));
  QCOMPARE(Shown(), kPuzzle);
}

// The test class is declared in a .cpp file, so its moc output has to be included at the end for
// the slots to be found and linked.
QTEST_MAIN(TestCommandsFiles)
#include "tst_commands_files.moc"
