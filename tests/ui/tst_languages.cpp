// The program in the desktop's language. Run with LANG set to German, French or Spanish (one
// registration each): the language is chosen as the program chooses it at start, and then the
// menus, the hint sentences of every technique, the explanation of a solve and Qt's own dialogs
// speak it, and no text of the menus, dialogs and status strip is cut off.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "game/engine_text.h"
#include "game/hint_grades.h"
#include "language/translations.h"
#include "ui/commands_fixture.h"
#include "ui/dialogs/aboutfrm.h"
#include "ui/dialogs/booklet_dialog.h"
#include "ui/dialogs/eulafrm.h"
#include "ui/dialogs/settingfrm.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/dialogs/statistics_store.h"
#include "ui/explain/explain_panel.h"
#include "ui/picture/picture_review.h"

using norvane::BalloonRequest;
using norvane::StepKind;
using norvane::test::kPuzzle;

namespace {

// Each menu item by its path of English-independent places ("2/5": the fifth item of the second
// menu), with its text.
using MenuTexts = QMap<QString, QString>;

void CollectMenu(const QList<QAction*>& actions, const QString& path, MenuTexts& texts) {
  for (int i = 0; i < actions.size(); ++i) {
    QAction* action = actions[i];
    if (action->isSeparator() || action->text().isEmpty()) continue;
    const QString place = path + QLatin1Char('/') + QString::number(i);
    texts.insert(place, action->text());
    if (action->menu() != nullptr) CollectMenu(action->menu()->actions(), place, texts);
  }
}

// Texts that are the same in every language: digits, names.
bool SameInEveryLanguage(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9 ]*$"));
  return digits.match(text).hasMatch() || text == QLatin1String("SuDoku") ||
         text == QLatin1String("Sudoku");
}

// Every place a hint's clue can name: a row, a column, a block or a cell.
QList<norvane::HintClue> EveryPlace(StepKind technique) {
  QList<norvane::HintClue> places;
  for (const char unit : {'R', 'C', 'B'})
    for (int i = 1; i <= 9; ++i) places.append({technique, unit, i});
  for (int k = 1; k <= 81; ++k) places.append({technique, 'K', k});
  return places;
}

// The clue whose text is said, of the technique at some place; none when no place gives it.
std::optional<norvane::HintClue> ClueSaid(const QString& said, StepKind technique,
                                          QString (*text)(const norvane::HintClue&, int)) {
  for (const norvane::HintClue& clue : EveryPlace(technique))
    if (text(clue, 9) == said) return clue;
  return std::nullopt;
}

// Texts wider than the widget that shows them, as "class "text": widths". (Heights are the
// layout's: the level label is 13 pixels high in every language.)
QStringList CutOff(QWidget* top) {
  QStringList cut;
  const auto check = [&cut](QWidget* widget, const QString& text, const QSize& wanted) {
    if (!widget->isVisible() || text.isEmpty()) return;
    if (wanted.width() > widget->width())
      cut << QStringLiteral("%1 \"%2\": wants %3 pixels, has %4")
                 .arg(widget->metaObject()->className(), text)
                 .arg(wanted.width())
                 .arg(widget->width());
  };
  for (QLabel* label : top->findChildren<QLabel*>()) {
    if (label->wordWrap() || !label->pixmap().isNull()) continue;
    check(label, label->text(), label->minimumSizeHint());
  }
  for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
    check(button, button->text(), button->minimumSizeHint());
  return cut;
}

}  // namespace

class TestLanguages : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    language_ = qEnvironmentVariable("LANG").left(2);
    QVERIFY2(language_ != QLatin1String("en"), "run with LANG set to another language");
    norvane::InstallLanguage(norvane::ChooseLanguage(QString(), QLocale::system().uiLanguages()));
    QCOMPARE(norvane::CurrentLanguage(), language_);
  }
  void init() {
    ini_dir_ = std::make_unique<QTemporaryDir>();
    Open();
    Window().SetIniPath(ini_dir_->filePath(QStringLiteral("SuDoku.ini")));
  }
  void cleanup() {
    Close();
    ini_dir_.reset();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void everyMenuItemIsTranslated();
  void everyTechniquesHintIsSaidInTheLanguage_data();
  void everyTechniquesHintIsSaidInTheLanguage();
  void theExplanationSpeaksTheLanguage();
  void qtsOwnDialogsSpeakTheLanguage();
  void noTextIsCutOff();

 private:
  QAction* Item(const QString& name) const { return Window().findChild<QAction*>(name); }
  BalloonRequest Hint(int answer) {
    const int before = Boxes().balloons.size();
    Boxes().balloon_answers = {answer};
    Item(QStringLiteral("actHint"))->trigger();
    if (Boxes().balloons.size() != before + 1) return {};
    return Boxes().balloons.last();
  }
  // The texts of the window's menus in the language installed now, in a window of their own.
  MenuTexts WindowMenus() {
    MenuTexts texts;
    CollectMenu(Window().menuBar()->actions(), QString(), texts);
    return texts;
  }
  void ReopenIn(const QString& code) {
    Close();
    norvane::InstallLanguage(code);
    Open();
  }

  QString language_;
  std::unique_ptr<QTemporaryDir> ini_dir_;
};

void TestLanguages::everyMenuItemIsTranslated() {
  const MenuTexts spoken = WindowMenus();
  ReopenIn(QStringLiteral("en"));
  const MenuTexts english = WindowMenus();
  ReopenIn(language_);
  QCOMPARE(spoken.keys(), english.keys());
  QStringList untranslated;
  for (auto it = english.cbegin(); it != english.cend(); ++it) {
    if (spoken[it.key()] == it.value() && !SameInEveryLanguage(it.value()))
      untranslated << it.value();
  }
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void TestLanguages::everyTechniquesHintIsSaidInTheLanguage_data() {
  QTest::addColumn<int>("item");  // of Create New > Practise
  QTest::addColumn<int>("technique");
  QTest::newRow("hidden singles") << 0 << int(StepKind::kHiddenSingles);
  QTest::newRow("claiming") << 1 << int(StepKind::kClaiming);
  QTest::newRow("pointing") << 2 << int(StepKind::kPointing);
  QTest::newRow("hidden subsets") << 3 << int(StepKind::kHiddenSubsets);
  QTest::newRow("interchangeable squares") << 4 << int(StepKind::kSquares);
  QTest::newRow("naked pairs") << 5 << int(StepKind::kNakedPairs);
  QTest::newRow("cell forcing") << 6 << int(StepKind::kCellForcing);
}

// A practice puzzle of the technique, played with graded hints until the second grade names the
// technique: that sentence, the first grade's and the offer of the step are the language's, and
// none is the English one.
void TestLanguages::everyTechniquesHintIsSaidInTheLanguage() {
  QFETCH(int, item);
  QFETCH(int, technique);
  const auto rung = StepKind(technique);
  Item(QStringLiteral("mnuGradedHints"))->trigger();
  QVERIFY(Window().CurrentPlayOptions().GradedHints);
  Item(QStringLiteral("mnuPractise%1").arg(item))->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(Window().Puzzle().FilledCount() > 0, 20000);
  const QString offer =
      QCoreApplication::translate("EngineText", "Do you want to enter this number ?");
  QVERIFY(offer != QLatin1String("Do you want to enter this number ?"));
  bool named = false;
  for (int step = 0; step < 81 && !named && Window().Puzzle().FilledCount() < 81; ++step) {
    const QString where = Hint(norvane::kBalloonOk).prompt;
    const QString said = Hint(norvane::kBalloonOk).prompt;
    const BalloonRequest third = Hint(norvane::kBalloonYes);
    const auto place = ClueSaid(where, rung, norvane::HintWhereText);
    QVERIFY2(place.has_value(), qPrintable(where));
    QVERIFY2(third.prompt.endsWith(offer), qPrintable(third.prompt));
    QVERIFY2(!third.prompt.contains(QLatin1String(" only be ")), qPrintable(third.prompt));
    const auto clue = ClueSaid(said, rung, norvane::HintTechniqueText);
    named = clue.has_value();
    if (!named) continue;
    // The same sentences in English, for comparison.
    norvane::InstallLanguage(QStringLiteral("en"));
    const QString englishWhere = norvane::HintWhereText(*place);
    const QString englishSaid = norvane::HintTechniqueText(*clue);
    norvane::InstallLanguage(language_);
    QVERIFY2(where != englishWhere, qPrintable(where));
    QVERIFY2(said != englishSaid, qPrintable(said));
  }
  QVERIFY2(named, "the practice puzzle's hints never named its technique");
}

void TestLanguages::theExplanationSpeaksTheLanguage() {
  PasteGrid(kPuzzle);
  Window().activateWindow();
  QApplication::setActiveWindow(&Window());
  QVERIFY(QTest::qWaitForWindowActive(&Window()));
  QTest::keyClick(&Window(), Qt::Key_F9);
  norvane::ExplainPanel* panel = nullptr;
  QTRY_VERIFY((panel = Window().findChild<norvane::ExplainPanel*>()) != nullptr);
  auto* steps = panel->findChild<QTableView*>(QStringLiteral("tblSteps"));
  QVERIFY(steps != nullptr && steps->model()->rowCount() > 1);
  static const QRegularExpression english(
      QStringLiteral("appearce|could only|leaves|Removing|Set cell|Solved in"));
  for (int row = 0; row < steps->model()->rowCount(); ++row) {
    for (int column = 0; column < steps->model()->columnCount(); ++column) {
      const QString text = steps->model()->index(row, column).data().toString();
      QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
    }
  }
  const QStringList cut = CutOff(panel);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  panel->close();
}

void TestLanguages::qtsOwnDialogsSpeakTheLanguage() {
  QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
  const QString cancel = box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
  QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
}

// Each dialog shown at its size, and the main window at its own, in the language (the
// explanation window is looked at where it is opened).
void TestLanguages::noTextIsCutOff() {
  QStringList cut;
  const auto look = [&cut](QWidget& widget) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (const QString& text : CutOff(&widget))
      cut << QStringLiteral("%1: %2").arg(widget.metaObject()->className(), text);
    widget.close();
  };
  norvane::SettingFrm settings(ini_dir_->filePath(QStringLiteral("SuDoku.ini")), {});
  look(settings);
  norvane::Aboutfrm about;
  look(about);
  norvane::EULAfrm agreement;
  look(agreement);
  norvane::BookletDialog booklet;
  look(booklet);
  norvane::StatisticsStore store(ini_dir_->filePath(QStringLiteral("SuDoku.records")));
  norvane::StatisticsDialog statistics(store, QDate(2026, 12, 18));
  look(statistics);
  // A reading with one digit read unsure: every line of the review shows.
  norvane::vision::PictureReading reading;
  for (int i = 0; i < 81; ++i) reading.cells[i] = {kPuzzle[i].digitValue(), 0.99f};
  reading.cells[0].confidence = 0.4f;
  reading.grid = QImage(300, 300, QImage::Format_Grayscale8);
  reading.grid.fill(200);
  norvane::PictureReview review(reading, QStringLiteral("grid.png"),
                                [](const QString&) { return QStringLiteral("4"); });
  look(review);
  for (const QString& text : CutOff(&Window())) cut << QStringLiteral("frmSOLVER: ") + text;
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
