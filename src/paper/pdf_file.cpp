#include "paper/pdf_file.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace norvane {

std::optional<QString> WritePdfFile(const QString& path,
                                    const std::function<bool(QPdfWriter&)>& paint) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  bool painted = false;
  {
    // The writer puts the file's last parts out when its painter ends, before it goes.
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Norvane"));
    writer.setTitle(QStringLiteral("SuDoku"));
    painted = paint(writer);
  }
  if (!painted) {
    file.cancelWriting();
    return QStringLiteral("The pages could not be drawn.");
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

QString WithPdfSuffix(const QString& path) {
  return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path
                                                                    : path + QStringLiteral(".pdf");
}

}  // namespace norvane
