/*
 * Finds the one picture in mime data, a local file before raw image data, and tells pictures from
 * other files. OfferedPicture builds on FirstLocalFile and on IsPictureFile, which goes by
 * contents, while HasPictureName looks at the suffix alone.
 */
#include "ui/main/picture_offer.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "vision/picture_reader.h"

namespace norvane {
namespace {

constexpr qint64 kHeadBytes = 64;  // enough for every signature the reader knows

const char* const kPictureSuffixes[] = {"png", "jpg",  "jpeg", "bmp",  // untranslated
                                        "tif", "tiff", "webp"};        // untranslated

}  // namespace

QString FirstLocalFile(const QMimeData& data) {
  if (!data.hasUrls()) return QString();
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

PictureOffer OfferedPicture(const QMimeData& data) {
  PictureOffer offer;
  // When the first local file is no picture, later files are not tried; the image data is.
  if (const QString path = FirstLocalFile(data); !path.isEmpty() && IsPictureFile(path)) {
    offer.path = path;
  } else if (data.hasImage()) {
    offer.image = qvariant_cast<QImage>(data.imageData());
  }
  return offer;
}

bool IsPictureFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A file shorter than kHeadBytes hands over just the bytes it has.
  return vision::LooksLikePicture(file.read(kHeadBytes));
}

bool HasPictureName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const char* known : kPictureSuffixes) {
    if (suffix == QLatin1String(known)) return true;
  }
  return false;
}

}  // namespace norvane
