#include "paper/pdf_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace norvane {
namespace {

// Writes all of bytes into the temporary file and keeps it under path: the file is unbuffered
// and a short write is continued, so that a full disk fails with its reason (a buffered file
// may drop what a short write left over and still report success).
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return reason;
    }
    done += written;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace

std::optional<QString> WritePdfFile(const QString& path,
                                    const std::function<bool(QPdfWriter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool painted = false;
  {
    // The writer puts the file's last parts out when its painter ends, before it goes.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Norvane"));
    writer.setTitle(QStringLiteral("SuDoku"));
    painted = paint(writer);
  }
  if (!painted) return QCoreApplication::translate("PrintFailure", "The pages could not be drawn.");
  return SaveWhole(path, buffer.data());
}

QString WithPdfSuffix(const QString& path) {
  return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path
                                                                    : path + QStringLiteral(".pdf");
}

}  // namespace norvane
