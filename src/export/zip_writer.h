// A zip archive built in memory with libzip: entries are added one by one and the finished
// archive comes back as bytes, so that nothing reaches the disk until the caller writes them.
#pragma once

#include <QByteArray>
#include <QString>
#include <list>

struct zip;
struct zip_source;

namespace norvane {

class ZipWriter {
 public:
  ZipWriter();   // an empty archive; Error() tells when libzip could not create it
  ~ZipWriter();  // discards an archive that was not finished
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Adds the entry name (a path with '/' and no leading slash) holding data, deflated when
  // compress is set, stored otherwise. Entries keep the order in which they were added. False,
  // with the reason in Error(), when the archive failed before or libzip refuses the entry.
  bool Add(const QString& name, const QByteArray& data, bool compress = true);

  // Closes the archive and returns its bytes. Empty, with the reason in Error(), when any step
  // failed; the writer takes no entries afterwards.
  QByteArray Finish();

  QString Error() const { return error_; }  // the first failure, in libzip's words; "" if none

 private:
  bool Fail(const QString& what, const char* reason);
  void Release();

  zip_source* buffer_ = nullptr;  // the archive's bytes
  zip* archive_ = nullptr;        // open while entries can be added
  std::list<QByteArray> data_;    // entry data: libzip reads it when the archive is closed
  QString error_;
};

}  // namespace norvane
