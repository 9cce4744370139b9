// With a translation installed, what is stored (the kept game, the record of games, puzzle
// files, the settings file) stays byte for byte what it is without one, and what is shown (the
// reasons in messages, the categories' and hints' texts) comes from the translation.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "files/play_options.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "files/records_file.h"
#include "files/settings.h"
#include "files/startup.h"
#include "game/game_records.h"
#include "game/hint_grades.h"
#include "game/kept_game.h"
#include "game/record_text.h"

namespace {

// Translates every text of every context to itself in angle brackets, so that a translated
// text is told from the English one.
class BracketTranslator : public QTranslator {
 public:
  // No message file is loaded, so the base class would call itself empty and installTranslator
  // would return false, which the tests take as a failure.
  bool isEmpty() const override { return false; }
  // The context, the disambiguation and the plural number are ignored, so a lookup from any class
  // gets an answer. "Level 3" gives "<Level 3>".
  QString translate(const char*, const char* source, const char*, int) const override {
    return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
  }
};

// The session's values are positional and have to follow the order its type expects.
norvane::KeptGame SomeGame() {
  norvane::KeptGame game;
  game.state = norvane::PuzzleState::Empty(81);
  game.state.level = QStringLiteral("Level : 4");
  game.session = {65000, true, false, 2, 1, true};
  return game;
}

// Every kind of line of the record: categories, games, runs of days and the open game.
norvane::RecordsData SomeRecords() {
  using norvane::RecordCategory;
  // A fixed time in UTC: the record is built anew for each call of a producer, and the current
  // time would make two results differ by themselves.
  const QDateTime ended(QDate(2026, 12, 17), QTime(23, 15), Qt::UTC);
  norvane::RecordsData data;
  // The 3 and the 95000 in the totals are the hints and the time of the one game listed on the
  // next line.
  data.Of(RecordCategory::kLevel2) = {2, 1, 0, 1, 3, 95000, {}};
  data.Of(RecordCategory::kLevel2).last = {{ended, norvane::GameOutcome::kPlayer, 95000, 3}};
  data.Of(RecordCategory::kDaily) = {3, 2, 0, 0, 0, 1000, {}};
  data.Of(RecordCategory::kDaily).last = {{ended, norvane::GameOutcome::kPlayer, 1000, 0}};
  data.dailySolved = {QDate(2026, 12, 16), QDate(2026, 12, 17)};
  // The open game's day agrees with its start: one day after the ended games is 18 December,
  // 23:15.
  data.open = norvane::OpenGame{RecordCategory::kDaily, QString(81, QLatin1Char('1')),
                                QDate(2026, 12, 18), ended.addDays(1)};
  return data;
}

// Opened without the Text flag, so that line endings come back as they are stored. The text for an
// unreadable file begins with '<', which the test of stored texts refuses.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The settings file as the settings and the play options' writers leave it in a new folder.
QByteArray WrittenIniFile() {
  // Each call has a folder of its own, removed on return, so the second call can't find what the
  // first one wrote. The bytes are read before that.
  QTemporaryDir folder;
  const QString ini = folder.filePath(QStringLiteral("SuDoku.ini"));
  // The unnamed QFile is destroyed at the end of the statement, which closes the new empty file
  // before the writers open it.
  QFile(ini).open(QIODevice::WriteOnly);
  norvane::Settings settings;
  settings.SudBackCol = 123;
  norvane::PlayOptions options;
  // Flipping the default gives a value that differs from it, whichever it is.
  options.GradedHints = !options.GradedHints;
  // A writer's result is true when it failed, and the second writer is skipped once the first has
  // failed.
  if (norvane::WriteSettings(settings, ini) || norvane::WritePlayOptions(options, ini))
    return "<not written>";
  return FileBytes(ini);
}

// What a puzzle file holds once written.
QByteArray WrittenPuzzleFile() {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.sud"));
  if (!norvane::WritePuzzleFile(path, QString(81, QLatin1Char('0'))).ok) return "<not written>";
  return FileBytes(path);
}

using Produce = std::function<QByteArray()>;
using Show = std::function<QString()>;

}  // namespace

// The macro specialises a template of Qt and so has to stand outside the unnamed namespace.
// Without it the two function types can't be columns of test data.
Q_DECLARE_METATYPE(Produce)
Q_DECLARE_METATYPE(Show)

class TestTranslatedTexts : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each row, also when a check failed halfway, so that the next row takes its English
  // text with no translator installed.
  void cleanup() { QCoreApplication::removeTranslator(&translator_); }

  // The rows hold functions and not their results, because each text has to be made twice, before
  // and after the translator is installed.
  void storedTextsKeepTheirWords_data() {
    QTest::addColumn<Produce>("produce");
    QTest::newRow("kept game") << Produce([] { return norvane::WriteKeptGame(SomeGame()); });
    QTest::newRow("record of games")
        << Produce([] { return norvane::WriteRecords(SomeRecords()); });
    QTest::newRow("puzzle file") << Produce(WrittenPuzzleFile);
    QTest::newRow("settings file") << Produce(WrittenIniFile);
    QTest::newRow("category key") << Produce(
        [] { return QByteArray(norvane::CategoryKey(norvane::RecordCategory::kDaily)); });
  }
  void storedTextsKeepTheirWords() {
    QFETCH(Produce, produce);
    const QByteArray english = produce();
    // A leading '<' means that a producer failed or that a translation is already at work. Both
    // would give the same bytes twice, and the comparison below would pass without showing
    // anything.
    QVERIFY(!english.startsWith('<'));
    QVERIFY(QCoreApplication::installTranslator(&translator_));
    QCOMPARE(produce(), english);
  }

  void storedTextsAreReadBackTranslated() {
    QVERIFY(QCoreApplication::installTranslator(&translator_));
    // Writing and reading both run under the translation, so a reader that looked for translated
    // words in the stored text would fail here.
    QCOMPARE(norvane::ReadKeptGame(norvane::WriteKeptGame(SomeGame()), 3), SomeGame());
    QCOMPARE(norvane::ReadRecords(norvane::WriteRecords(SomeRecords())), SomeRecords());
  }

  void shownTextsAreTranslated_data() {
    QTest::addColumn<Show>("show");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::newRow("pasted text") << Show([] { return norvane::ReadPastedPuzzle({}).problem; })
                                 << QStringLiteral("It holds no cells.")
                                 << QStringLiteral("<It holds no cells.>");
    QTest::newRow("empty puzzle file")
        << Show([] { return norvane::ParsePuzzleText({}, true).error; })
        << QStringLiteral("the file is empty") << QStringLiteral("<the file is empty>");
    QTest::newRow("category") << Show([] {
      return norvane::CategoryTitle(norvane::RecordCategory::kLevel3);
    }) << QStringLiteral("Level 3")
                              << QStringLiteral("<Level 3>");
    QTest::newRow("hint's place") << Show([] {
      return norvane::HintWhereText({norvane::StepKind::kSettle, 'B', 4});
    }) << QStringLiteral("Look at block 4")
                                  << QStringLiteral("<Look at block 4>");
    QTest::newRow("hint's technique")
        << Show([] {
             // The unit's name is a translated text put into another one, hence the inner brackets
             // around "row 5" in the expected sentence.
             return norvane::HintTechniqueText({norvane::StepKind::kSettle, 'R', 5});
           })
        << QStringLiteral("Only one symbol is left for a cell in row 5")
        << QStringLiteral("<Only one symbol is left for a cell in <row 5>>");
    // Each of the three lines is translated by itself: the line breaks stand outside the brackets,
    // and the path is the one handed over.
    QTest::newRow("missing settings file")
        << Show([] { return norvane::MissingIniText(QStringLiteral("/x/SuDoku.ini")); })
        << QStringLiteral(
               "Norvane failed to create the file /x/SuDoku.ini\nThis file is required by the "
               "program for saving settings and registration information\nPlease create an "
               "empty text file and save it as SuDoku.ini in the applications folder then "
               "restart the program.")
        << QStringLiteral(
               "<Norvane failed to create the file /x/SuDoku.ini>\n<This file is required by the "
               "program for saving settings and registration information>\n<Please create an "
               "empty text file and save it as SuDoku.ini in the applications folder then "
               "restart the program.>");
  }
  void shownTextsAreTranslated() {
    QFETCH(Show, show);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    // The English text has to be compared first, since installing the translator changes what the
    // same function returns.
    QCOMPARE(show(), english);
    QVERIFY(QCoreApplication::installTranslator(&translator_));
    QCOMPARE(show(), translated);
  }

 private:
  // A member, so that it outlives the test function that installed it and cleanup can still name
  // it.
  BracketTranslator translator_;
};

// Creates a QCoreApplication, which installTranslator needs, but no graphical one.
QTEST_GUILESS_MAIN(TestTranslatedTexts)
#include "tst_translated_texts.moc"
