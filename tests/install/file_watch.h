// Watches files and folders through inotify, so a test can see what another process does to
// them: which watched files it opened and which names appeared in watched folders.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace norvane::test {

class FileWatch {
 public:
  FileWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~FileWatch() {
    if (fd_ >= 0) close(fd_);
  }
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Starts recording opens of file, which must exist. False when it cannot be watched.
  bool WatchOpens(const QString& file) { return Add(file, IN_OPEN); }
  // Starts recording names created in (or moved into) folder, which must exist.
  bool WatchCreations(const QString& folder) { return Add(folder, IN_CREATE | IN_MOVED_TO); }

  // Whether file was opened since WatchOpens(file).
  bool Opened(const QString& file) {
    Drain();
    return opened_.contains(file);
  }
  // The names created in folder since WatchCreations(folder), in order.
  QStringList Created(const QString& folder) {
    Drain();
    return created_.value(folder);
  }

 private:
  bool Add(const QString& path, uint32_t mask) {
    if (fd_ < 0) return false;
    const int wd = inotify_add_watch(fd_, path.toLocal8Bit().constData(), mask);
    if (wd < 0) return false;
    paths_.insert(wd, path);
    return true;
  }

  // Reads every pending event into opened_ and created_.
  void Drain() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const QString path = paths_.value(event->wd);
        if (event->mask & IN_OPEN) opened_.insert(path);
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
          created_[path] << QString::fromLocal8Bit(event->name);
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  int fd_;
  QHash<int, QString> paths_;
  QSet<QString> opened_;
  QHash<QString, QStringList> created_;
};

}  // namespace norvane::test
