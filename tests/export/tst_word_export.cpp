// The export as the window sees it: the progress steps, the file in the folder, the hand-over
// to the desktop, the ways it can fail, and the folder it takes by default, through a fake host.
#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "export/word_export.h"
#include "export/zip_reading.h"

using namespace norvane;
using namespace norvane::test;

namespace {

// The arguments of one ShowProgress() call. FakeHost fills it from a braced list, so the order of
// the members must stay that of the parameters.
struct ProgressCall {
  QString message;
  bool show = false;
  int value = 0;
};

// Stands in for the window: it records what the export tells it and answers with hasApplication
// and openResult, which a test sets before the export runs. By default both answers are yes, so an
// untouched host goes through the successful path.
class FakeHost : public ExportHost {
 public:
  void ShowProgress(const QString& message, bool show, int value) override {
    progress.append({message, show, value});
  }
  void ShowStatus(const QString& text) override { statuses.append(text); }
  bool HasDocumentApplication() override {
    ++asked;
    return hasApplication;
  }
  bool OpenDocument(const QString& path) override {
    opened.append(path);
    return openResult;
  }
  void ShowError(const QString& text) override { errors.append(text); }
  void ShowCancelled(const QString& message, const QString& title, int seconds) override {
    // The title comes first in the recorded text although it is the second parameter: "title |
    // message | seconds". One string for the whole call lets a test compare it in one go.
    cancelled.append(QStringLiteral("%1 | %2 | %3").arg(title, message).arg(seconds));
  }

  // The values of the calls that showed the display, in order.
  QList<int> ShownValues() const {
    QList<int> values;
    // Calls that hide the display are skipped, so the result is the list of steps the user would
    // have seen.
    for (const ProgressCall& call : progress)
      if (call.show) values.append(call.value);
    return values;
  }
  // True when the last call hid the display.
  bool EndsHidden() const {
    // Hiding also has to clear the message and set the value back to 0. With no calls at all the
    // answer is false, so an export that never touched the display does not pass.
    return !progress.isEmpty() && !progress.last().show && progress.last().message.isEmpty() &&
           progress.last().value == 0;
  }

  QList<ProgressCall> progress;
  QStringList statuses, opened, errors, cancelled;
  int asked = 0;
  bool hasApplication = true;
  bool openResult = true;
};

QImage Picture() {
  QImage image(435, 435, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 192));
  // A single black pixel in the corner makes the picture asymmetric, so a flipped or rotated copy
  // would differ.
  image.setPixel(0, 0, qRgb(0, 0, 0));
  return image;
}

QStringList FilesIn(const QString& folder) {
  // Hidden and system files are listed too, so that a temporary file left behind under a dotted
  // name is noticed.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The steps of a successful export. The last one, 100, comes after the document has been opened:
// when OpenDocument() gives false the display ends at 95.
const QList<int> kAllSteps = {5, 10, 15, 20, 25, 35, 45, 55, 65, 75, 85, 95, 100};

}  // namespace

class tst_word_export : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void writesTheDocumentAndOpensIt();
  void everyExportGetsANewFile();
  void noApplicationCancelsBeforeAnythingIsWritten();
  void applicationNotStartingLeavesTheFileAndSaysWhere();
  void writeFailureIsReportedAndLeavesNoFile_data();
  void writeFailureIsReportedAndLeavesNoFile();
  void defaultFolder_data();
  void defaultFolder();

 private:
  QByteArray savedTmpdir_;
  // qgetenv() gives an empty value both for an unset and for an empty variable; this flag tells
  // them apart, so that cleanup() can unset TMPDIR again instead of leaving it empty.
  bool hadTmpdir_ = false;
};

void tst_word_export::init() {
  hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
  savedTmpdir_ = qgetenv("TMPDIR");
}

void tst_word_export::cleanup() {
  // This runs after every test, failed ones included, so the TMPDIR that defaultFolder() sets does
  // not reach the next one.
  if (hadTmpdir_)
    qputenv("TMPDIR", savedTmpdir_);
  else
    qunsetenv("TMPDIR");
}

void tst_word_export::writesTheDocumentAndOpensIt() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  FakeHost host;
  QVERIFY(ExportToWord(Picture(), host, folder.path()));

  QCOMPARE(host.ShownValues(), kAllSteps);
  QVERIFY(host.EndsHidden());
  for (const ProgressCall& call : host.progress)
    if (call.show) QCOMPARE(call.message, QString("Creating Word Document - Please Wait"));
  QCOMPARE(host.errors, QStringList());
  QCOMPARE(host.statuses, QStringList());
  QCOMPARE(host.cancelled, QStringList());
  QCOMPARE(host.asked, 1);

  QCOMPARE(host.opened.size(), 1);
  const QFileInfo file(host.opened[0]);
  QCOMPARE(file.absolutePath(), QDir(folder.path()).absolutePath());
  // Six letters, digits or underscores make the name unique, as in SuDoku-abc123.docx.
  QVERIFY2(QRegularExpression("^SuDoku-\\w{6}\\.docx$").match(file.fileName()).hasMatch(),
           qPrintable(file.fileName()));
  // The document is the single file in the folder: nothing used while writing it is left over.
  QCOMPARE(FilesIn(folder.path()), QStringList(file.fileName()));

  bool ok = false;
  const QList<ZipEntry> entries = ReadZipFile(file.filePath(), &ok);
  QVERIFY(ok);
  QVERIFY(EntryData(entries, "word/document.xml").contains(">SuDoku<"));
  QBuffer png;
  png.setData(EntryData(entries, "word/media/image1.png"));
  QCOMPARE(QImageReader(&png, "png").read().convertToFormat(QImage::Format_RGB32), Picture());
}

void tst_word_export::everyExportGetsANewFile() {
  QTemporaryDir folder;
  FakeHost host;
  QVERIFY(ExportToWord(Picture(), host, folder.path()));
  QVERIFY(ExportToWord(Picture(), host, folder.path()));
  QCOMPARE(host.opened.size(), 2);
  QVERIFY(host.opened[0] != host.opened[1]);
  QVERIFY(QFileInfo(host.opened[0]).size() > 0);
  // The same picture gives the same size, so the second export neither added to the first file nor
  // cut it short.
  QCOMPARE(QFileInfo(host.opened[1]).size(), QFileInfo(host.opened[0]).size());
}

// The desktop is asked first: with no application for documents the export stops after the
// first step, says so in the timed balloon, and writes nothing, so that "cancelled" is true.
void tst_word_export::noApplicationCancelsBeforeAnythingIsWritten() {
  QTemporaryDir folder;
  FakeHost host;
  host.hasApplication = false;
  QVERIFY(!ExportToWord(Picture(), host, folder.path()));

  // The question about the application is put after step 5 and before step 10, when no file has
  // been created yet.
  QCOMPARE(host.ShownValues(), QList<int>{5});
  QVERIFY(host.EndsHidden());
  QCOMPARE(host.cancelled,
           QStringList("Document creation cancelled | MS Word does not appear to be installed on "
                       "this system. | 8"));
  QCOMPARE(FilesIn(folder.path()), QStringList());
  QVERIFY(host.opened.isEmpty());
  QCOMPARE(host.statuses, QStringList());
  QCOMPARE(host.errors, QStringList());
}

// An application is registered but does not start: the document stays, and both the message and
// the status strip say where it is.
void tst_word_export::applicationNotStartingLeavesTheFileAndSaysWhere() {
  QTemporaryDir folder;
  FakeHost host;
  host.openResult = false;
  QVERIFY(!ExportToWord(Picture(), host, folder.path()));

  // mid() drops the last of the 13 steps, the 100.
  QCOMPARE(host.ShownValues(), kAllSteps.mid(0, kAllSteps.size() - 1));  // up to 95
  QVERIFY(host.EndsHidden());
  QCOMPARE(host.opened.size(), 1);
  const QString path = host.opened[0];
  QVERIFY(QFileInfo(path).size() > 0);
  QCOMPARE(FilesIn(folder.path()), QStringList(QFileInfo(path).fileName()));
  const QString where = QDir::toNativeSeparators(path);
  QCOMPARE(host.statuses, QStringList("The document was kept at " + where));
  QCOMPARE(host.errors, QStringList("The application for the document could not be started.\n"
                                    "The document was kept at:\n" +
                                    where));
  QCOMPARE(host.cancelled, QStringList());
}

void tst_word_export::writeFailureIsReportedAndLeavesNoFile_data() {
  QTest::addColumn<QString>("subfolder");  // "" for the temporary folder itself
  QTest::addColumn<bool>("withPicture");
  QTest::addColumn<QList<int>>("steps");
  QTest::newRow("no such folder") << "missing" << true << QList<int>{5};
  // A null picture is noticed later than a missing folder, after step 25. Whatever file exists by
  // then has to be removed again, which the check of the folder at the end of the test makes sure
  // of.
  QTest::newRow("no picture") << "" << false << QList<int>{5, 10, 15, 20, 25};
}

void tst_word_export::writeFailureIsReportedAndLeavesNoFile() {
  QFETCH(QString, subfolder);
  QFETCH(bool, withPicture);
  QFETCH(QList<int>, steps);
  QTemporaryDir temporary;
  // filePath() just joins the names and creates nothing, so "missing" really is missing.
  const QString folder = subfolder.isEmpty() ? temporary.path() : temporary.filePath(subfolder);
  FakeHost host;
  QVERIFY(!ExportToWord(withPicture ? Picture() : QImage(), host, folder));

  QCOMPARE(host.ShownValues(), steps);
  QVERIFY(host.EndsHidden());
  QCOMPARE(host.errors.size(), 1);
  const QString head = "The document could not be written:\n" + QDir::toNativeSeparators(folder);
  QVERIFY2(host.errors[0].startsWith(head), qPrintable(host.errors[0]));
  // The message is the heading, the folder, a blank line and the reason. section() takes what
  // follows the first blank line; its wording is left open, but it must not be empty.
  const QString reason = host.errors[0].section("\n\n", 1);
  QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(host.errors[0]));
  QVERIFY(host.cancelled.isEmpty());
  QVERIFY(host.opened.isEmpty());
  QVERIFY(host.statuses.isEmpty());
  QCOMPARE(FilesIn(temporary.path()), QStringList());
}

void tst_word_export::defaultFolder_data() {
  QTest::addColumn<QString>("tmpdir");  // relative to a temporary folder; "-" unset
  QTest::addColumn<bool>("systemFolder");
  QTest::newRow("TMPDIR names a folder") << "mine" << false;
  QTest::newRow("TMPDIR names no folder") << "missing" << true;
  QTest::newRow("TMPDIR names a file") << "a-file" << true;
  QTest::newRow("TMPDIR empty") << "" << true;
}

// Without a folder the export takes the temporary folder; where $TMPDIR names no folder, Qt's
// temporary path is empty, and the document goes to the system's temporary folder, never to the
// working folder.
void tst_word_export::defaultFolder() {
  QFETCH(QString, tmpdir);
  QFETCH(bool, systemFolder);
  QTemporaryDir base;
  QVERIFY(QDir(base.path()).mkdir("mine"));
  QFile file(base.filePath("a-file"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  qputenv("TMPDIR", tmpdir.isEmpty() ? QByteArray() : base.filePath(tmpdir).toLocal8Bit());
  // canonicalPath() resolves symbolic links, so TemporaryFolder() is expected to return the
  // resolved path when the temporary folder is reached through a link. P_tmpdir is the C library's
  // own constant from <cstdio> and is compared as it stands.
  const QString expected =
      systemFolder ? QString::fromLocal8Bit(P_tmpdir) : QDir(base.filePath(tmpdir)).canonicalPath();
  QCOMPARE(TemporaryFolder(), expected);

  const QString working = QDir::currentPath();
  // For the two exports base is the working folder. It is not the expected folder in any row, so
  // an absolute path into it fails the comparisons below.
  QVERIFY(QDir::setCurrent(base.path()));
  FakeHost host;
  // Leaving the folder out and passing an empty one must lead to the same place, hence the two
  // exports with a host each.
  const bool exported = ExportToWord(Picture(), host);
  FakeHost emptyFolderHost;
  const bool exportedToEmpty = ExportToWord(Picture(), emptyFolderHost, QString());
  QVERIFY(QDir::setCurrent(working));
  // In the rows that use the system's folder the documents lie outside base, where QTemporaryDir
  // does not clean up, so they are removed by hand.
  for (const FakeHost* h : {&host, &emptyFolderHost})
    for (const QString& path : h->opened) QFile::remove(path);  // before any check can fail

  QVERIFY(exported);
  QVERIFY(exportedToEmpty);
  QCOMPARE(host.opened.size(), 1);
  // absolutePath() works on the path alone, so it still gives the folder after the file has been
  // removed.
  QCOMPARE(QFileInfo(host.opened[0]).absolutePath(), expected);
  QCOMPARE(QFileInfo(emptyFolderHost.opened[0]).absolutePath(), expected);
  QVERIFY(!QFileInfo::exists(base.filePath(QFileInfo(host.opened[0]).fileName())));
}

QTEST_MAIN(tst_word_export)
#include "tst_word_export.moc"
