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

// A grid-like picture: white ground, nine blocks of nine cell-coloured squares.
QImage GridLikePicture() {
  const int starts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};
  QImage image(435, 435, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const int x : starts)
    for (const int y : starts) painter.fillRect(x, y, 45, 45, QColor(255, 255, 192));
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
  void wordProcessorShowsOnePortraitPageWithTitleAndPicture();
};

void tst_docx_libreoffice::wordProcessorShowsOnePortraitPageWithTitleAndPicture() {
  QString office = QStandardPaths::findExecutable("soffice");
  if (office.isEmpty()) office = QStandardPaths::findExecutable("libreoffice");
  if (office.isEmpty()) QSKIP("LibreOffice (soffice) is not on the PATH");
  for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("poppler-utils are not installed");

  QTemporaryDir work;
  QVERIFY(work.isValid());
  QuietHost host;
  QVERIFY2(ExportToWord(GridLikePicture(), host, work.path()), qPrintable(host.error));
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

  // One embedded image of the picture's pixel size (the header takes two lines).
  const QStringList images =
      Run("pdfimages", {"-list", pdf}, 20, &ok).split('\n', Qt::SkipEmptyParts);
  QVERIFY(ok);
  QCOMPARE(images.size(), 3);
  const QStringList columns = images[2].simplified().split(' ');
  QVERIFY2(columns.size() > 4 && columns[3] == "435" && columns[4] == "435", qPrintable(images[2]));
}

QTEST_MAIN(tst_docx_libreoffice)
#include "tst_docx_libreoffice.moc"
