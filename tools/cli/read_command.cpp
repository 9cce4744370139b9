#include "read_command.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <iostream>
#include <optional>
#include <ostream>

#include "io_status.h"
#include "read_file.h"
#include "read_jobs.h"
#include "read_options.h"

namespace norvane::cli {

namespace {

// The image plugins' complaints about a broken file (libpng's warnings, ...) are told in the
// file's error line instead.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "norvane-cli: " << message.toStdString() << "\n";
}

}  // namespace

int RunRead(const Args& args, std::ostream& out, std::ostream& err) {
  const std::optional<ReadRequest> request = ParseRead(args, err);
  if (!request) return kExitUsage;

  // Qt finds its image plugins without an application too; with one it also looks in the
  // program's own folder, as the window does. Qt's image readers are reentrant: each job
  // decodes with readers of its own.
  qInstallMessageHandler(KeepQtQuiet);
  static int argc = 1;
  static char name[] = "norvane-cli";
  static char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);

  std::atomic<bool> all_read = true;
  StreamCheck check;
  ForEachInOrder(
      request->files.size(), request->jobs,
      [&](std::size_t i) {
        FileAnswer answer = ReadPictureAnswer(request->files[i]);
        if (!answer.read) all_read = false;
        return std::move(answer.line);
      },
      out, check);
  return check.Finish(all_read ? kExitOk : kExitMalformed, out, err);
}

}  // namespace norvane::cli
