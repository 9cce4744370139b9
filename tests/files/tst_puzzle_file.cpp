// Puzzle files: both reading layouts, writing through a temporary file, files that must be
// refused unopened, and the open/save dialog driven as a real QFileDialog.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "../common/file_size_limit.h"
#include "files/open_save_dialog.h"
#include "files/puzzle_file.h"

using norvane::PuzzleRead;
using Status = norvane::PuzzleRead::Status;

// Makes Status usable as a test column for QFETCH. The macro has to stand outside every namespace
// and before the first use of the type in addColumn().
Q_DECLARE_METATYPE(Status)

using norvane::test::FileSizeLimit;

namespace {

// A puzzle with givens in every row, and the empty grid.
const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
const QString kEmptyGrid(81, QLatin1Char('0'));
const QByteArray kByteOrderMark("\xEF\xBB\xBF");  // as some editors start a UTF-8 file

// The grid in the row layout: nine lines, values joined by separator.
QByteArray RowsText(const QString& grid, const char* separator = " ", const char* end = "\n") {
  QByteArray text;
  for (int row = 0; row < 9; ++row) {
    QByteArrayList values;
    // A row has 9 digits and 8 separators, 17 characters with the default separator and 18 with
    // its "\n". The cuts at 16, 17 and 18 in parse_data() rely on these numbers.
    for (QChar c : grid.mid(row * 9, 9)) values << QByteArray(1, c.toLatin1());
    text += values.join(separator) + end;
  }
  return text;
}

// The marker keeps an unreadable file apart from an empty one when contents are compared.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The size comparison turns a short write into a failure, so a test does not go on with a
// truncated input file.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a test saw of the file dialog while it was open.
struct DialogSeen {
  // The title stays empty when no dialog was ever recorded, and dialog() compares it first, so
  // such a run fails instead of passing on default values.
  QString title;
  QStringList filters;
  QString folder;
  QWidget* parent = nullptr;
  bool modal = false;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  QFileDialog::Options options;
  QString defaultSuffix;
  QString boxText;  // a message box the dialog showed on accept, if any
  bool openAfterAccept = false;
};

// Records how dialog is set up.
void Observe(const QFileDialog& dialog, DialogSeen& seen) {
  // The values are copied while the dialog is open, because the test checks them only after
  // OpenSaveDialog() has returned. The parent is kept as a pointer and is only compared.
  seen.title = dialog.windowTitle();
  seen.filters = dialog.nameFilters();
  seen.folder = dialog.directory().absolutePath();
  seen.parent = dialog.parentWidget();
  seen.modal = dialog.isModal();
  seen.acceptMode = dialog.acceptMode();
  seen.fileMode = dialog.fileMode();
  seen.options = dialog.options();
  seen.defaultSuffix = dialog.defaultSuffix();
}

// Clicks the dialog's Open or Save button, as the user would.
void ClickAcceptButton(QFileDialog& dialog) {
  // The button box is found among the child widgets, which works because the dialog is Qt's own
  // and not the desktop's; dialog() checks the option for that.
  auto* box = dialog.findChild<QDialogButtonBox*>();
  if (!box) return;
  for (QAbstractButton* button : box->buttons()) {
    // Searching by role finds the button whether it is labelled Open or Save. click() does nothing
    // on a disabled button, and the row that opens a missing file depends on this.
    if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->click();
  }
}

// Arms a timer that, once the file dialog runs modally, records it into seen, then cancels it
// (typed empty) or types typed and clicks its accept button. A message box shown on accept is
// recorded and closed; a dialog still open after that is cancelled, so exec() always returns.
void AnswerDialog(DialogSeen& seen, const QString& typed) {
  // A zero timer fires only once an event loop runs, here the one of the modal dialog. So this
  // function must be called before the dialog is opened, and seen must live until the dialog has
  // returned.
  QTimer::singleShot(0, [&seen, typed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    Observe(*dialog, seen);
    if (typed.isEmpty()) return dialog->reject();
    // This second timer has to be armed before the click: a message box shown on accept runs its
    // own event loop inside click(), and nothing after the click would run until the box is
    // closed. With dialog as its context, the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [&seen] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen.boxText = box->text();
        // Closing the box ends its event loop, so that ClickAcceptButton() below can return.
        box->close();
      }
    });
    dialog->selectFile(typed);
    ClickAcceptButton(*dialog);
    // An accepted dialog is hidden by now. One still visible refused the name or had its button
    // disabled, and must be rejected or the test would wait for ever.
    seen.openAfterAccept = dialog->isVisible();
    if (seen.openAfterAccept) dialog->reject();
  });
}

}  // namespace

// The tests share dir_, filled once by initTestCase(). cleanup() runs after each row as well as
// after each plain test, also when it failed.
class TestPuzzleFile : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void parse_data();
  void parse();
  void lineCutByReadLimit();
  void sudPath_data();
  void sudPath();
  void savePath_data();
  void savePath();
  void writeThenRead_data();
  void writeThenRead();
  void failedWriteKeepsOldFile();
  void writeRefused_data();
  void writeRefused();
  void readRefused_data();
  void readRefused();
  void hugeFileReadsHeadOnly();
  void dialog_data();
  void dialog();
  void responderReplacesDialog();

 private:
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

void TestPuzzleFile::initTestCase() {
  QVERIFY(dir_.isValid());
  // The inner folder lets writeRefused() see that a failed write neither replaced nor emptied the
  // folder.
  QVERIFY(QDir(dir_.path()).mkpath("folder.sud/inside"));
  // With no writer at the other end, a blocking open for reading would not return, so
  // readRefused() only finishes if the file type is looked at first.
  QCOMPARE(::mkfifo(QFile::encodeName(PathOf("pipe.sud")).constData(), 0600), 0);
  QVERIFY(QFile::link(PathOf("pipe.sud"), PathOf("link-to-pipe.sud")));
  // The existing file that the dialog rows open, or choose as a save target. Choosing only yields
  // a path, so no row changes it.
  QVERIFY(WriteAll(PathOf("a.sud"), kPuzzle.toLatin1() + "\r\n"));
}

void TestPuzzleFile::cleanup() {
  // The responder set in responderReplacesDialog() refers to local variables of that test. It is
  // removed here so that it cannot be called after they are gone, even when the test stops at a
  // failed check.
  norvane::SetFileDialogResponder({});
  // Catches a dialog or message box that outlived its test; it would otherwise be the active modal
  // widget for the next one.
  QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The rows tell two refusals apart: Illegal is a line of the wrong length, Error is text that ends
// before the lines needed are there. Cells are expected only with Ok.
void TestPuzzleFile::parse_data() {
  QTest::addColumn<bool>("sud");
  QTest::addColumn<QByteArray>("head");
  QTest::addColumn<Status>("status");
  QTest::addColumn<QString>("cells");
  const QByteArray line = kPuzzle.toLatin1();
  QString mixed = kPuzzle;
  // Changes the first, middle and last cell, which must come back as they are: the sud layout
  // checks the length of the line, not its characters.
  mixed[0] = 'x';
  mixed[40] = ' ';
  mixed[80] = '.';

  QTest::newRow("sud: 81, CR LF") << true << line + "\r\n" << Status::Ok << kPuzzle;
  QTest::newRow("sud: 81, LF") << true << line + "\n" << Status::Ok << kPuzzle;
  QTest::newRow("sud: 81, final CR") << true << line + "\r" << Status::Ok << kPuzzle;
  QTest::newRow("sud: 81, no line end") << true << line << Status::Ok << kPuzzle;
  QTest::newRow("sud: 81, further lines ignored")
      << true << line + "\r\n12345\r\n" + line + line << Status::Ok << kPuzzle;
  QTest::newRow("sud: letters and blanks kept") << true << mixed.toLatin1() + "\r\n"
                                                << Status::Ok << mixed;
  // One Latin-1 byte and the 80 that remain make 81, so the byte must count as one character and
  // come back as U+00E9.
  QTest::newRow("sud: Latin-1 byte is one character") << true << "\xe9" + line.mid(1) + "\r\n"
                                                      << Status::Ok << QChar(0xe9) + kPuzzle.mid(1);
  QTest::newRow("sud: 80") << true << line.left(80) + "\r\n" << Status::Illegal << QString();
  QTest::newRow("sud: 82") << true << line + "0\r\n" << Status::Illegal << QString();
  // The same letter in UTF-8 takes two bytes, so 2 + 80 gives 82 characters and the line is
  // refused.
  QTest::newRow("sud: 80 and a two-byte UTF-8 character")
      << true << "\xc3\xa9" + line.mid(1) + "\r\n"
      << Status::Illegal << QString();
  // Only LF ends a line, so the first line here has 81 + 1 + 81 = 163 characters once its final CR
  // LF is taken off.
  QTest::newRow("sud: lone CR does not end the line") << true << line + "\r" + line + "\r\n"
                                                      << Status::Illegal << QString();
  // Just one CR is taken as part of the line end; the other counts as character 82.
  QTest::newRow("sud: two CRs before LF") << true << line + "\r\r\n"
                                          << Status::Illegal << QString();
  // An empty first line is a line of length 0 and so Illegal, while the empty file below has no
  // line at all and gives Error.
  QTest::newRow("sud: empty first line")
      << true << QByteArray("\r\n") + line << Status::Illegal << QString();
  QTest::newRow("sud: empty file") << true << QByteArray() << Status::Error << QString();
  QTest::newRow("sud: UTF-8 byte-order mark dropped") << true << kByteOrderMark + line + "\r\n"
                                                      << Status::Ok << kPuzzle;
  QTest::newRow("sud: byte-order mark and 80") << true << kByteOrderMark + line.left(80) + "\r\n"
                                               << Status::Illegal << QString();
  // The mark is dropped only at the very start. Here its three bytes count as cells: 78 + 3 = 81.
  QTest::newRow("sud: byte-order mark further on is three characters")
      << true << line.left(78) + kByteOrderMark + "\r\n"
      << Status::Ok << kPuzzle.left(78) + QString::fromLatin1(kByteOrderMark);
  // Nothing is left once the mark is dropped, so the result is that of an empty file.
  QTest::newRow("sud: byte-order mark only")
      << true << kByteOrderMark << Status::Error << QString();

  const QByteArray rows = RowsText(kPuzzle);
  // The text ends in "\n", so split() gives ten parts, the tenth empty; the rows below use the
  // first eight at most.
  const QByteArrayList lines = rows.split('\n');
  QTest::newRow("rows: nine") << false << rows << Status::Ok << kPuzzle;
  QTest::newRow("rows: CR LF") << false << RowsText(kPuzzle, " ", "\r\n") << Status::Ok << kPuzzle;
  QTest::newRow("rows: last without line end") << false << rows.chopped(1) << Status::Ok << kPuzzle;
  QTest::newRow("rows: further lines ignored")
      << false << rows + "junk\n" + rows << Status::Ok << kPuzzle;
  // Only the length of 17 and the characters at every second place matter, so commas read the same
  // as blanks.
  QTest::newRow("rows: other separators not looked at")
      << false << RowsText(kPuzzle, ",") << Status::Ok << kPuzzle;
  // Leaves out the last digit of row 1: 16 characters, a new line end, then the text from row 2
  // on, which starts at index 18.
  QTest::newRow("rows: row of 16")
      << false << rows.left(16) + "\n" + rows.mid(18) << Status::Illegal << QString();
  // Puts a blank in front of the first line end, at index 17, which makes row 1 one character too
  // long.
  QTest::newRow("rows: row of 18")
      << false << rows.left(17) + " " + rows.mid(17) << Status::Illegal << QString();
  // Two faults at once: row 3 is short and rows 5 to 9 are absent. The short row is met first, so
  // the result is Illegal and not Error.
  QTest::newRow("rows: short row before the file ends")
      << false << lines[0] + "\n" + lines[1] + "\n" + lines[2].left(16) + "\n" + lines[3] + "\n"
      << Status::Illegal << QString();
  QTest::newRow("rows: 81 characters on one line") << false << line + "\r\n"
                                                   << Status::Illegal << QString();
  // All eight rows are well formed and only the ninth is absent, so this is Error and not Illegal.
  QTest::newRow("rows: eight") << false << lines.mid(0, 8).join('\n') + "\n"
                               << Status::Error << QString();
  QTest::newRow("rows: empty file") << false << QByteArray() << Status::Error << QString();
  QTest::newRow("rows: UTF-8 byte-order mark dropped")
      << false << kByteOrderMark + RowsText(kPuzzle, " ", "\r\n") << Status::Ok << kPuzzle;
  QTest::newRow("rows: byte-order mark only")
      << false << kByteOrderMark << Status::Error << QString();
}

void TestPuzzleFile::parse() {
  QFETCH(bool, sud);
  QFETCH(QByteArray, head);
  QFETCH(Status, status);
  QFETCH(QString, cells);
  const PuzzleRead read = norvane::ParsePuzzleText(head, sud);
  QCOMPARE(read.status, status);
  QCOMPARE(read.cells, cells);
  // An error text is present exactly when the status is Error; Illegal comes without one.
  QCOMPARE(read.error.isEmpty(), status != Status::Error);
}

void TestPuzzleFile::lineCutByReadLimit() {
  // 64 x 64 cells: a line as long as the whole head, its end beyond the limit.
  const QByteArray cut(norvane::kPuzzleReadLimit, '1');
  // The third argument is the number of cells expected in the line in place of 81. The line has
  // the right length, but its end is not seen within the limit, so it might go on and must not be
  // accepted.
  QCOMPARE(norvane::ParsePuzzleText(cut + "\n", true, 4096).status, Status::Illegal);
  // The same digits cut to 1024 cells, a 32 x 32 grid, have their line end within the limit. This
  // shows that the refusal above comes from the limit and not from a count other than 81.
  QCOMPARE(norvane::ParsePuzzleText(cut.left(1024) + "\n", true, 1024).status, Status::Ok);
}

// The test is for ".sud" in lower case anywhere in the path: a folder name or the start of
// ".sudoku" is enough, ".SUD" is not.
void TestPuzzleFile::sudPath_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("sud");
  QTest::newRow("puzzle.sud") << "puzzle.sud" << true;
  QTest::newRow("puzzle.SUD") << "puzzle.SUD" << false;
  QTest::newRow("in a folder named .sud") << "/a.sud/b.txt" << true;
  QTest::newRow("longer extension") << "/home/x/puzzle.sudoku" << true;
  QTest::newRow("no dot") << "/home/x/sud" << false;
}

void TestPuzzleFile::sudPath() {
  QFETCH(QString, path);
  QFETCH(bool, sud);
  QCOMPARE(norvane::IsSudPath(path), sud);
}

// Unlike IsSudPath(), the ending is compared without regard to case and only at the end of the
// path. ".SUD" is therefore kept, while "/a.sud/b" still gets ".sud" added.
void TestPuzzleFile::savePath_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("saved");
  // Uses the typed path as the name of the row too, so a failure shows its input.
  const auto row = [](const char* typed, const char* saved) {
    QTest::newRow(typed) << QString(typed) << QString(saved);
  };
  row("/x/puzzle", "/x/puzzle.sud");
  row("/x/puzzle.SUD", "/x/puzzle.SUD");
  row("x.Sud", "x.Sud");
  row("/x/puzzle.txt", "/x/puzzle.txt.sud");
  row("/x/puzzle.sud.bak", "/x/puzzle.sud.bak.sud");
  row("/x/mysud", "/x/mysud.sud");
  row("/a.sud/b", "/a.sud/b.sud");
}

void TestPuzzleFile::savePath() {
  QFETCH(QString, typed);
  QFETCH(QString, saved);
  QCOMPARE(norvane::SavePathFor(typed), saved);
}

void TestPuzzleFile::writeThenRead_data() {
  QTest::addColumn<QString>("cells");
  QTest::addColumn<QByteArray>("oldBytes");
  QTest::newRow("empty grid") << kEmptyGrid << QByteArray();
  QTest::newRow("puzzle") << kPuzzle << QByteArray();
  // The old file has 500 bytes and the new one 83, so a write that did not shorten the file would
  // leave a tail.
  QTest::newRow("replaces a longer file") << kPuzzle << QByteArray(500, 'x');
}

void TestPuzzleFile::writeThenRead() {
  QFETCH(QString, cells);
  QFETCH(QByteArray, oldBytes);
  const QString path = PathOf("written.sud");
  // The rows share one path. Removing the file of the row before lets a row without old bytes
  // start with no file.
  QFile::remove(path);
  if (!oldBytes.isEmpty()) QVERIFY(WriteAll(path, oldBytes));

  const norvane::SaveOutcome saved = norvane::WritePuzzleFile(path, cells);
  QVERIFY2(saved.ok, qPrintable(saved.error));
  // The bytes are compared before reading back, which fixes the layout: 81 characters and CR LF,
  // 83 bytes in all.
  QCOMPARE(ReadAll(path), cells.toLatin1() + "\r\n");
  const PuzzleRead read = norvane::ReadPuzzleFile(path);
  QCOMPARE(read.status, Status::Ok);
  QCOMPARE(read.cells, cells);
}

void TestPuzzleFile::failedWriteKeepsOldFile() {
  QTemporaryDir folder;
  const QString path = folder.filePath("old.sud");
  const QByteArray old = kEmptyGrid.toLatin1() + "\r\n";
  QVERIFY(WriteAll(path, old));

  norvane::SaveOutcome saved;
  {
    const FileSizeLimit limit(10);  // the new file breaks off after 10 of its 83 bytes
    saved = norvane::WritePuzzleFile(path, kPuzzle);
  }
  QVERIFY(!saved.ok);
  QVERIFY(!saved.error.isEmpty());
  QCOMPARE(ReadAll(path), old);
  // The folder may hold nothing but the old file, hidden names included, so a broken-off temporary
  // file must have been removed.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.sud"});
}

void TestPuzzleFile::writeRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("folder missing") << "missing/new.sud";
  QTest::newRow("path is a folder") << "folder.sud";
}

void TestPuzzleFile::writeRefused() {
  QFETCH(QString, name);
  const norvane::SaveOutcome saved = norvane::WritePuzzleFile(PathOf(name), kPuzzle);
  QVERIFY(!saved.ok);
  QVERIFY(!saved.error.isEmpty());
  // Checked for both rows: writing must not create a missing folder on the way to its failure.
  QVERIFY(!QFileInfo(PathOf("missing")).exists());
  QVERIFY(QFileInfo(PathOf("folder.sud/inside")).isDir());
}

void TestPuzzleFile::readRefused_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("reason");  // empty: any
  QTest::newRow("folder") << PathOf("folder.sud") << QString();
  QTest::newRow("FIFO") << PathOf("pipe.sud") << QString();  // open() would block
  QTest::newRow("link to a FIFO") << PathOf("link-to-pipe.sud") << QString();
  QTest::newRow("device") << "/dev/zero" << QString();
  // Opening the missing file here gives QFile's own message, which ReadPuzzleFile() must pass on
  // unchanged.
  QFile missing(PathOf("nothing-here.sud"));
  QVERIFY(!missing.open(QIODevice::ReadOnly));
  QTest::newRow("missing file, QFile's reason") << missing.fileName() << missing.errorString();
}

void TestPuzzleFile::readRefused() {
  QFETCH(QString, path);
  QFETCH(QString, reason);
  const PuzzleRead read = norvane::ReadPuzzleFile(path);
  QCOMPARE(read.status, Status::Error);
  QVERIFY(!read.error.isEmpty());
  if (!reason.isEmpty()) QCOMPARE(read.error, reason);
}

// Both files have 10 MiB of digits. In the first no line end comes within the part that is read,
// which gives Illegal; in the second the puzzle line is complete before the filler begins and
// reads normally.
void TestPuzzleFile::hugeFileReadsHeadOnly() {
  const int size = 10 * 1024 * 1024;
  const QString unended = PathOf("huge-line.sud");
  QVERIFY(WriteAll(unended, QByteArray(size, '1')));
  QCOMPARE(norvane::ReadPuzzleFile(unended).status, Status::Illegal);

  const QString puzzleFirst = PathOf("huge-tail.sud");
  QVERIFY(WriteAll(puzzleFirst, kPuzzle.toLatin1() + "\r\n" + QByteArray(size, '2')));
  const PuzzleRead read = norvane::ReadPuzzleFile(puzzleFirst);
  QCOMPARE(read.status, Status::Ok);
  QCOMPARE(read.cells, kPuzzle);
}

void TestPuzzleFile::dialog_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("typed");  // empty: cancel
  QTest::addColumn<bool>("chosen");
  QTest::addColumn<QString>("boxText");  // what a message box on accept must contain

  QTest::newRow("open a file") << false << "a.sud" << true << QString();
  QTest::newRow("open cancelled") << false << QString() << false << QString();
  // An open dialog that wants an existing file keeps its button disabled for an unknown name. The
  // click has no effect, no message box appears, and the dialog stays open until AnswerDialog()
  // cancels it.
  QTest::newRow("open a missing file, button disabled")
      << false << "none.sud" << false << QString();
  // The dialog returns the name as typed, without ".sud"; adding the ending is tested apart from
  // it, in savePath().
  QTest::newRow("save, name without extension") << true << "puzzle" << true << QString();
  QTest::newRow("save over a file, no question") << true << "a.sud" << true << QString();
  QTest::newRow("save in a missing folder")
      << true << "missing/new.sud" << false << "Folder not found";
  QTest::newRow("save cancelled") << true << QString() << false << QString();
}

void TestPuzzleFile::dialog() {
  QFETCH(bool, save);
  QFETCH(QString, typed);
  QFETCH(bool, chosen);
  QFETCH(QString, boxText);
  const QString title =
      save ? " Enter the name of the file to save:" : " Select a SuDoku file to open:";
  const QString filter = "SuDoku file (*.sud)";
  QWidget owner;
  DialogSeen seen;
  // Must come before OpenSaveDialog(), which does not return until the dialog is closed; the armed
  // timer is what closes it.
  AnswerDialog(seen, typed);
  const std::optional<QString> result =
      norvane::OpenSaveDialog(save ? norvane::kSaveDialogFlags : norvane::kOpenDialogFlags, &owner,
                              dir_.path(), title, filter, save);

  QCOMPARE(seen.title, title);
  QCOMPARE(seen.filters, QStringList{filter});
  QCOMPARE(seen.folder, QDir(dir_.path()).absolutePath());
  QCOMPARE(seen.parent, &owner);
  QVERIFY(seen.modal);
  QVERIFY(seen.options.testFlag(QFileDialog::DontUseNativeDialog));
  QCOMPARE(seen.acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  QCOMPARE(seen.fileMode, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) QVERIFY(seen.options.testFlag(QFileDialog::DontConfirmOverwrite));
  // With a default suffix QFileDialog would change the typed name itself, and the result would no
  // longer be the plain path checked below.
  QCOMPARE(seen.defaultSuffix, QString());
  QVERIFY2(seen.boxText.contains(boxText), qPrintable(seen.boxText));
  // contains() is true for an empty boxText whatever was shown, so this line is what catches a
  // message box in a row that expects none.
  QCOMPARE(seen.boxText.isEmpty(), boxText.isEmpty());
  // A dialog is still open after the click only if a name was typed and not accepted: the missing
  // file and the missing folder. A cancelled row never gets as far as the click.
  QCOMPARE(seen.openAfterAccept, !chosen && !typed.isEmpty());

  QCOMPARE(result.has_value(), chosen);
  if (chosen) QCOMPARE(*result, QDir(dir_.path()).filePath(typed));
}

void TestPuzzleFile::responderReplacesDialog() {
  QList<QPair<bool, QString>> asked;
  QString answer = PathOf("chosen.sud");
  // Captures by reference, so clearing answer further down changes the next reply without setting
  // a new responder.
  norvane::SetFileDialogResponder([&](bool save, const QString& title) {
    asked.append({save, title});
    return answer;
  });
  QCOMPARE(norvane::OpenSaveDialog(norvane::kSaveDialogFlags, nullptr, dir_.path(),
                                   " Save:", "SuDoku file (*.sud)", true),
           std::optional<QString>(PathOf("chosen.sud")));

  // An empty answer stands for a cancelled dialog and must come back as an empty optional, not as
  // an empty path.
  answer.clear();
  QCOMPARE(norvane::OpenSaveDialog(norvane::kOpenDialogFlags, nullptr, dir_.path(),
                                   " Open:", "SuDoku file (*.sud)", false),
           std::optional<QString>());
  // One entry for each call, in order, with the save flag and title passed on unchanged. A null
  // owner is enough here, since no dialog is opened.
  QCOMPARE(asked, (QList<QPair<bool, QString>>{{true, " Save:"}, {false, " Open:"}}));
}

// The dialog tests need widgets and so a full QApplication, which this macro creates.
QTEST_MAIN(TestPuzzleFile)
#include "tst_puzzle_file.moc"
