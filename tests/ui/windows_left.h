// The leak check that ends the window tests: once pending deletions have run, no top-level
// widget may be left, shown or hidden (a hidden window nobody deletes is leaked all the same).
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace norvane::test {

// The top-level widgets left once pending deletions have run, by class name, each shown one
// marked "(shown)".
inline QStringList WindowsLeft() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList left;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    left << QString::fromLatin1(w->metaObject()->className()) +
                (w->isVisible() ? QStringLiteral(" (shown)") : QString());
  }
  return left;
}

// True when WindowsLeft() is empty; otherwise false, after a warning that names the windows
// (the test log shows it next to the failure).
inline bool NoWindowLeft() {
  const QStringList left = WindowsLeft();
  if (!left.isEmpty()) qWarning("windows left: %s", qPrintable(left.join(QStringLiteral(", "))));
  return left.isEmpty();
}

}  // namespace norvane::test
