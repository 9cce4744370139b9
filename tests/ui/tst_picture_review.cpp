// The review dialog of a puzzle read from a picture, on readings made up here: the verdict line
// as cells are corrected, the uncertain cells shaded and listed, the cells to check first where
// the digits clash or admit no solution, the keys, and the cells' accessible names.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "ui/picture/picture_review.h"
#include "ui/picture/review_grid.h"
#include "ui/windows_left.h"

using norvane::PictureReview;
using norvane::ReadingVerdict;
using norvane::ReviewCell;
using Kind = norvane::ReadingVerdict::Kind;
using Unsure = QList<QPair<int, float>>;  // cells read below certainty, with their confidence

namespace {

// One solution, 30 digits; its solution.
const QString kPuzzle = QStringLiteral(
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
constexpr float kSure = 0.99f;

// A reading of grid (81 digits, "0" empty) with every cell read kSure, except those in unsure
// (cell index, confidence). The straightened picture is a grey square.
norvane::vision::PictureReading Reading(const QString& grid, const Unsure& unsure = {}) {
  norvane::vision::PictureReading reading;
  for (int i = 0; i < 81; ++i) reading.cells[i] = {grid[i].digitValue(), kSure};
  for (const auto& [i, confidence] : unsure) reading.cells[i].confidence = confidence;
  reading.grid = QImage(300, 300, QImage::Format_Grayscale8);
  reading.grid.fill(200);
  return reading;
}

QString With(QString grid, int index, QChar digit) {
  grid[index] = digit;
  return grid;
}

// The rating stands in for the creator's: the tests here are about the dialog, and a rating
// that counts its calls shows when the dialog asks for one.
struct CountingRate {
  int calls = 0;
  QString operator()(const QString&) {
    ++calls;
    return QStringLiteral("4");
  }
};

}  // namespace

class TestPictureReview : public QObject {
  Q_OBJECT

 private slots:
  void init() { rate_ = {}; }
  void cleanup() {
    review_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void judgeReading_data();
  void judgeReading();
  void verdictFollowsTheCells_data();
  void verdictFollowsTheCells();
  void levelIsAskedForOneSolutionOnly();
  void uncertainCellsAreShadedAndListed_data();
  void uncertainCellsAreShadedAndListed();
  void typingOverAnUncertainCellSettlesIt();
  void cellsToCheckFirst_data();
  void cellsToCheckFirst();
  void keysEditAndMove_data();
  void keysEditAndMove();
  void enterAcceptsAndEscapeRejects_data();
  void enterAcceptsAndEscapeRejects();
  void cellsHaveAccessibleNames();

 private:
  PictureReview& Show(const norvane::vision::PictureReading& reading) {
    review_ = std::make_unique<PictureReview>(reading, QStringLiteral("grid.png"),
                                              [this](const QString& p) { return rate_(p); });
    review_->show();
    QApplication::setActiveWindow(review_.get());
    if (!QTest::qWaitForWindowActive(review_.get())) qWarning("the dialog did not activate");
    return *review_;
  }
  ReviewCell* Cell(int i) const { return review_->Grid()->Cell(i); }
  void Key(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }
  int Focused() const {
    auto* cell = qobject_cast<ReviewCell*>(QApplication::focusWidget());
    return cell == nullptr ? -1 : cell->Index();
  }

  CountingRate rate_;
  std::unique_ptr<PictureReview> review_;
};

void TestPictureReview::judgeReading_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<qlonglong>("budget");  // the count's steps
  QTest::addColumn<int>("kind");
  QTest::addColumn<QList<int>>("clashing");
  QTest::addColumn<QString>("line");  // the verdict line's start
  const QString empty(81, QLatin1Char('0'));
  const qlonglong plenty = norvane::kVerdictCountBudget;
  QTest::newRow("one") << kPuzzle << plenty << int(Kind::One) << QList<int>{}
                       << "Exactly one solution.";
  QTest::newRow("an empty grid: several")
      << empty << plenty << int(Kind::Several) << QList<int>{} << "Several solutions";
  QTest::newRow("an empty grid, 10 steps: could not tell")
      << empty << 10LL << int(Kind::Unknown) << QList<int>{} << "Could not tell";
  QTest::newRow("clashing cells listed, whatever the budget")
      << With(With(kPuzzle, 8, QLatin1Char('5')), 80, QLatin1Char('7')) << 0LL << int(Kind::Clash)
      << QList<int>{0, 8, 71, 79, 80} << "The digits clash";
}

// The verdict on its own, with the count's budget: the line without a level.
void TestPictureReview::judgeReading() {
  QFETCH(QString, grid);
  QFETCH(qlonglong, budget);
  QFETCH(int, kind);
  QFETCH(QList<int>, clashing);
  QFETCH(QString, line);
  const ReadingVerdict verdict = norvane::JudgeReading(grid.toStdString(), budget);
  QCOMPARE(static_cast<int>(verdict.kind), kind);
  QCOMPARE(QList<int>(verdict.clashing.begin(), verdict.clashing.end()), clashing);
  QVERIFY2(norvane::VerdictText(verdict, QString()).startsWith(line),
           qPrintable(norvane::VerdictText(verdict, QString())));
}

void TestPictureReview::verdictFollowsTheCells_data() {
  QTest::addColumn<QString>("read");
  QTest::addColumn<int>("cell");      // the cell typed over, -1 for none
  QTest::addColumn<int>("key");       // the key typed there
  QTest::addColumn<int>("kind");      // the verdict afterwards
  QTest::addColumn<QString>("line");  // a pattern the verdict line matches
  QTest::addColumn<bool>("loads");    // Load puzzle is enabled
  const int none = static_cast<int>(Kind::None);
  QTest::newRow("as read: one solution")
      << kPuzzle << -1 << 0 << int(Kind::One) << "^Exactly one solution, level 4\\.$" << true;
  // kPuzzle has one solution, so any other digit that does not clash leaves none.
  QTest::newRow("a wrong digit that clashes with nothing")
      << kPuzzle << 2 << int(Qt::Key_1) << none << "^No solution" << true;
  QTest::newRow("a second 5 in row A")
      << kPuzzle << 2 << int(Qt::Key_5) << int(Kind::Clash) << "^The digits clash" << false;
  QTest::newRow("a second 9 in column 2")
      << kPuzzle << 1 << int(Qt::Key_9) << int(Kind::Clash) << "clash" << false;
  QTest::newRow("a second 8 in block 1")
      << kPuzzle << 10 << int(Qt::Key_8) << int(Kind::Clash) << "clash" << false;
  QTest::newRow("the clash typed away")
      << With(kPuzzle, 2, QLatin1Char('5')) << 2 << int(Qt::Key_Delete) << int(Kind::One)
      << "^Exactly one" << true;
  QTest::newRow("the wrong digit corrected")
      << With(kPuzzle, 2, QLatin1Char('1')) << 2 << int(Qt::Key_4) << int(Kind::One)
      << "^Exactly one" << true;
  QTest::newRow("only the first three rows: several")
      << kPuzzle.left(27) + QString(54, QLatin1Char('0')) << -1 << 0 << int(Kind::Several)
      << "^Several solutions" << true;
  QTest::newRow("a full grid emptied to one cell short")
      << kSolution << 40 << int(Qt::Key_Space) << int(Kind::One) << "^Exactly one" << true;
}

void TestPictureReview::verdictFollowsTheCells() {
  QFETCH(QString, read);
  QFETCH(int, cell);
  QFETCH(int, key);
  QFETCH(int, kind);
  QFETCH(QString, line);
  QFETCH(bool, loads);
  PictureReview& review = Show(Reading(read));
  if (cell >= 0) {
    QTest::mouseClick(Cell(cell), Qt::LeftButton);
    Key(static_cast<Qt::Key>(key));
  }
  QCOMPARE(static_cast<int>(review.Verdict().kind), kind);
  QVERIFY2(QRegularExpression(line).match(review.VerdictLine()->text()).hasMatch(),
           qPrintable(review.VerdictLine()->text()));
  QCOMPARE(review.LoadButton()->isEnabled(), loads);
}

void TestPictureReview::levelIsAskedForOneSolutionOnly() {
  Show(Reading(With(kPuzzle, 2, QLatin1Char('5'))));
  QCOMPARE(rate_.calls, 0);
  QTest::mouseClick(Cell(2), Qt::LeftButton);
  Key(Qt::Key_4);
  QCOMPARE(rate_.calls, 1);
  Key(Qt::Key_1);
  QCOMPARE(rate_.calls, 1);
}

void TestPictureReview::uncertainCellsAreShadedAndListed_data() {
  QTest::addColumn<Unsure>("unsure");
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("focus");  // one solution: the least certain cell has the focus
  QTest::newRow("three") << Unsure{{30, 0.85f}, {10, 0.5f}, {20, 0.7f}}
                         << "3 cells could not be read with certainty (shaded), least certain "
                            "first: B2, C3, D4."
                         << 10;
  Unsure fourteen;
  for (int i = 0; i < 14; ++i) fourteen << qMakePair(i * 5, 0.2f + 0.05f * i);
  QTest::newRow("fourteen: twelve named")
      << fourteen
      << "14 cells could not be read with certainty (shaded), least certain first: A1, A6, B2, "
         "B7, C3, C8, D4, D9, E5, F1, F6, G2 and 2 more."
      << 0;
}

void TestPictureReview::uncertainCellsAreShadedAndListed() {
  QFETCH(Unsure, unsure);
  QFETCH(QString, line);
  QFETCH(int, focus);
  PictureReview& review = Show(Reading(kPuzzle, unsure));
  QCOMPARE(review.UncertainLine()->text(), line);
  for (int i = 0; i < 81; ++i) {
    const bool doubtful = std::any_of(unsure.begin(), unsure.end(),
                                      [i](const QPair<int, float>& u) { return u.first == i; });
    QCOMPARE(Cell(i)->Shown(), doubtful ? ReviewCell::Look::Uncertain : ReviewCell::Look::Certain);
  }
  QCOMPARE(Focused(), focus);
  QVERIFY(review.ToCheck().empty());
}

void TestPictureReview::typingOverAnUncertainCellSettlesIt() {
  PictureReview& review = Show(Reading(kPuzzle, {{10, 0.5f}}));
  QCOMPARE(Focused(), 10);
  Key(Qt::Key_7);
  QCOMPARE(Cell(10)->Digit(), 7);
  QCOMPARE(Cell(10)->Shown(), ReviewCell::Look::Certain);
  QCOMPARE(review.UncertainLine()->text(),
           QStringLiteral("1 cell could not be read with certainty; each of them has been typed "
                          "over."));
  QVERIFY(Show(Reading(kPuzzle)).UncertainLine()->text().startsWith("Every cell was read"));
}

void TestPictureReview::cellsToCheckFirst_data() {
  QTest::addColumn<QString>("read");
  QTest::addColumn<Unsure>("unsure");
  QTest::addColumn<QList<int>>("order");  // the first numbered cells, first to check first
  QTest::addColumn<int>("count");         // how many are numbered
  // No solution: the digits read (not the empty cells), least certain first; at least three.
  QTest::newRow("no solution, one doubtful digit")
      << With(kPuzzle, 2, QLatin1Char('1')) << Unsure{{2, 0.6f}, {5, 0.3f}} << QList<int>{2}
      << 3;  // cell 5 is empty: an empty cell read wrongly cannot leave none
  QTest::newRow("no solution, four doubtful digits")
      << With(kPuzzle, 2, QLatin1Char('1')) << Unsure{{4, 0.8f}, {2, 0.6f}, {0, 0.7f}, {80, 0.85f}}
      << QList<int>{2, 0, 4, 80} << 4;
  // Clashing digits: the clashing cells only, least certain first.
  QTest::newRow("a 5 in A9 that row A and column 9 have")
      << With(kPuzzle, 8, QLatin1Char('5')) << Unsure{{8, 0.7f}, {71, 0.8f}, {4, 0.2f}}
      << QList<int>{8, 71, 0} << 3;
}

// The dialog says so, numbers the cells to check, and the first of them has the focus.
void TestPictureReview::cellsToCheckFirst() {
  QFETCH(QString, read);
  QFETCH(Unsure, unsure);
  QFETCH(QList<int>, order);
  QFETCH(int, count);
  PictureReview& review = Show(Reading(read, unsure));
  const std::vector<int> toCheck = review.ToCheck();
  QCOMPARE(static_cast<int>(toCheck.size()), count);
  for (int n = 0; n < order.size(); ++n) {
    QCOMPARE(toCheck[n], order[n]);
    QCOMPARE(Cell(order[n])->Rank(), n + 1);
  }
  QCOMPARE(Focused(), order.first());
  QVERIFY2(review.VerdictLine()->text().contains("least certain first"),
           qPrintable(review.VerdictLine()->text()));
}

void TestPictureReview::keysEditAndMove_data() {
  QTest::addColumn<QList<int>>("keys");  // typed from cell 0 (A1)
  QTest::addColumn<int>("focus");        // where the focus is afterwards
  QTest::addColumn<QString>("row");      // row A afterwards
  const QString rowA = kPuzzle.left(9);  // 530070000
  QTest::newRow("a digit") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_4} << 2
                           << QStringLiteral("534070000");
  QTest::newRow("arrows stop at the edges")
      << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right} << 10 << rowA;
  for (const auto& [name, key] :
       {std::pair{"0", Qt::Key_0}, std::pair{"Delete", Qt::Key_Delete},
        std::pair{"Backspace", Qt::Key_Backspace}, std::pair{"Space", Qt::Key_Space}}) {
    QTest::newRow(qPrintable(QStringLiteral("%1 empties").arg(name)))
        << QList<int>{Qt::Key_Right, key} << 1 << QStringLiteral("500070000");
  }
  QTest::newRow("letters do nothing") << QList<int>{Qt::Key_A, Qt::Key_X} << 0 << rowA;
}

void TestPictureReview::keysEditAndMove() {
  QFETCH(QList<int>, keys);
  QFETCH(int, focus);
  QFETCH(QString, row);
  PictureReview& review = Show(Reading(kPuzzle));
  QCOMPARE(Focused(), 0);
  for (const int key : keys) Key(static_cast<Qt::Key>(key));
  QCOMPARE(Focused(), focus);
  QCOMPARE(review.Puzzle().left(9), row);
  QCOMPARE(review.Puzzle().mid(9), kPuzzle.mid(9));
}

void TestPictureReview::enterAcceptsAndEscapeRejects_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("result");
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
  QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

// From a cell, where the keys are typed.
void TestPictureReview::enterAcceptsAndEscapeRejects() {
  QFETCH(int, key);
  QFETCH(int, result);
  PictureReview& review = Show(Reading(kPuzzle));
  QTest::mouseClick(Cell(40), Qt::LeftButton);
  Key(static_cast<Qt::Key>(key));
  QVERIFY(review.isHidden());
  QCOMPARE(review.result(), result);
}

void TestPictureReview::cellsHaveAccessibleNames() {
  Show(Reading(kPuzzle, {{1, 0.4f}}));
  QCOMPARE(Cell(0)->accessibleName(), QStringLiteral("Row 1, column 1"));
  QCOMPARE(Cell(80)->accessibleName(), QStringLiteral("Row 9, column 9"));
  QCOMPARE(Cell(13)->accessibleName(), QStringLiteral("Row 2, column 5"));
  QCOMPARE(Cell(0)->accessibleDescription(), QStringLiteral("5, read 99% sure"));
  QCOMPARE(Cell(1)->accessibleDescription(), QStringLiteral("3, read 40% sure, uncertain"));
  QCOMPARE(Cell(2)->accessibleDescription(), QStringLiteral("empty, read 99% sure"));
  QTest::mouseClick(Cell(2), Qt::LeftButton);
  Key(Qt::Key_4);
  QCOMPARE(Cell(2)->accessibleDescription(), QStringLiteral("4, as you typed it"));
}

QTEST_MAIN(TestPictureReview)
#include "tst_picture_review.moc"
