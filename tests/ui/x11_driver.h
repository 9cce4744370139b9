// Driving the real program on an X server the way a user does: the mouse and the keyboard
// through xdotool, the results read from the screen. Shared by the x11-labelled tests.
#pragma once

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <functional>
#include <memory>

namespace norvane::x11 {

// A puzzle with one solution and 30 givens, and that solution.
inline const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
inline const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");

// --- The display --------------------------------------------------------------------------------

// True when DISPLAY names an X server and, for a local display (":N" or ":N.S"), its socket
// exists. Remote displays are taken on trust.
inline bool DisplayPresent() {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return false;
  if (!display.startsWith(QLatin1Char(':'))) return true;
  const QString number = display.mid(1).section(QLatin1Char('.'), 0, 0);
  return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
}

// main() for a test that needs an X server. With one, Qt runs on it whatever QT_QPA_PLATFORM
// says (screen grabs must see the real screen); without one, Qt runs offscreen so that the test
// can skip instead of aborting when no display can be opened.
#define NORVANE_X11_TEST_MAIN(TestObject)                                             \
  int main(int argc, char** argv) {                                                   \
    qputenv("QT_QPA_PLATFORM", norvane::x11::DisplayPresent() ? "xcb" : "offscreen"); \
    QGuiApplication app(argc, argv);                                                  \
    TestObject test;                                                                  \
    return QTest::qExec(&test, argc, argv);                                           \
  }

// The whole screen as it shows now.
inline QImage Screen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// --- Pixels -------------------------------------------------------------------------------------

inline bool Is(const QImage& image, int x, int y, QRgb colour) {
  return image.valid(x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
}

// The smallest rectangle holding every pixel of the colour; a null rectangle when there is none.
inline QRect ColourBounds(const QImage& image, QRgb colour) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Is(image, x, y, colour)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The pixel of the colour nearest to the point (by the sum of the distances across and down);
// (-1, -1) when there is none.
inline QPoint NearestPixel(const QImage& image, QPoint point, QRgb colour) {
  QPoint nearest(-1, -1);
  int best = INT_MAX;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int distance = qAbs(x - point.x()) + qAbs(y - point.y());
      if (distance < best && Is(image, x, y, colour)) {
        best = distance;
        nearest = {x, y};
      }
    }
  return nearest;
}

// The pixels in the area darker than mid-grey (text on a light ground).
inline int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

// --- The main window (logical pixels; no window manager, so no frame) ---------------------------

inline constexpr QRgb kCellColour = qRgb(255, 255, 192);  // the default cell colour
inline constexpr QRgb kBoxColour = qRgb(255, 255, 255);   // the default grid box colour
inline constexpr int kGridBoxSide = 440;
inline constexpr QRgb kMsgColour = qRgb(184, 248, 156);  // the program's balloon colour
inline constexpr QPoint kBoxInClient(91, 74);            // the grid box in the client area
inline constexpr QSize kClientSize(622, 559);
inline constexpr int kStatusHeight = 23;
inline constexpr QPoint kToolbarInClient(10, 2);
inline constexpr int kToolButtonSize = 48;
inline constexpr int kToolButtonLefts[10] = {0, 48, 96, 152, 208, 256, 304, 360, 416, 472};
inline constexpr int kCellStarts[9] = {10, 54, 98, 152, 196, 240, 294, 338, 382};
inline constexpr int kCellSize = 45;

// The grid box's top left on the screen: from the first cell-coloured pixel, left and up to the
// box's white edge. (-1, -1) when no cell shows.
inline QPoint FindGridBox(const QImage& shot) {
  // The box's top edge is the first run of kGridBoxSide white pixels: nothing else in the window
  // is that white, and the highlighted cells are no longer the plain cell colour.
  for (int y = 0; y < shot.height(); ++y) {
    int run = 0;
    for (int x = 0; x < shot.width(); ++x) {
      run = Is(shot, x, y, kBoxColour) ? run + 1 : 0;
      if (run == kGridBoxSide) return {x - kGridBoxSide + 1, y};
    }
  }
  return {-1, -1};
}

// Cell k (1 .. 81, row by row) on the screen, for the grid box at box.
inline QRect CellRect(QPoint box, int k) {
  const int row = (k - 1) / 9;
  const int column = (k - 1) % 9;
  return {box.x() + kCellStarts[column], box.y() + kCellStarts[row], kCellSize, kCellSize};
}

// True when the cell shows a symbol: ink (black or the program's red) in at least three pixel
// columns of its inside. The text cursor of the focused cell is one column wide.
inline bool CellShowsSymbol(const QImage& shot, QPoint box, int k) {
  const QRect inside = CellRect(box, k).adjusted(4, 4, -4, -4);
  int inkColumns = 0;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QRgb p = shot.pixel(x, y);
      if (255 - qRed(p) + 255 - qGreen(p) + std::abs(192 - qBlue(p)) > 150) {
        ++inkColumns;
        break;
      }
    }
  }
  return inkColumns >= 3;
}

inline int FilledCells(const QImage& shot, QPoint box) {
  int filled = 0;
  for (int k = 1; k <= 81; ++k)
    if (CellShowsSymbol(shot, box, k)) ++filled;
  return filled;
}

// The middle of toolbar button n (1 .. 10) on the screen, for the client area at client.
inline QPoint ToolButtonCentre(QPoint client, int n) {
  return client + kToolbarInClient +
         QPoint(kToolButtonLefts[n - 1] + kToolButtonSize / 2, kToolButtonSize / 2);
}

// The right end of the status strip, where the level label stands.
inline QRect LevelLabelArea(QPoint client) {
  const int width = 160;
  return {client.x() + kClientSize.width() - width,
          client.y() + kClientSize.height() - kStatusHeight, width, kStatusHeight};
}

// --- Balloons -----------------------------------------------------------------------------------

// The middles of a balloon's buttons, left to right: runs of 72 to 88 pixels that are not the
// body colour between body-coloured pixels, in the lowest rows of the body that have any.
inline QList<QPoint> BalloonButtons(const QImage& shot, const QRect& body) {
  auto runsAt = [&](int y) {
    QList<int> centres;
    int x = body.left();
    while (x <= body.right()) {
      if (Is(shot, x, y, kMsgColour)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x <= body.right() && !Is(shot, x, y, kMsgColour)) ++x;
      const int length = x - start;
      if (start > body.left() && x <= body.right() && length >= 72 && length <= 88)
        centres.append(start + length / 2);
    }
    return centres;
  };
  int bottom = body.bottom();
  while (bottom > body.top() && runsAt(bottom).isEmpty()) --bottom;
  if (bottom <= body.top()) return {};
  int top = bottom;
  while (top > body.top() && runsAt(top - 1).size() == runsAt(bottom).size()) --top;
  QList<QPoint> buttons;
  for (const int x : runsAt(bottom)) buttons.append({x, (top + bottom) / 2});
  return buttons;
}

// --- xdotool ------------------------------------------------------------------------------------

inline QString XdotoolPath() {
  return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// Runs xdotool with the arguments and returns what it printed.
inline QString Xdo(const QStringList& arguments) {
  QProcess xdo;
  xdo.start(XdotoolPath(), arguments);
  xdo.waitForFinished(20000);
  return QString::fromLocal8Bit(xdo.readAllStandardOutput());
}

inline void MoveMouse(QPoint to) {
  Xdo({"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
}

inline void Click(QPoint at) {
  MoveMouse(at);
  Xdo({"click", "1"});
}

inline void TypeText(const QString& text) {
  Xdo({"type", "--delay", "12", text});
}

// Key names as xdotool knows them ("Return", "Down", "y").
inline void PressKeys(const QStringList& keys) {
  Xdo(QStringList{"key", "--delay", "40"} + keys);
}

// The ids of the mapped windows whose name matches the pattern (a regular expression).
inline QStringList VisibleWindowsNamed(const QString& pattern) {
  return Xdo({"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
}

// --- Waiting for the screen ---------------------------------------------------------------------

inline constexpr int kWaitMs = 15000;  // the longest wait for anything the program does

// Polls the condition, letting events run, until it holds; false after ms with the reason in why.
inline bool WaitFor(const std::function<bool()>& condition, const QString& what, QString& why,
                    int ms = kWaitMs) {
  if (QTest::qWaitFor(condition, ms)) return true;
  why = QStringLiteral("timed out waiting for ") + what;
  return false;
}

// Waits until the grid at box shows exactly that many symbols.
inline bool WaitForFilled(QPoint box, int cells, QString& why) {
  int shown = -1;
  if (QTest::qWaitFor([&] { return (shown = FilledCells(Screen(), box)) == cells; }, kWaitMs))
    return true;
  why = QStringLiteral("the grid shows %1 symbols, not %2").arg(shown).arg(cells);
  return false;
}

// Waits until the grid at box is full after Solve; a balloon on the way is a failure.
inline bool WaitForSolved(QPoint box, QString& why) {
  bool balloon = false;
  const bool done = QTest::qWaitFor(
      [&] {
        const QImage shot = Screen();
        balloon = ColourBounds(shot, kMsgColour).width() > 100;
        return balloon || FilledCells(shot, box) == 81;
      },
      kWaitMs);
  if (done && !balloon) return true;
  why = balloon ? QStringLiteral("a balloon came up instead of the solution")
                : QStringLiteral("the grid did not fill");
  return false;
}

// Waits for a balloon body in the message-box colour with its buttons; shot is the screen then.
inline bool WaitForBalloon(QImage& shot, QRect& body, QString& why) {
  return WaitFor(
      [&] {
        shot = Screen();
        body = ColourBounds(shot, kMsgColour);
        return body.width() > 200 && body.height() > 60 && !BalloonButtons(shot, body).isEmpty();
      },
      QStringLiteral("a balloon"), why);
}

inline bool WaitForBalloonGone(QString& why) {
  return WaitFor([] { return ColourBounds(Screen(), kMsgColour).isNull(); },
                 QStringLiteral("the balloon to close"), why);
}

// Waits for the file dialog with the title, types the path into its name box and presses
// Return until the dialog goes (the first Return may only close the name box's completion list).
inline bool AcceptFileDialog(const QString& title, const QString& path, QString& why) {
  if (!WaitFor([&] { return !VisibleWindowsNamed(title).isEmpty(); },
               QStringLiteral("the dialog \"%1\"").arg(title), why))
    return false;
  TypeText(path);
  for (int tries = 0; tries < 3; ++tries) {
    PressKeys({QStringLiteral("Return")});
    if (QTest::qWaitFor([&] { return VisibleWindowsNamed(title).isEmpty(); }, 2000)) return true;
  }
  why = QStringLiteral("the dialog \"%1\" stayed open after %2").arg(title, path);
  return false;
}

// Keeps the photograph in the folder NORVANE_SHOT_DIR names, when that is set.
inline void KeepShot(const QImage& shot, const QString& name) {
  const QString folder = qEnvironmentVariable("NORVANE_SHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  shot.save(QDir(folder).filePath(name));
}

// --- The clipboard ------------------------------------------------------------------------------

// Puts text on the clipboard, served by this test while it waits; false with the reason in why.
inline bool OfferOnClipboard(const QString& text, QString& why) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  return WaitFor([&] { return clipboard->ownsClipboard() && clipboard->text() == text; },
                 QStringLiteral("this test to own the clipboard"), why);
}

// The grid as the program copies it with Ctrl+Shift+C; false with the reason in why.
inline bool CopiedGrid(QString& grid, QString& why) {
  const QString marker = QStringLiteral("not copied yet");
  if (!OfferOnClipboard(marker, why)) return false;
  PressKeys({"ctrl+shift+c"});
  QClipboard* clipboard = QGuiApplication::clipboard();
  return WaitFor(
      [&] {
        if (clipboard->ownsClipboard()) return false;
        grid = clipboard->text();
        return grid != marker && !grid.isEmpty();
      },
      QStringLiteral("the program's Copy puzzle"), why);
}

// --- The program --------------------------------------------------------------------------------

// The program copied into a folder of its own that holds an empty settings file (so no first-run
// agreement shows), started with the X display, and killed when this object goes.
class RunningProgram {
 public:
  ~RunningProgram() { Stop(); }

  // What the settings file holds when the program starts; empty by default.
  void SetSettingsText(const QByteArray& text) { settings_text_ = text; }

  // Starts the program and waits until its grid shows; false with the reason in why otherwise.
  bool Start(QString& why) {
    Stop();
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>();
    const QString program = folder_->filePath(QStringLiteral("norvane"));
    QFile settings(folder_->filePath(QStringLiteral("SuDoku.ini")));
    if (!folder_->isValid() ||
        (!QFile::exists(program) && !QFile::copy(NORVANE_APP_PATH, program)) ||
        !QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner) ||
        !settings.open(QIODevice::WriteOnly) ||
        settings.write(settings_text_) != settings_text_.size()) {
      why = QStringLiteral("cannot prepare the program's folder");
      return false;
    }
    settings.close();
    // The picture reader module goes beside the program, where the program looks for it.
    const QString module = QFileInfo(QStringLiteral(NORVANE_APP_PATH))
                               .dir()
                               .filePath(QStringLiteral("libnorvane-vision.so"));
    const QString moduleCopy = folder_->filePath(QStringLiteral("libnorvane-vision.so"));
    if (QFile::exists(module) && !QFile::exists(moduleCopy) && !QFile::copy(module, moduleCopy)) {
      why = QStringLiteral("cannot copy the picture reader module beside the program");
      return false;
    }
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process_->setProcessEnvironment(environment);
    process_->setWorkingDirectory(folder_->path());
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(program, {});
    if (!process_->waitForStarted()) {
      why = QStringLiteral("the program did not start: ") + process_->errorString();
      return false;
    }
    if (!QTest::qWaitFor([this] { return (box_ = FindGridBox(Screen())).x() >= 0; }, 10000)) {
      why = QStringLiteral("no grid showed on the screen");
      return false;
    }
    return true;
  }

  // Kills the program; the folder and the files saved in it stay until this object goes.
  void Stop() {
    if (!process_) return;
    process_->kill();
    process_->waitForFinished();
    process_.reset();
  }

  qint64 Pid() const { return process_ ? process_->processId() : 0; }

  // Waits for the program to end by itself (its window closed); false with the reason in why.
  bool WaitForExit(QString& why) {
    if (!process_ || !process_->waitForFinished(kWaitMs)) {
      why = QStringLiteral("the program did not end");
      return false;
    }
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0) {
      why = QStringLiteral("the program ended with status %1").arg(process_->exitCode());
      return false;
    }
    process_.reset();
    return true;
  }

  // Clicks toolbar button n, then rests the mouse on the status strip, away from tooltips.
  void ClickButton(int n) const {
    Click(ToolButtonCentre(Client(), n));
    MoveMouse(Client() + QPoint(4, kClientSize.height() - kStatusHeight / 2));
  }

  // Clicks cell 1 and types the grid, "0" for an empty cell; waits until the grid shows it.
  bool TypeGrid(const QString& grid, QString& why) const {
    Click(CellRect(box_, 1).center());
    TypeText(grid);
    return WaitForFilled(box_, static_cast<int>(81 - grid.count(QLatin1Char('0'))), why);
  }

  QImage LevelLabel() const { return Screen().copy(LevelLabelArea(Client())); }
  QString FilePath(const QString& name) const { return folder_->filePath(name); }
  QPoint Box() const { return box_; }                    // the grid box on the screen
  QPoint Client() const { return box_ - kBoxInClient; }  // the client area on the screen

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<QProcess> process_;
  QByteArray settings_text_;
  QPoint box_{-1, -1};
};

}  // namespace norvane::x11
