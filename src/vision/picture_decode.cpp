// Decoding a picture for the reader. The size a file claims is checked before any pixel is
// decoded, and the decoder's own allocation limit is set to match, so a small file that claims
// a huge picture costs neither time nor memory.

#include "vision/picture_reader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace norvane::vision {

namespace {

// Enough for kMaxPicturePixels at 4 bytes a pixel, in the megabytes Qt counts in.
constexpr int kAllocationLimitMb = static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)) + 1;
// Files larger than this are not read: no picture the reader accepts needs more.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

ReadOutcome Failure(const QString& error) {
  ReadOutcome outcome;
  outcome.error = error;
  return outcome;
}

}  // namespace

ReadOutcome ReadPictureBytes(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return Failure(QCoreApplication::translate("PictureReader", "The file is empty."));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  if (!reader.canRead()) {
    return Failure(QCoreApplication::translate(
        "PictureReader",
        "It is not a picture in a format Norvane reads (PNG, JPEG, BMP, "
        "TIFF or WebP)."));
  }
  const QSize size = reader.size();
  if (size.isValid()) {
    if (static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels) {
      return Failure(QCoreApplication::translate(
                         "PictureReader",
                         "The picture is too large: %1 x %2 pixels (at most %3 million "
                         "pixels are read).")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kMaxPicturePixels / 1'000'000));
    }
    const QString refusal = SizeRefusal(size);
    if (!refusal.isEmpty()) return Failure(refusal);
    // JPEG decodes straight to a half, a quarter or an eighth of its size, much faster than
    // decoding all. The size asked for is such a fraction exactly, no smaller than the working
    // size, so that the decoder scales nothing further (the reader averages it down).
    int fraction = 1;
    while (fraction < 8 && std::max(size.width(), size.height()) / (2 * fraction) >= kWorkingSide) {
      fraction *= 2;
    }
    if (fraction > 1 && reader.supportsOption(QImageIOHandler::ScaledSize)) {
      reader.setScaledSize(QSize((size.width() + fraction - 1) / fraction,
                                 (size.height() + fraction - 1) / fraction));
    }
  }
  QImage picture;
  if (!reader.read(&picture)) {
    return Failure(
        QCoreApplication::translate("PictureReader", "The picture cannot be decoded: %1.")
            .arg(reader.errorString()));
  }
  return ReadPicture(picture);
}

ReadOutcome ReadPictureFile(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    return Failure(QCoreApplication::translate("PictureReader", "It is not a file."));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failure(file.errorString() + QLatin1Char('.'));
  if (file.size() > kMaxFileBytes) {
    return Failure(QCoreApplication::translate(
        "PictureReader", "The file is too large to be a picture Norvane reads."));
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return Failure(file.errorString() + QLatin1Char('.'));
  return ReadPictureBytes(bytes);
}

}  // namespace norvane::vision
