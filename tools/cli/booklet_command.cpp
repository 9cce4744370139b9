// booklet: new puzzles of one level as a PDF booklet, drawn by the same code as the window's
// "Print puzzles...". Qt draws the pages on its offscreen platform: no display is needed.
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "commands.h"
#include "creation/booklet_puzzles.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "io_status.h"
#include "jobs.h"
#include "option_values.h"
#include "paper/booklet_pages.h"

namespace norvane::cli {

namespace {

struct BookletRequest {
  BookletOptions options;
  std::uint32_t seed = Random::ClockSeed();
  std::string output;
};

void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "norvane-cli: " << message.toStdString() << "\n";
}

bool ParsePerPage(const std::string& text, int& perPage, std::ostream& err) {
  for (const int n : BookletOptions::kPerPageChoices) {
    if (text == std::to_string(n)) {
      perPage = n;
      return true;
    }
  }
  err << "norvane-cli: --per-page must be 1, 2, 4 or 6, got " << text << "\n";
  return false;
}

// The request from given_args, or nullopt after a message on err. A --jobs value is checked
// like every command's, and the booklet is made by one job whatever it says.
std::optional<BookletRequest> ParseBooklet(const Args& given_args, std::ostream& err) {
  Args args = given_args;
  int jobs = 1;
  if (!TakeJobs(args, jobs, err)) return std::nullopt;
  BookletRequest request;
  bool level = false;
  bool count = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string option = args[i];
    if (option == "--solutions" || option == "--fresh") {
      (option == "--fresh" ? request.options.fresh : request.options.solutions) = true;
      continue;
    }
    if (option != "--level" && option != "--count" && option != "--per-page" &&
        option != "--seed" && option != "-o") {
      err << "norvane-cli: unknown option " << option << "\n";
      return std::nullopt;
    }
    std::string value;
    if (!TakeValue(args, i, value, err)) return std::nullopt;
    if (option == "--level") {
      if (!ParseLevel(value, request.options.level, err)) return std::nullopt;
      level = true;
    } else if (option == "--count") {
      const auto parsed = ParseNumber(value, 1, BookletOptions::kMaxCount);
      if (!parsed) {
        err << "norvane-cli: --count must be a number from 1 to " << BookletOptions::kMaxCount
            << ", got " << value << "\n";
        return std::nullopt;
      }
      request.options.count = static_cast<int>(*parsed);
      count = true;
    } else if (option == "--per-page") {
      if (!ParsePerPage(value, request.options.perPage, err)) return std::nullopt;
    } else if (option == "--seed") {
      if (!ParseSeed(value, request.seed, err)) return std::nullopt;
    } else {
      request.output = value;
    }
  }
  if (!level || !count || request.output.empty()) {
    err << "norvane-cli: booklet needs --level L, --count K and -o FILE\n";
    return std::nullopt;
  }
  return request;
}

}  // namespace

int RunBooklet(const Args& args, std::ostream& out, std::ostream& err) {
  const std::optional<BookletRequest> request = ParseBooklet(args, err);
  if (!request) return kExitUsage;

  // Fonts and the PDF writer need a Qt application; the offscreen platform needs no display.
  // Qt's notes about its surroundings (no runtime folder, ...) stay out of the tool's errors.
  qInstallMessageHandler(KeepQtQuiet);
  static int argc = 3;
  static char name[] = "norvane-cli", platform[] = "-platform", offscreen[] = "offscreen";
  static char* argv[] = {name, platform, offscreen, nullptr};
  QGuiApplication application(argc, argv);

  Engine engine;
  Random random(request->seed);
  Creator creator(engine, random);
  creator.FillLevelTemplates();
  const std::vector<BookletPuzzle> puzzles = CreateBookletPuzzles(
      creator, engine, request->options.level, request->options.count, {}, request->options.fresh);
  if (puzzles.empty()) {
    err << "norvane-cli: no templates for level " << request->options.level << "\n";
    return 1;
  }
  const QString path = QString::fromLocal8Bit(request->output.c_str());
  if (const auto error = WriteBookletPdf(path, puzzles, request->options)) {
    err << "norvane-cli: cannot write " << request->output << ": " << error->toStdString() << "\n";
    return kExitIoFailure;
  }
  return StreamCheck().Finish(kExitOk, out, err);
}

}  // namespace norvane::cli
