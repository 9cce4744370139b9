// Answering Qt's print dialog as a user printing to a PDF file would.
#pragma once

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

namespace norvane::test {

// Chooses "Print to File (PDF)" in dialog, types path as the file's name and clicks OK.
inline void PrintToFile(QPrintDialog* dialog, const QString& path) {
  auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
  auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
  QVERIFY(printers && file);
  printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
  file->clear();
  QTest::keyClicks(file, path);
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
}

}  // namespace norvane::test
