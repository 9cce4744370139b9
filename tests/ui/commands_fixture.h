// A main window on its own engine and creator, with every message box answered by the test:
// balloon boxes and the platform's boxes are recorded and answered from a list of answers.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QList>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "game/game.h"
#include "graphics/colours.h"
#include "ui/controls/toolbar.h"
#include "ui/main/cell_edit.h"
#include "ui/main/commands.h"
#include "ui/main/toolbar_buttons.h"
#include "ui/msgbox/msgfrm.h"
#include "ui/msgbox/platform_box.h"
#include "ui/program_parts.h"
#include "ui/windows_left.h"

namespace norvane::test {

// A puzzle with one solution and 30 givens, and that solution.
inline const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
inline const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
inline constexpr std::uint32_t kFontCol = 0x00AA22;  // a SudFontCol no cell has by chance

// While it lives, balloon and platform boxes go to it. Each box takes the next answer of its
// kind (then 1 for a balloon, No or OK for a platform box once the answers run out).
class BoxAnswers {
 public:
  BoxAnswers() {
    SetBalloonResponder([this](const BalloonRequest& request) {
      balloons << request;
      if (on_balloon) on_balloon(request);
      return balloon_answers.isEmpty() ? 1 : balloon_answers.takeFirst();
    });
    SetPlatformBoxResponder([this](const PlatformMessage& message) {
      platform << message;
      if (!platform_answers.isEmpty()) return platform_answers.takeFirst();
      return message.buttons == BoxButtons::YesNo ? int(kAnswerNo) : int(kAnswerOk);
    });
  }
  ~BoxAnswers() {
    SetBalloonResponder({});
    SetPlatformBoxResponder({});
  }
  BoxAnswers(const BoxAnswers&) = delete;
  BoxAnswers& operator=(const BoxAnswers&) = delete;

  QStringList BalloonCaptions() const {
    QStringList captions;
    for (const BalloonRequest& r : balloons) captions << r.caption;
    return captions;
  }

  QList<BalloonRequest> balloons;
  QList<int> balloon_answers;
  std::function<void(const BalloonRequest&)> on_balloon;
  QList<PlatformMessage> platform;
  QList<int> platform_answers;
};

// One window per test, shown and active, with the boxes answered.
class WindowFixture {
 public:
  void Open(const Settings& settings = DefaultSettings()) {
    parts_ = std::make_unique<ProgramParts>();
    window_ = parts_->MakeWindow(settings);
    window_->show();
    window_->activateWindow();  // a real X server without a window manager needs the request
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    boxes_ = std::make_unique<BoxAnswers>();
  }
  void Close() {
    boxes_.reset();
    window_.reset();
    parts_.reset();
  }
  static Settings DefaultSettings() {
    Settings settings;
    settings.SudFontCol = kFontCol;
    return settings;
  }

  frmSOLVER& Window() const { return *window_; }
  Commands& Do() const { return window_->commands(); }
  Engine& TheEngine() const { return parts_->engine; }
  BoxAnswers& Boxes() const { return *boxes_; }
  CellEdit* Cell(int k) const { return window_->txtCELL(k); }

  // Writes grid into the puzzle as the user's own entries, in black, without an undo step ("0"
  // leaves a cell empty).
  void Enter(const QString& grid) {
    Game& game = window_->Puzzle();
    for (int k = 1; k <= 81; ++k) {
      game.Write(k, grid.mid(k - 1, 1));
      game.SetInk(k, Ink::Black);
    }
  }
  // The cells as a GridString, "0" for an empty cell.
  QString Shown() const {
    QString grid;
    for (int k = 1; k <= 81; ++k)
      grid += Cell(k)->text().isEmpty() ? QStringLiteral("0") : Cell(k)->text();
    return grid;
  }
  QString Level() const { return window_->LevLabel()->text(); }

  // The grid as the user sees it: the symbols, each cell's text colour and the level label.
  struct Look {
    QString cells;
    QList<std::uint32_t> colours;
    QString level;
  };
  Look Seen() const {
    Look look{Shown(), {}, Level()};
    for (int k = 1; k <= 81; ++k) look.colours << Cell(k)->TextColour();
    return look;
  }
  // Fails the test unless the grid looks as expected.
  void ExpectLook(const Look& expected) const {
    const Look now = Seen();
    QCOMPARE(now.cells, expected.cells);
    QCOMPARE(now.level, expected.level);
    for (int k = 1; k <= 81; ++k)
      QVERIFY2(now.colours[k - 1] == expected.colours[k - 1],
               qPrintable(QStringLiteral("the colour of cell %1").arg(k)));
  }

  // A key pressed where the keyboard focus is, as the user presses it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QWidget* focus = FocusForKeys();
    QVERIFY2(focus != nullptr, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
  }
  // Types text one key at a time, each key where the focus is when it comes.
  void Type(const QString& text) const {
    for (const QChar c : text) {
      QWidget* focus = FocusForKeys();
      QVERIFY2(focus != nullptr, "no widget has the keyboard focus");
      QTest::keyClick(focus, c.toLatin1());
    }
  }
  // A click in cell k selects its symbol, so the one typed takes its place.
  void TypeAt(int k, const QString& symbol) const {
    Cell(k)->setFocus();
    Cell(k)->selectAll();
    Type(symbol);
  }
  // grid on the clipboard, then Edit > Paste puzzle: the puzzle as Open or Paste loads it.
  void PasteGrid(const QString& grid) const {
    QGuiApplication::clipboard()->setText(grid);
    window_->findChild<QAction*>(QStringLiteral("mnuPastePuzzle"))->trigger();
  }
  // A real click on a toolbar button.
  void Click(ToolButton button) const {
    ToolbarControl* tb = window_->TB1();
    QTest::mouseClick(tb, Qt::LeftButton, {}, tb->ButtonRect(static_cast<int>(button)).center());
  }

 private:
  // The offscreen platform activates a pop-up menu when it opens but not the window again when
  // it closes (a desktop does): the window is made active again before the next key.
  QWidget* FocusForKeys() const {
    if (QApplication::focusWidget() == nullptr && window_->isVisible()) {
      QApplication::setActiveWindow(window_.get());
      if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) return nullptr;
    }
    return QApplication::focusWidget();
  }

  std::unique_ptr<ProgramParts> parts_;
  std::unique_ptr<frmSOLVER> window_;
  std::unique_ptr<BoxAnswers> boxes_;
};

}  // namespace norvane::test
