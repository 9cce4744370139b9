// The picture reader on the project's picture corpus (tools/picture_corpus), a larger set of
// each kind than the test reads: per kind the puzzles read exactly, the cells read right, the
// cells read wrong yet reported certain, the median and longest time per picture and the peak
// memory. The pictures are made here, written to files, and read by a child process (this
// program with --read-folder) that opens each file as the program would, so that the memory is
// the reader's alone; the 12-megapixel photos are read on one core (taskset -c 0, one OpenCV
// thread).
//
//   picture_read_bench [--count N] [--count-12mp M] [--kinds own,scan,...] [--out DIR]
//   picture_read_bench --read-folder DIR [--one-core]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

#include "corpus.h"
#include "picture_read_child.h"

using namespace norvane::corpus;

namespace {

struct Options {
  int count = 100;
  int count12mp = 20;
  std::vector<Kind> kinds = AllKinds();
  QString out;  // where the pictures stay; a temporary folder when empty
};

struct KindResult {
  Kind kind = Kind::Own;
  int pictures = 0;
  int exact = 0;
  long cellsRight = 0;
  int certainWrong = 0;
  std::vector<double> ms;
  long baselineKb = 0;
  long peakKb = 0;
  QStringList wrong;    // the files not read exactly
  QStringList details;  // for each, what was wrong
};

// What the README promises for each kind: the share read exactly, and for 12 MP photos the
// time on one core and the peak memory.
QString Goal(Kind kind) {
  switch (kind) {
    case Kind::Own:
    case Kind::Screenshot:
      return QStringLiteral("100% exact");
    case Kind::Scan:
      return QStringLiteral(">= 98% exact");
    case Kind::Photo:
      return QStringLiteral(">= 95% exact");
    case Kind::Photo12mp:
      return QStringLiteral(">= 95%, <= 300 ms, <= 200 MB");
  }
  return {};
}

// Makes the pictures of kind into folder with their expected.txt; false on a write failure.
bool MakeFolder(Kind kind, int count, const QString& folder) {
  QDir().mkpath(folder);
  QFile list(QDir(folder).filePath(QStringLiteral("expected.txt")));
  if (!list.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QElapsedTimer timer;
  timer.start();
  for (int seed = 0; seed < count; ++seed) {
    const CorpusPicture picture = MakePicture(kind, seed);
    const QString path = SavePicture(picture, folder);
    if (path.isEmpty()) return false;
    list.write(QStringLiteral("%1 %2\n")
                   .arg(QFileInfo(path).fileName(), QString::fromStdString(picture.puzzle))
                   .toUtf8());
  }
  std::fprintf(stderr, "%s: %d pictures made in %.1f s\n", qPrintable(KindName(kind)), count,
               static_cast<double>(timer.elapsed()) / 1000);
  return true;
}

// Runs the reading child on folder and gathers its lines.
KindResult ReadKind(Kind kind, const QString& folder) {
  KindResult result;
  result.kind = kind;
  QProcess child;
  QStringList args = {QStringLiteral("--read-folder"), folder};
  if (kind == Kind::Photo12mp) {
    args = QStringList{QStringLiteral("-c"), QStringLiteral("0"),
                       QCoreApplication::applicationFilePath()}
           << args << QStringLiteral("--one-core");
    child.start(QStringLiteral("taskset"), args);
  } else {
    child.start(QCoreApplication::applicationFilePath(), args);
  }
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (!child.waitForFinished(-1) || child.exitCode() != 0) {
    std::fprintf(stderr, "the reading child failed on %s\n", qPrintable(folder));
    return result;
  }
  for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
    const QStringList f = line.split(QLatin1Char(' '));
    if (f[0] == QLatin1String("picture") && f.size() == 6) {
      ++result.pictures;
      result.ms.push_back(f[2].toDouble());
      if (f[3] == QLatin1String("1"))
        ++result.exact;
      else
        result.wrong << f[1];
      result.cellsRight += f[4].toInt();
      result.certainWrong += f[5].toInt();
    } else if (f[0] == QLatin1String("wrong") && f.size() > 2) {
      result.details << line.mid(6);
    } else if (f[0] == QLatin1String("memory-before") && f.size() == 2) {
      result.baselineKb = f[1].toLong();
    } else if (f[0] == QLatin1String("memory-peak") && f.size() == 2) {
      result.peakKb = f[1].toLong();
    }
  }
  QFile details(QDir(folder).filePath(QStringLiteral("not-exact.txt")));
  if (!result.details.isEmpty() && details.open(QIODevice::WriteOnly | QIODevice::Text))
    details.write((result.details.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  return result;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintTable(const std::vector<KindResult>& results) {
  std::printf(
      "| kind | pictures | read exactly | cells right | wrong but certain | median ms | max ms "
      "| peak RSS MB (at start) | goal |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---|\n");
  for (const KindResult& r : results) {
    const double n = std::max(1, r.pictures);
    std::printf("| %s%s | %d | %d (%.1f%%) | %.2f%% | %d | %.0f | %.0f | %.0f (%.0f) | %s |\n",
                qPrintable(KindName(r.kind)), r.kind == Kind::Photo12mp ? " (one core)" : "",
                r.pictures, r.exact, 100.0 * r.exact / n, 100.0 * r.cellsRight / (81 * n),
                r.certainWrong, Median(r.ms),
                r.ms.empty() ? 0.0 : *std::max_element(r.ms.begin(), r.ms.end()), r.peakKb / 1024.0,
                r.baselineKb / 1024.0, qPrintable(Goal(r.kind)));
  }
  for (const KindResult& r : results)
    if (!r.wrong.isEmpty())
      std::printf("\n%s not read exactly (%d; what was wrong: %s/not-exact.txt): %s\n",
                  qPrintable(KindName(r.kind)), static_cast<int>(r.wrong.size()),
                  qPrintable(KindName(r.kind)), qPrintable(r.wrong.join(QLatin1Char(' '))));
}

bool ParseOptions(const QStringList& args, Options& options) {
  for (int i = 1; i + 1 < args.size(); i += 2) {
    const QString& name = args[i];
    const QString& value = args[i + 1];
    if (name == QLatin1String("--count")) {
      options.count = value.toInt();
    } else if (name == QLatin1String("--count-12mp")) {
      options.count12mp = value.toInt();
    } else if (name == QLatin1String("--out")) {
      options.out = value;
    } else if (name == QLatin1String("--kinds")) {
      options.kinds.clear();
      for (const QString& kind : value.split(QLatin1Char(','))) {
        if (!KindFromName(kind)) return false;
        options.kinds.push_back(*KindFromName(kind));
      }
    } else {
      return false;
    }
  }
  return args.size() % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--read-folder") {
    QCoreApplication app(argc, argv);
    return norvane::bench::ReadFolder(QString::fromLocal8Bit(argv[2]),
                                      argc >= 4 && std::string(argv[3]) == "--one-core");
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Options options;
  if (!ParseOptions(app.arguments(), options)) {
    std::fprintf(stderr,
                 "usage: picture_read_bench [--count N] [--count-12mp M] [--kinds KIND,...] "
                 "[--out DIR]\n");
    return 2;
  }
  QTemporaryDir temporary;
  const QString out = options.out.isEmpty() ? temporary.path() : options.out;
  std::vector<KindResult> results;
  for (const Kind kind : options.kinds) {
    const QString folder = QDir(out).filePath(KindName(kind));
    const int count = kind == Kind::Photo12mp ? options.count12mp : options.count;
    if (!MakeFolder(kind, count, folder)) return 1;
    results.push_back(ReadKind(kind, folder));
  }
  PrintTable(results);
  return 0;
}
