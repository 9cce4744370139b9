#include "vision/loaded_reader.h"

#include "vision/reader_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace norvane::vision {

namespace {

struct Loaded {
  QMutex mutex;
  QString path;  // set by a test; otherwise searched
  const ReaderEntry* entry = nullptr;
  QString error;  // why the module could not be loaded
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
  if (state.entry || !state.error.isEmpty()) {
    error = state.error;
    return state.entry;
  }
  QStringList paths = state.path.isEmpty() ? Candidates() : QStringList{state.path};
  QString reason = QStringLiteral("%1 was not found").arg(QLatin1String(kReaderModuleName));
  for (const QString& path : paths) {
    if (!QFileInfo(path).isFile()) continue;
    // The library stays loaded until the program ends: the entry points into it.
    auto* library = new QLibrary(path);
    const auto function = reinterpret_cast<EntryFunction>(library->resolve(kReaderEntrySymbol));
    if (!function) {
      reason = library->errorString();
      delete library;
      continue;
    }
    const ReaderEntry* entry = function();
    if (!entry || entry->version != kReaderEntryVersion ||
        entry->sizeOfOutcome != static_cast<int>(sizeof(ReadOutcome))) {
      reason = QStringLiteral("%1 belongs to another version of Norvane").arg(path);
      library->unload();
      delete library;
      continue;
    }
    state.entry = entry;
    return entry;
  }
  state.error = QStringLiteral("The picture reader could not be loaded: %1.").arg(reason);
  error = state.error;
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
  state.entry = nullptr;
  state.error.clear();
}

ReadOutcome ReadPicture(const QImage& picture) {
  QString error;
  const ReaderEntry* entry = Load(error);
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
