// The language choice kept in the settings file: read back as written, "" where none is kept, in
// a section of its own that leaves the display settings byte for byte.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "files/language_option.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestLanguageOption : public QObject {
  Q_OBJECT

 private slots:
  void aChoiceReadsBackAfterTheDisplaySettings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
    const QByteArray settings = "[Setting]\r\nSudBackCol=16777215\r\nNoAlphaBlending=0\r\n";
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(settings);
    }
    QCOMPARE(norvane::ReadLanguageChoice(path), QString());
    QVERIFY(!norvane::WriteLanguageChoice(QStringLiteral("fr"), path));
    QCOMPARE(norvane::ReadLanguageChoice(path), QStringLiteral("fr"));
    QCOMPARE(ReadAll(path), settings + "[Language]\r\nName=fr\r\n");
    // Back to the desktop's language: an empty name.
    QVERIFY(!norvane::WriteLanguageChoice(QString(), path));
    QCOMPARE(norvane::ReadLanguageChoice(path), QString());
  }

  void aMissingFileGivesNoChoice() {
    QCOMPARE(norvane::ReadLanguageChoice(QStringLiteral("/nonexistent/SuDoku.ini")), QString());
  }

  void aFailedWriteGivesTheReason() {
    const auto reason =
        norvane::WriteLanguageChoice(QStringLiteral("de"), QStringLiteral("/nonexistent/x.ini"));
    QVERIFY(reason.has_value());
    QVERIFY(!reason->isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestLanguageOption)
#include "tst_language_option.moc"
