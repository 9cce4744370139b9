/*
 * Forwards each picture reading to a reader module loaded at run time. The three Read functions
 * ask Load for the module's table of functions, then call through it or return an outcome that
 * carries the load error. Load keeps the first table that passes its checks in one shared,
 * mutex-guarded state, so later readings skip the search.
 */
#include "vision/loaded_reader.h"

#include "vision/reader_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <memory>

namespace norvane::vision {

namespace {

struct Loaded {
  QMutex mutex;
  QString path;                       // set by a test; otherwise searched
  std::unique_ptr<QLibrary> library;  // stays loaded until the program ends: entry points into it
  const ReaderEntry* entry = nullptr;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

QStringList Candidates() {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString name = QLatin1String(kReaderModuleName);
  return {folder + QLatin1Char('/') + name,
          QDir::cleanPath(folder + QStringLiteral("/" NORVANE_INSTALLED_MODULE_FOLDER "/") + name)};
}

using EntryFunction = const ReaderEntry* (*)();

const ReaderEntry* Load(QString& error) {
  Loaded& state = State();
  QMutexLocker lock(&state.mutex);
  if (state.entry) return state.entry;
  QStringList paths = state.path.isEmpty() ? Candidates() : QStringList{state.path};
  QString reason = QCoreApplication::translate("PictureReader", "%1 was not found")
                       .arg(QLatin1String(kReaderModuleName));
  // The first acceptable module wins. When none is, reason holds the last failure; a path with no
  // file leaves it as it was, so a rejected module is still reported if the next path is missing.
  for (const QString& path : paths) {
    if (!QFileInfo(path).isFile()) continue;
    auto library = std::make_unique<QLibrary>(path);
    const auto function = reinterpret_cast<EntryFunction>(library->resolve(kReaderEntrySymbol));
    if (!function) {
      reason = library->errorString();
      continue;
    }
    const ReaderEntry* entry = function();
    // Outcomes are returned by value across the module boundary, so both sides must agree on the
    // size of ReadOutcome as well as on the version. The null test must come first, since the
    // others read through entry.
    if (!entry || entry->version != kReaderEntryVersion ||
        entry->sizeOfOutcome != static_cast<int>(sizeof(ReadOutcome))) {
      reason =
          QCoreApplication::translate("PictureReader", "%1 belongs to another version of Norvane")
              .arg(path);
      library->unload();
      continue;
    }
    state.library = std::move(library);
    // Set only together with the library that holds it, so a non-null entry means the search is
    // done.
    state.entry = entry;
    return entry;
  }
  // Not kept: a module put in place later is found on the next reading.
  error =
      QCoreApplication::translate("PictureReader", "The picture reader could not be loaded: %1.")
          .arg(reason);
  return nullptr;
}

ReadOutcome NotLoaded(const QString& error) {
  ReadOutcome outcome;
  outcome.error = error;
  return outcome;
}

}  // namespace

void SetReaderModulePath(const QString& path) {
  Loaded& state = State();
  QMutexLocker lock(&state.mutex);
  state.path = path;
  // Without this, Load would go on returning the entry found earlier and ignore the new path.
  state.entry = nullptr;
}

ReadOutcome ReadPicture(const QImage& picture) {
  QString error;
  const ReaderEntry* entry = Load(error);
  // Load has released the mutex by now, so a long reading does not hold up other callers there.
  return entry ? entry->readPicture(picture) : NotLoaded(error);
}

ReadOutcome ReadPictureBytes(const QByteArray& bytes) {
  QString error;
  const ReaderEntry* entry = Load(error);
  return entry ? entry->readPictureBytes(bytes) : NotLoaded(error);
}

ReadOutcome ReadPictureFile(const QString& path) {
  QString error;
  const ReaderEntry* entry = Load(error);
  return entry ? entry->readPictureFile(path) : NotLoaded(error);
}

}  // namespace norvane::vision
