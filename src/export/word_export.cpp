#include "export/word_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryFile>

#include "desktop/desktop_open.h"
#include "export/docx_document.h"

namespace norvane {

namespace {

// Hides the busy display and shows the platform box about a document that was not written.
bool FailWriting(ExportHost& host, const QString& where, const QString& reason) {
  host.ShowProgress(QString(), false, 0);
  //: %1 is the document's path, %2 the reason.
  host.ShowError(
      QCoreApplication::translate("WordExport", "The document could not be written:\n%1\n\n%2")
          .arg(QDir::toNativeSeparators(where), reason));
  return false;
}

// Hides the busy display and has the window say that no word processor is there.
bool CancelWithoutApplication(ExportHost& host) {
  host.ShowProgress(QString(), false, 0);
  host.ShowCancelled(QCoreApplication::translate(
                         "WordExport", "MS Word does not appear to be installed on this system."),
                     QCoreApplication::translate("WordExport", "Document creation cancelled"), 8);
  return false;
}

// Hides the busy display and tells where the document is that no application took.
bool FailStarting(ExportHost& host, const QString& path) {
  const QString where = QDir::toNativeSeparators(path);
  host.ShowProgress(QString(), false, 0);
  host.ShowStatus(
      QCoreApplication::translate("WordExport", "The document was kept at %1").arg(where));
  host.ShowError(QCoreApplication::translate("WordExport",
                                             "The application for the document could not be "
                                             "started.\nThe document was kept at:\n%1")
                     .arg(where));
  return false;
}

// The document's file: a new name in a folder, written without buffering so that every
// failure (a full disk) shows at once with the system's reason. It is removed again when this
// object goes, unless Finish() succeeded.
class DocumentFile {
 public:
  ~DocumentFile() {
    if (file_.isOpen()) file_.close();
    if (!kept_ && !file_.fileName().isEmpty()) QFile::remove(file_.fileName());
  }

  // Creates "SuDoku-XXXXXX.docx" in folder under a name that did not exist.
  bool Create(const QString& folder) {
    QTemporaryFile reserved(QDir(folder).filePath(QStringLiteral("SuDoku-XXXXXX.docx")));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
      error_ = reserved.errorString();
      return false;
    }
    reserved.close();
    file_.setFileName(reserved.fileName());
    return Check(file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  }
  // Writes all of bytes; a short write is continued, so that a full disk reports its reason.
  bool Write(const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
      const qint64 written = file_.write(bytes.constData() + done, bytes.size() - done);
      if (written <= 0) return Check(false);
      done += written;
    }
    return true;
  }
  // Closes the file and keeps it.
  bool Finish() {
    file_.close();
    kept_ = Check(file_.error() == QFileDevice::NoError);
    return kept_;
  }

  QString Path() const { return file_.fileName(); }
  QString Error() const { return error_; }  // the reason of the last failure

 private:
  bool Check(bool ok) {
    if (!ok) error_ = file_.errorString();
    return ok;
  }

  QFile file_;
  bool kept_ = false;
  QString error_;
};

}  // namespace

bool ExportHost::HasDocumentApplication() {
  return HasDefaultApplication(QString::fromLatin1(kDocxMimeType));
}

bool ExportHost::OpenDocument(const QString& path) {
  return OpenWithDefaultApplication(path);
}

bool ExportToWord(const QImage& picture, ExportHost& host, const QString& folderAsked) {
  const QString busy = QCoreApplication::translate("WordExport", kExportBusyText);
  const auto progress = [&host, &busy](int value) { host.ShowProgress(busy, true, value); };
  const QString folder = folderAsked.isEmpty() ? TemporaryFolder() : folderAsked;

  progress(5);
  if (!host.HasDocumentApplication()) return CancelWithoutApplication(host);
  DocumentFile file;
  if (!file.Create(folder)) return FailWriting(host, folder, file.Error());
  const QString path = file.Path();

  progress(10);
  DocxDocument document;
  progress(15);
  document.SetupPage(DefaultPaperSize(QLocale::system()));
  progress(20);
  document.AddTitle(QStringLiteral("SuDoku"));
  progress(25);
  if (!document.AddPicture(picture))
    return FailWriting(
        host, path,
        QCoreApplication::translate("WordExport", "The grid picture could not be stored."));

  progress(35);
  QString zipError;
  const QByteArray bytes = document.Package(&zipError);
  if (bytes.isEmpty()) return FailWriting(host, path, zipError);

  // The file in four quarters.
  const qsizetype quarter = (bytes.size() + 3) / 4;
  for (int part = 0; part < 4; ++part) {
    progress(45 + 10 * part);
    if (!file.Write(bytes.mid(part * quarter, quarter)))
      return FailWriting(host, path, file.Error());
  }
  progress(85);
  if (!file.Finish()) return FailWriting(host, path, file.Error());

  progress(95);
  if (!host.OpenDocument(path)) return FailStarting(host, path);

  progress(100);
  host.ShowProgress(QString(), false, 0);
  return true;
}

}  // namespace norvane
