// Reading a zip archive back in tests, through libzip: the entries in their stored order with
// their data and compression method.
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace norvane::test {

struct ZipEntry {
  QString name;
  QByteArray data;
  int method = -1;  // ZIP_CM_STORE, ZIP_CM_DEFLATE, ...
};

// The entries of the archive in bytes, in the order of its central directory; ok (when not
// null) is false and the list empty when libzip cannot read the archive or an entry.
inline QList<ZipEntry> ReadZip(const QByteArray& bytes, bool* ok = nullptr) {
  if (ok) *ok = false;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
  zip_t* archive =
      source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  zip_error_fini(&error);
  if (!archive) {
    if (source) zip_source_free(source);
    return {};
  }
  QList<ZipEntry> entries;
  bool good = true;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count && good; ++i) {
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    good = zip_stat_index(archive, i, 0, &stat) == 0 && (file = zip_fopen_index(archive, i, 0));
    if (!good) break;
    ZipEntry entry{QString::fromUtf8(stat.name), QByteArray(qsizetype(stat.size), '\0'),
                   stat.comp_method};
    good = zip_fread(file, entry.data.data(), stat.size) == zip_int64_t(stat.size);
    zip_fclose(file);
    entries.append(entry);
  }
  zip_close(archive);  // read-only: nothing is written
  if (!good) return {};
  if (ok) *ok = true;
  return entries;
}

inline QList<ZipEntry> ReadZipFile(const QString& path, bool* ok = nullptr) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  return ReadZip(file.readAll(), ok);
}

// The data of the entry called name; a null array when there is none.
inline QByteArray EntryData(const QList<ZipEntry>& entries, const QString& name) {
  for (const ZipEntry& entry : entries)
    if (entry.name == name) return entry.data;
  return {};
}

}  // namespace norvane::test
