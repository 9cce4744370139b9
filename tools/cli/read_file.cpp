#include "read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

#include "engine/solution_count.h"
#include "json.h"
#include "vision/picture_reader.h"

namespace norvane::cli {

namespace {

// The reader's outcome for the file at path. Qt's file names are Unicode: a name whose bytes
// are not UTF-8 does not survive the way into a QString and back, so that file is opened here by
// its bytes (without blocking on a pipe) and the reader reads it through its descriptor.
vision::ReadOutcome ReadAtPath(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  const QString name = QFile::decodeName(bytes);
  if (QFile::encodeName(name) == bytes) return vision::ReadPictureFile(name);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    vision::ReadOutcome failed;  // told as the reader tells a file it cannot open
    failed.error = QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.');
    return failed;
  }
  vision::ReadOutcome outcome = vision::ReadPictureFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
  close(fd);
  return outcome;
}

std::string JsonIndices(const std::vector<int>& indices) {
  std::string text = "[";
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(indices[i]);
  }
  return text + "]";
}

}  // namespace

FileAnswer ReadPictureAnswer(const std::string& path) {
  vision::ReadOutcome outcome;
  try {
    outcome = ReadAtPath(path);
  } catch (const std::exception& failure) {
    // The reader answers every file with an outcome; should a library under it throw all the
    // same (OpenCV on a picture it cannot take, memory running out), that file gets the error
    // line and the others are still read.
    outcome.ok = false;
    outcome.error = QStringLiteral("The picture cannot be read: %1")
                        .arg(QString::fromUtf8(failure.what()).trimmed());
  }
  FileAnswer answer;
  answer.read = outcome.ok;
  answer.line = "{\"file\": " + JsonString(path);
  if (!outcome.ok) {
    answer.line += ", \"error\": " + JsonString(outcome.error.toStdString()) + "}\n";
    return answer;
  }
  const std::string puzzle = outcome.reading.Puzzle();
  const int solutions = CountSolutions(puzzle, 3, 2).found;
  answer.line += ", \"puzzle\": " + JsonString(puzzle) +
                 ", \"uncertain\": " + JsonIndices(outcome.reading.UncertainCells()) +
                 ", \"solutions\": " + std::to_string(solutions) + "}\n";
  return answer;
}

}  // namespace norvane::cli
