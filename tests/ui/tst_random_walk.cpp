// A seeded random walk through the real window: thousands of the user's steps (typing, the
// pop-up, hints taken and declined, Solve, Reset, Clear, Create New, Paste, Open, Undo, Redo),
// with the model's invariants checked after every one:
//   - the cells, their colours and the level label show exactly the model;
//   - Undo then Redo gives the same model back;
//   - Reset shows its reset point and nothing else, in black;
//   - no command but those that replace the puzzle changes the givens (the puzzle as given);
//     Solve and Hint move the reset point to the cells they load; Create New, Open, Paste and
//     Clear make what they show both the givens and the reset point.
// A failure names the seed and the step. NORVANE_WALK_SEED and NORVANE_WALK_STEPS choose
// another walk (scripts/random-walk.sh).
#include <QTemporaryDir>
#include <QtTest>
#include <random>
#include <set>

#include "ui/commands_fixture.h"
#include "ui/user_steps.h"

using norvane::Game;
using norvane::PuzzleState;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

namespace {

#ifdef NORVANE_SANITIZER_SAMPLE
constexpr int kDefaultSteps = 300;
#else
constexpr int kDefaultSteps = 3000;
#endif
constexpr unsigned kDefaultSeed = 20261215;

int FromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// The solution with its first three rows and last column emptied.
QString OtherPuzzle() {
  QString grid = kSolution;
  for (int k = 0; k < 81; ++k)
    if (k < 27 || k % 9 == 8) grid[k] = QLatin1Char('0');
  return grid;
}

enum class Kind { Type, Delete, Popup, Hint, Solve, Reset, Clear, Create, Paste, Open, Undo, Redo };

}  // namespace

class TestRandomWalk : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void walk();

 private:
  QString Step(Kind kind);  // does one step, returns what it did
  void CheckInvariants(Kind kind, const PuzzleState& before, const QString& where);

  std::unique_ptr<QTemporaryDir> dir_;
  std::mt19937 random_;
  QStringList files_;
  QStringList pastes_;
};

void TestRandomWalk::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  const QList<QPair<QString, QByteArray>> files = {
      {QStringLiteral("p.sud"), kPuzzle.toLatin1() + "\r\n"},
      {QStringLiteral("o.sud"), OtherPuzzle().toLatin1() + "\r\n"},
      {QStringLiteral("short.sud"), kPuzzle.left(80).toLatin1() + "\r\n"}};
  for (const auto& [name, bytes] : files) {
    QFile file(dir_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    files_ << file.fileName();
  }
  files_ << dir_->filePath(QStringLiteral("missing.sud"));
  pastes_ = {kPuzzle, OtherPuzzle(), kSolution, QStringLiteral("no puzzle here")};
  Open();
}

void TestRandomWalk::cleanup() {
  Close();
  dir_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

void TestRandomWalk::walk() {
  const unsigned seed = static_cast<unsigned>(FromEnvironment("NORVANE_WALK_SEED", kDefaultSeed));
  const int steps = FromEnvironment("NORVANE_WALK_STEPS", kDefaultSteps);
  random_.seed(seed);
  // Entries come most often, as they do for a player; the commands each now and then.
  const std::vector<std::pair<Kind, int>> weights = {
      {Kind::Type, 30}, {Kind::Delete, 6}, {Kind::Popup, 10}, {Kind::Hint, 6},
      {Kind::Solve, 4}, {Kind::Reset, 6},  {Kind::Clear, 2},  {Kind::Create, 5},
      {Kind::Paste, 3}, {Kind::Open, 3},   {Kind::Undo, 15},  {Kind::Redo, 8}};
  std::vector<int> w;
  for (const auto& [kind, weight] : weights) w.push_back(weight);
  std::discrete_distribution<int> pick(w.begin(), w.end());
  std::set<Kind> changed;
  for (int i = 1; i <= steps; ++i) {
    const Kind kind = weights[static_cast<std::size_t>(pick(random_))].first;
    const PuzzleState before = Window().Puzzle().State();
    const QString did = Step(kind);
    const QString where = QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(i).arg(did);
    CheckInvariants(kind, before, where);
    if (QTest::currentTestFailed()) return;
    if (!(Window().Puzzle().State() == before)) changed.insert(kind);
    Boxes().platform.clear();
    Boxes().balloons.clear();
  }
  // A long walk reaches the puzzle with every kind of step: one that never changes it has lost
  // its way to the model.
  if (steps >= 1000) QCOMPARE(changed.size(), weights.size());
}

QString TestRandomWalk::Step(Kind kind) {
  const norvane::test::UserSteps user{*this};
  auto below = [this](int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); };
  const int cell = below(81) + 1;
  switch (kind) {
    case Kind::Type: {
      const QString typed = QStringLiteral("1234567890x").mid(below(11), 1);
      user.TypeInto(cell, typed);
      return QStringLiteral("typed %1 into cell %2").arg(typed).arg(cell);
    }
    case Kind::Delete:
      user.DeleteIn(cell);
      return QStringLiteral("deleted in cell %1").arg(cell);
    case Kind::Popup: {
      const int item = below(10) - 1;
      user.ChooseFromPopup(cell, item);
      return QStringLiteral("pop-up of cell %1, item %2").arg(cell).arg(item);
    }
    case Kind::Hint: {
      const bool take = below(2) == 0;
      user.Hint(take);
      return take ? QStringLiteral("hint taken") : QStringLiteral("hint declined");
    }
    case Kind::Solve:
      Click(norvane::ToolButton::Solve);
      return QStringLiteral("Solve");
    case Kind::Reset:
      Click(norvane::ToolButton::Reset);
      return QStringLiteral("Reset");
    case Kind::Clear:
      Click(norvane::ToolButton::Clear);
      return QStringLiteral("Clear");
    case Kind::Create: {
      const int level = below(7);
      user.CreateNew(level);
      return QStringLiteral("Create New level %1").arg(level + 1);
    }
    case Kind::Paste: {
      const int n = below(static_cast<int>(pastes_.size()));
      user.Paste(pastes_[n]);
      return QStringLiteral("Paste of text %1").arg(n);
    }
    case Kind::Open: {
      const int n = below(static_cast<int>(files_.size()));
      user.Open(files_[n]);
      return QStringLiteral("Open of %1").arg(QFileInfo(files_[n]).fileName());
    }
    case Kind::Undo:
      user.Undo();
      return QStringLiteral("Undo");
    case Kind::Redo:
      user.Redo();
      return QStringLiteral("Redo");
  }
  return QString();
}

void TestRandomWalk::CheckInvariants(Kind kind, const PuzzleState& before, const QString& where) {
  Game& game = Window().Puzzle();
  const PuzzleState after = game.State();
  const QString differs = norvane::test::CellsDifferFromModel(*this);
  QVERIFY2(differs.isEmpty(), qPrintable(where + QStringLiteral(": ") + differs));

  const bool puzzleKept = after.givens == before.givens;
  switch (kind) {
    case Kind::Type:
    case Kind::Delete:
    case Kind::Popup:
      QVERIFY2(puzzleKept, qPrintable(where + ": the givens changed"));
      QVERIFY2(after.reset == before.reset, qPrintable(where + ": the reset point changed"));
      break;
    case Kind::Reset:
      QVERIFY2(puzzleKept, qPrintable(where + ": the givens changed"));
      QVERIFY2(after.symbols == after.reset, qPrintable(where + ": not the reset point shows"));
      for (int k = 1; k <= game.CellCount(); ++k) {
        QVERIFY2(game.State().IsEmpty(k) || game.InkOf(k) == norvane::Ink::Black,
                 qPrintable(where + QStringLiteral(": cell %1 is not black").arg(k)));
      }
      break;
    case Kind::Solve:
    case Kind::Hint:
      QVERIFY2(puzzleKept, qPrintable(where + ": the givens changed"));
      QVERIFY2(after.reset == before.reset || after.reset == before.symbols,
               qPrintable(where + ": the reset point is not the cells it loaded"));
      break;
    case Kind::Clear:
    case Kind::Create:
      QVERIFY2(after.givens == after.symbols && after.reset == after.symbols,
               qPrintable(where + ": the givens are not shown"));
      break;
    case Kind::Paste:
    case Kind::Open:
      QVERIFY2(after == before || (after.givens == after.symbols && after.reset == after.symbols),
               qPrintable(where + ": the givens are not what was loaded"));
      break;
    case Kind::Undo:
    case Kind::Redo:
      break;
  }

  if (!game.CanUndo()) return;
  Do().Undo();
  Do().Redo();
  QVERIFY2(game.State() == after, qPrintable(where + ": Undo then Redo changed the puzzle"));
  const QString differsAgain = norvane::test::CellsDifferFromModel(*this);
  QVERIFY2(differsAgain.isEmpty(), qPrintable(where + ", after Undo and Redo: " + differsAgain));
}

QTEST_MAIN(TestRandomWalk)
#include "tst_random_walk.moc"
