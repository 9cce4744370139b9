// Sequences of commands that once left the window showing something else than the puzzle on
// screen (Reset after Undo, Paste or Open), walked through the real window: after every step the
// cells, their colours and the level label are checked.
//
// A step is "command>expectation":
//   puzzle   the test puzzle: its givens in black, the other cells empty
//   solved   its solution: the givens in black, the rest in the program's colour
//   empty    every cell empty and black
//   cells:N  N cells filled
//   @i       exactly as after step i (0: the window as it opened)
#include <QTemporaryDir>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/user_steps.h"

using norvane::test::kFontCol;
using norvane::test::kPuzzle;
using norvane::test::kSolution;

class TestPuzzleSequences : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void sequence_data();
  void sequence();

 private:
  void Do(const QString& command);
  void Expect(const QString& expectation, const QList<Look>& looks, int step);
  void ExpectPuzzle(const QString& cells);

  std::unique_ptr<QTemporaryDir> dir_;
};

void TestPuzzleSequences::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QFile file(dir_->filePath(QStringLiteral("p.sud")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kPuzzle.toLatin1() + "\r\n");
  file.close();
  Open();
}

void TestPuzzleSequences::cleanup() {
  Close();
  dir_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

void TestPuzzleSequences::sequence_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("solve/clear/undo/reset")
      << QStringList{"enter>puzzle", "solve>solved", "clear>empty", "undo>@2", "reset>puzzle"};
  QTest::newRow("create/create/undo/reset")
      << QStringList{"create1>cells:*", "create2>cells:*", "undo>@1", "reset>@1"};
  QTest::newRow("paste/reset") << QStringList{"paste>puzzle", "reset>puzzle"};
  QTest::newRow("paste/solve/reset") << QStringList{"paste>puzzle", "solve>solved", "reset>@1"};
  QTest::newRow("open/reset") << QStringList{"open>puzzle", "reset>puzzle"};
  QTest::newRow("open/undo/redo/reset")
      << QStringList{"open>puzzle", "undo>@0", "redo>@1", "reset>puzzle"};
  QTest::newRow("hint taken/undo") << QStringList{"enter>puzzle", "hint>cells:31", "undo>@1"};
}

void TestPuzzleSequences::sequence() {
  QFETCH(QStringList, steps);
  QList<Look> looks{Seen()};
  for (int i = 0; i < steps.size(); ++i) {
    const QStringList parts = steps[i].split(QLatin1Char('>'));
    Do(parts[0]);
    Expect(parts[1], looks, i + 1);
    if (QTest::currentTestFailed()) {
      qWarning("after step %d (%s)", i + 1, qPrintable(steps[i]));
      return;
    }
    const QString differs = norvane::test::CellsDifferFromModel(*this);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    looks << Seen();
  }
}

void TestPuzzleSequences::Do(const QString& command) {
  const norvane::test::UserSteps user{*this};
  if (command == QLatin1String("enter")) {
    Enter(kPuzzle);
  } else if (command == QLatin1String("solve")) {
    Click(norvane::ToolButton::Solve);
  } else if (command == QLatin1String("clear")) {
    Click(norvane::ToolButton::Clear);
  } else if (command == QLatin1String("reset")) {
    Click(norvane::ToolButton::Reset);
  } else if (command == QLatin1String("undo")) {
    user.Undo();
  } else if (command == QLatin1String("redo")) {
    user.Redo();
  } else if (command.startsWith(QLatin1String("create"))) {
    user.CreateNew(command.mid(6).toInt() - 1);
  } else if (command == QLatin1String("paste")) {
    user.Paste(kPuzzle);
  } else if (command == QLatin1String("open")) {
    user.Open(dir_->filePath(QStringLiteral("p.sud")));
  } else if (command == QLatin1String("hint")) {
    user.Hint(true);
  } else {
    QFAIL(qPrintable(QStringLiteral("no such step: ") + command));
  }
}

void TestPuzzleSequences::Expect(const QString& expectation, const QList<Look>& looks, int step) {
  if (expectation.startsWith(QLatin1Char('@'))) {
    ExpectLook(looks[expectation.mid(1).toInt()]);
  } else if (expectation == QLatin1String("puzzle")) {
    ExpectPuzzle(kPuzzle);
  } else if (expectation == QLatin1String("solved")) {
    QCOMPARE(Shown(), kSolution);
    for (int k = 1; k <= 81; ++k) {
      QCOMPARE(Cell(k)->TextColour(), kPuzzle[k - 1] == QLatin1Char('0') ? kFontCol : 0u);
    }
  } else if (expectation == QLatin1String("empty")) {
    QCOMPARE(Shown(), QString(81, QLatin1Char('0')));
    for (int k = 1; k <= 81; ++k) QCOMPARE(Cell(k)->TextColour(), 0u);
  } else if (expectation.startsWith(QLatin1String("cells:"))) {
    const QString count = expectation.mid(6);
    const int filled = 81 - static_cast<int>(Shown().count(QLatin1Char('0')));
    if (count == QLatin1String("*")) {
      QVERIFY(filled > 16 && Shown() != looks[step - 1].cells);  // a new puzzle
    } else {
      QCOMPARE(filled, count.toInt());
    }
  } else {
    QFAIL(qPrintable(QStringLiteral("no such expectation: ") + expectation));
  }
}

// The givens show in black; what is empty is empty. The colour of an empty cell does not show.
void TestPuzzleSequences::ExpectPuzzle(const QString& cells) {
  QCOMPARE(Shown(), cells);
  for (int k = 1; k <= 81; ++k) {
    if (cells[k - 1] != QLatin1Char('0')) QCOMPARE(Cell(k)->TextColour(), 0u);
  }
}

QTEST_MAIN(TestPuzzleSequences)
#include "tst_puzzle_sequences.moc"
