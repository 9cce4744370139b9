// The platform's message box as the program shows it: wide enough for a window manager to show
// the whole title beside its frame buttons, whatever the length of the text.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "ui/modal_helpers.h"
#include "ui/msgbox/platform_box.h"

using norvane::BoxButtons;
using norvane::BoxIcon;
using norvane::PlatformMessage;

Q_DECLARE_METATYPE(BoxButtons)
Q_DECLARE_METATYPE(BoxIcon)

namespace {

// The least room a title bar needs beside the title: four frame buttons of 24 pixels and a
// margin on either side.
constexpr int kFrameButtonsAndMargins = 4 * 24 + 2 * 8;

int TitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title);
}

}  // namespace

class TestPlatformBox : public QObject {
  Q_OBJECT

 private slots:
  void wideEnoughForTheTitle_data();
  void wideEnoughForTheTitle();
};

void TestPlatformBox::wideEnoughForTheTitle_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("title");
  QTest::addColumn<BoxIcon>("icon");
  QTest::addColumn<BoxButtons>("buttons");
  QTest::addColumn<int>("answer");
  QTest::newRow("illegal file") << "Illigal puzzle file"
                                << "Norvane" << BoxIcon::None << BoxButtons::Ok
                                << int(norvane::kAnswerOk);
  QTest::newRow("file exists") << "File already exists\r\rDo you wish to overwrite this file."
                               << "File Exists" << BoxIcon::Stop << BoxButtons::YesNo
                               << int(norvane::kAnswerYes);
  QTest::newRow("link not opened") << "This file could not be opened."
                                   << "File/Folder execution error:" << BoxIcon::Stop
                                   << BoxButtons::Ok << int(norvane::kAnswerOk);
  QTest::newRow("one letter") << "x"
                              << "N" << BoxIcon::Exclamation << BoxButtons::Ok
                              << int(norvane::kAnswerOk);
}

void TestPlatformBox::wideEnoughForTheTitle() {
  QFETCH(QString, text);
  QFETCH(QString, title);
  QFETCH(BoxIcon, icon);
  QFETCH(BoxButtons, buttons);
  QFETCH(int, answer);
  int width = 0;
  QString shownText;
  QString shownTitle;
  norvane::test::AnswerNextDialog<QMessageBox>([&](QMessageBox* box) {
    width = box->width();
    shownText = box->text();
    shownTitle = box->windowTitle();
    box->buttons().first()->click();  // OK, or Yes
  });
  QCOMPARE(norvane::ShowPlatformBox(nullptr, PlatformMessage{text, title, icon, buttons}), answer);
  QCOMPARE(shownText, text);
  QCOMPARE(shownTitle, title);
  QVERIFY2(
      width >= TitleWidth(title) + kFrameButtonsAndMargins,
      qPrintable(QStringLiteral("%1 pixels for a title of %2").arg(width).arg(TitleWidth(title))));
}

QTEST_MAIN(TestPlatformBox)
#include "tst_platform_box.moc"
