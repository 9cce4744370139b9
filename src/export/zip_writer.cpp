/*
 * Builds a zip archive in memory with libzip. The constructor opens an archive over a growing
 * buffer, Add registers entries, and Finish lets zip_close write them and reads the result back.
 * The first failure stays in error_ and makes later calls of Add and Finish give up. Finish
 * releases everything, so one object yields one archive.
 */
#include "export/zip_writer.h"

#include <zip.h>
#include <QCoreApplication>

namespace norvane {

ZipWriter::ZipWriter() {
  zip_error_t error;
  zip_error_init(&error);
  buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer_) {
    archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error);
    // The archive takes over the source on success; keep it alive past zip_close to read back.
    if (archive_) zip_source_keep(buffer_);
  }
  if (!archive_)
    Fail(QCoreApplication::translate("ZipWriter", "cannot create the archive"),
         zip_error_strerror(&error));
  zip_error_fini(&error);
}

ZipWriter::~ZipWriter() {
  Release();
}

bool ZipWriter::Add(const QString& name, const QByteArray& data, bool compress) {
  if (!archive_ || !error_.isEmpty()) return false;
  // libzip reads the bytes only in zip_close and does not copy them, so data_ must hold them until
  // then.
  const QByteArray& kept = data_.emplace_back(data);
  zip_source_t* source = zip_source_buffer(archive_, kept.constData(), kept.size(), 0);
  if (!source) return Fail(name, zip_strerror(archive_));
  const zip_int64_t index =
      zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive owns the source only after a successful zip_file_add, so it is freed by hand
    // here but not below.
    zip_source_free(source);
    return Fail(name, zip_strerror(archive_));
  }
  const zip_int32_t method = compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
  if (zip_set_file_compression(archive_, index, method, 0) != 0)
    return Fail(name, zip_strerror(archive_));
  return true;
}

QByteArray ZipWriter::Finish() {
  if (!archive_ || !error_.isEmpty()) {
    Release();
    return {};
  }
  if (zip_close(archive_) != 0) {
    Fail(QCoreApplication::translate("ZipWriter", "cannot close the archive"),
         zip_strerror(archive_));
    Release();
    return {};
  }
  // A successful zip_close has freed the archive; Release must not discard it again. After a
  // failed one it still has to.
  archive_ = nullptr;

  QByteArray bytes;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(buffer_, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      zip_source_open(buffer_) != 0) {
    Fail(QCoreApplication::translate("ZipWriter", "cannot read the archive"),
         zip_error_strerror(zip_source_error(buffer_)));
    Release();
    return {};
  }
  bytes.resize(static_cast<qsizetype>(stat.size));
  const zip_int64_t read = zip_source_read(buffer_, bytes.data(), stat.size);
  // A short read counts as a failure, so a truncated archive is not returned.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
    Fail(QCoreApplication::translate("ZipWriter", "cannot read the archive"),
         zip_error_strerror(zip_source_error(buffer_)));
    bytes.clear();
  }
  zip_source_close(buffer_);
  Release();
  return bytes;
}

bool ZipWriter::Fail(const QString& what, const char* reason) {
  if (error_.isEmpty()) error_ = what + QStringLiteral(": ") + QString::fromLocal8Bit(reason);
  return false;
}

void ZipWriter::Release() {
  if (archive_) zip_discard(archive_);  // frees the archive's hold on the buffer too
  archive_ = nullptr;
  if (buffer_) zip_source_free(buffer_);  // the reference kept by zip_source_keep
  buffer_ = nullptr;
  // Cleared last, because the archive's sources point into these bytes until zip_discard.
  data_.clear();
}

}  // namespace norvane
