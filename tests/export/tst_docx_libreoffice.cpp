// The exported document in a real word processor: LibreOffice converts it to PDF headless
// (with a profile of its own), and poppler's tools read the page back.
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "export/word_export.h"

using namespace norvane;

namespace {

class QuietHost : public ExportHost {
 public:
  void ShowProgress(const QString&, bool, int) override {}
  void ShowStatus(const QString&) override {}
  bool HasDocumentApplication() override { return true; }
  bool OpenDocument(const QString& path) override {
    opened = path;
    return true;
  }
  void ShowError(const QString& text) override { error = text; }
  void ShowCancelled(const QString& message, const QString&, int) override { error = message; }
  QString opened, error;
};

// A grid-like picture of 435 x 435 logical pixels, ratio image pixels to one: white ground, nine
// blocks of nine cell-coloured squares.
QImage GridLikePicture(int ratio) {
  const int starts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};
  QImage image(435 * ratio, 435 * ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const int x : starts)
    for (const int y : starts)
      painter.fillRect(x * ratio, y * ratio, 45 * ratio, 45 * ratio, QColor(255, 255, 192));
  image.setDevicePixelRatio(ratio);
  return image;
}

// Runs program with arguments and returns its standard output; fails the test when it does not
// finish within seconds or exits with an error.
QString Run(const QString& program, const QStringList& arguments, int seconds, bool* ok) {
  QProcess process;
  process.start(program, arguments);
  *ok = process.waitForFinished(seconds * 1000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
  if (!*ok) {
    process.kill();
    process.waitForFinished();
    qWarning().noquote() << program << "failed:" << process.readAllStandardError();
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

class tst_docx_libreoffice : public QObject {
  Q_OBJECT

 private slots:
  void wordProcessorShowsOnePortraitPageWithTitleAndPicture_data();
  void wordProcessorShowsOnePortraitPageWithTitleAndPicture();
};

// The picture at one image pixel per logical pixel, and the sharper one of twice as many pixels
// shown at the same size: 435 pixels at 96 to the inch, or 870 at 192.
void tst_docx_libreoffice::wordProcessorShowsOnePortraitPageWithTitleAndPicture_data() {
  QTest::addColumn<int>("ratio");
  QTest::newRow("one image pixel per pixel") << 1;
  QTest::newRow("twice as many") << 2;
}

void tst_docx_libreoffice::wordProcessorShowsOnePortraitPageWithTitleAndPicture() {
  QString office = QStandardPaths::findExecutable("soffice");
  if (office.isEmpty()) office = QStandardPaths::findExecutable("libreoffice");
  if (office.isEmpty()) QSKIP("LibreOffice (soffice) is not on the PATH");
  for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("poppler-utils are not installed");

  QTemporaryDir work;
  QVERIFY(work.isValid());
  QuietHost host;
  QFETCH(int, ratio);
  QVERIFY2(ExportToWord(GridLikePicture(ratio), host, work.path()), qPrintable(host.error));
  const QString docx = host.opened;
  const QString pdf = work.filePath(QFileInfo(docx).completeBaseName() + ".pdf");

  bool ok = false;
  Run(office,
      {"-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
       "--headless", "--norestore", "--convert-to", "pdf", "--outdir", work.path(), docx},
      90, &ok);
  QVERIFY2(ok && QFile::exists(pdf), "LibreOffice did not convert the document");

  const QString info = Run("pdfinfo", {pdf}, 20, &ok);
  QVERIFY(ok);
  QVERIFY2(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)
               .match(info)
               .hasMatch(),
           qPrintable(info));
  const QRegularExpressionMatch size =
      QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
  QVERIFY2(size.hasMatch(), qPrintable(info));
  QVERIFY2(size.captured(1).toDouble() < size.captured(2).toDouble(), qPrintable(info));

  const QString text = Run("pdftotext", {pdf, "-"}, 20, &ok);
  QVERIFY(ok);
  QCOMPARE(text.trimmed(), QString("SuDoku"));

  // One embedded image of the picture's pixel size, shown 435 / 96 inches wide (the header takes
  // two lines; columns 3 and 4 are the size, 12 and 13 the pixels per inch).
  const QStringList images =
      Run("pdfimages", {"-list", pdf}, 20, &ok).split('\n', Qt::SkipEmptyParts);
  QVERIFY(ok);
  QCOMPARE(images.size(), 3);
  const QStringList columns = images[2].simplified().split(' ');
  const QString side = QString::number(435 * ratio);
  QVERIFY2(columns.size() > 13 && columns[3] == side && columns[4] == side, qPrintable(images[2]));
  // pdfimages rounds the pixels per inch of the page's layout: one off is the same size.
  for (const int column : {12, 13})
    QVERIFY2(qAbs(columns[column].toInt() - 96 * ratio) <= 1, qPrintable(images[2]));
}

QTEST_MAIN(tst_docx_libreoffice)
#include "tst_docx_libreoffice.moc"
