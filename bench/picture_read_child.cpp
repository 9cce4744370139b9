/*
 * Reads each picture listed in a folder's expected.txt, scores it against its known puzzle and
 * prints the result as space-separated lines that the parent process splits by field. ReadFolder
 * drives the loop: it times ReadPictureFile, passes the outcome to Compare, and prints the Score.
 * The peak memory is printed once before the first read and once after the last, so the two can be
 * set side by side.
 */
#include "picture_read_child.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <opencv2/core/utility.hpp>

#include "vision/picture_reader.h"

namespace norvane::bench {

namespace {

// The peak resident memory of this process image. Not getrusage's ru_maxrss: Linux carries
// that over exec from the process that forked, here the corpus generator.
long PeakKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  // A line such as "VmHWM:   20480 kB" loses its six-character label, then its padding, and the
  // first field left gives 20480.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

struct Score {
  bool exact = false;
  int cellsRight = 0;
  int certainWrong = 0;  // cells read wrong with a confidence of kCertainConfidence or more
  QStringList wrong;     // "r1c2 5->6" (with " certain" when so), or the reader's error
};

Score Compare(const vision::ReadOutcome& outcome, const QString& expected) {
  Score score;
  // A failed read keeps zero counts and exact false, with the error as its only entry in wrong.
  if (!outcome.ok) {
    score.wrong << outcome.error;
    return score;
  }
  const std::string read = outcome.reading.Puzzle();
  // Whole strings are compared, so an expected puzzle of another length is never exact, even if
  // the cells compared below all match.
  score.exact = QString::fromStdString(read) == expected;
  for (int k = 0; k < 81 && k < expected.size(); ++k) {
    const char got = read[static_cast<std::size_t>(k)];
    if (got == expected[k].toLatin1()) {
      ++score.cellsRight;
      continue;
    }
    const bool certain =
        outcome.reading.cells[static_cast<std::size_t>(k)].confidence >= vision::kCertainConfidence;
    if (certain) ++score.certainWrong;
    // Rows and columns count from 1: k = 10 gives r2c2.
    score.wrong << QStringLiteral("r%1c%2 %3->%4%5")
                       .arg(k / 9 + 1)
                       .arg(k % 9 + 1)
                       .arg(expected[k])
                       .arg(QChar(got))
                       .arg(certain ? QStringLiteral(" certain") : QString());
  }
  return score;
}

}  // namespace

int ReadFolder(const QString& folder, bool oneCore) {
  if (oneCore) cv::setNumThreads(1);
  QFile list(QDir(folder).filePath(QStringLiteral("expected.txt")));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return 1;
  QTextStream in(&list);
  std::printf("memory-before %ld\n", PeakKilobytes());
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(QLatin1Char(' '));
    if (fields.size() != 2) continue;
    QElapsedTimer timer;
    timer.start();
    // The time covers the whole call, from path to outcome, but not the scoring.
    const vision::ReadOutcome outcome = vision::ReadPictureFile(QDir(folder).filePath(fields[0]));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const Score score = Compare(outcome, fields[1]);
    // The parent accepts this line only with exactly six fields, so their number and order must
    // match ReadKind.
    std::printf("picture %s %.1f %d %d %d\n", qPrintable(fields[0]), ms, score.exact ? 1 : 0,
                score.cellsRight, score.certainWrong);
    if (!score.exact)
      std::printf("wrong %s %s\n", qPrintable(fields[0]),
                  qPrintable(score.wrong.join(QStringLiteral(", "))));
    std::fflush(stdout);
  }
  std::printf("memory-peak %ld\n", PeakKilobytes());
  return 0;
}

}  // namespace norvane::bench
