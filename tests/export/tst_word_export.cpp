// The export as the window sees it: the progress steps, the file in the folder, the hand-over
// to the desktop and the two ways it can fail, through a fake host and the balloon's responder.
#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "export/word_export.h"
#include "export/zip_reading.h"
#include "ui/msgbox/msgfrm.h"

using namespace norvane;
using namespace norvane::test;

namespace {

struct ProgressCall {
  QString message;
  bool show = false;
  int value = 0;
};

class FakeHost : public ExportHost {
 public:
  void ShowProgress(const QString& message, bool show, int value) override {
    progress.append({message, show, value});
  }
  void ShowStatus(const QString& text) override { statuses.append(text); }
  bool OpenDocument(const QString& path) override {
    opened.append(path);
    return openResult;
  }
  void ShowError(const QString& text) override { errors.append(text); }

  // The values of the calls that showed the display, in order.
  QList<int> ShownValues() const {
    QList<int> values;
    for (const ProgressCall& call : progress)
      if (call.show) values.append(call.value);
    return values;
  }
  // True when the last call hid the display.
  bool EndsHidden() const {
    return !progress.isEmpty() && !progress.last().show && progress.last().message.isEmpty() &&
           progress.last().value == 0;
  }

  QList<ProgressCall> progress;
  QStringList statuses, opened, errors;
  bool openResult = true;
};

QImage Picture() {
  QImage image(435, 435, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 192));
  image.setPixel(0, 0, qRgb(0, 0, 0));
  return image;
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

const QList<int> kAllSteps = {5, 10, 15, 20, 25, 35, 45, 55, 65, 75, 85, 95, 100};

}  // namespace

class tst_word_export : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void writesTheDocumentAndOpensIt();
  void everyExportGetsANewFile();
  void noApplicationShowsTheTimedBalloonAndKeepsTheFile();
  void writeFailureIsReportedAndLeavesNoFile_data();
  void writeFailureIsReportedAndLeavesNoFile();

 private:
  QList<BalloonRequest> balloons_;
};

void tst_word_export::init() {
  balloons_.clear();
  SetBalloonResponder([this](const BalloonRequest& request) {
    balloons_.append(request);
    return 0;
  });
}

void tst_word_export::cleanup() {
  SetBalloonResponder({});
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
  QVERIFY(balloons_.isEmpty());

  QCOMPARE(host.opened.size(), 1);
  const QFileInfo file(host.opened[0]);
  QCOMPARE(file.absolutePath(), QDir(folder.path()).absolutePath());
  QVERIFY2(QRegularExpression("^SuDoku-\\w{6}\\.docx$").match(file.fileName()).hasMatch(),
           qPrintable(file.fileName()));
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
  QCOMPARE(QFileInfo(host.opened[1]).size(), QFileInfo(host.opened[0]).size());
}

void tst_word_export::noApplicationShowsTheTimedBalloonAndKeepsTheFile() {
  QTemporaryDir folder;
  FakeHost host;
  host.openResult = false;
  QVERIFY(!ExportToWord(Picture(), host, folder.path()));

  QCOMPARE(host.ShownValues(), kAllSteps.mid(0, kAllSteps.size() - 1));  // up to 95
  QVERIFY(host.EndsHidden());
  QCOMPARE(balloons_.size(), 1);
  const BalloonRequest& balloon = balloons_[0];
  QVERIFY(balloon.timed);
  QCOMPARE(balloon.prompt, QString("MS Word does not appear to be installed on this system."));
  QCOMPARE(balloon.caption, QString("Document creation cancelled"));
  QCOMPARE(balloon.flags, 48);
  QCOMPARE(balloon.seconds, 8);
  QVERIFY(balloon.noPointer);
  QCOMPARE(balloon.colour, 0u);
  QCOMPARE(balloon.intensity, 0);

  QCOMPARE(host.opened.size(), 1);
  const QString path = host.opened[0];
  QVERIFY(QFileInfo(path).size() > 0);
  QCOMPARE(host.statuses,
           QStringList("The document was kept at " + QDir::toNativeSeparators(path)));
  QCOMPARE(host.errors, QStringList());
}

void tst_word_export::writeFailureIsReportedAndLeavesNoFile_data() {
  QTest::addColumn<QString>("subfolder");  // "" for the temporary folder itself
  QTest::addColumn<bool>("withPicture");
  QTest::addColumn<QList<int>>("steps");
  QTest::newRow("no such folder") << "missing" << true << QList<int>{5};
  QTest::newRow("no picture") << "" << false << QList<int>{5, 10, 15, 20, 25};
}

void tst_word_export::writeFailureIsReportedAndLeavesNoFile() {
  QFETCH(QString, subfolder);
  QFETCH(bool, withPicture);
  QFETCH(QList<int>, steps);
  QTemporaryDir temporary;
  const QString folder = subfolder.isEmpty() ? temporary.path() : temporary.filePath(subfolder);
  FakeHost host;
  QVERIFY(!ExportToWord(withPicture ? Picture() : QImage(), host, folder));

  QCOMPARE(host.ShownValues(), steps);
  QVERIFY(host.EndsHidden());
  QCOMPARE(host.errors.size(), 1);
  const QString head = "The document could not be written:\n" + QDir::toNativeSeparators(folder);
  QVERIFY2(host.errors[0].startsWith(head), qPrintable(host.errors[0]));
  const QString reason = host.errors[0].section("\n\n", 1);
  QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(host.errors[0]));
  QVERIFY(balloons_.isEmpty());
  QVERIFY(host.opened.isEmpty());
  QVERIFY(host.statuses.isEmpty());
  QCOMPARE(FilesIn(temporary.path()), QStringList());
}

QTEST_MAIN(tst_word_export)
#include "tst_word_export.moc"
