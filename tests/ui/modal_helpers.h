// Answering modal message boxes and pop-up menus from inside their own event loops.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace norvane::test {

struct BoxRecord {
  QString text;
  QString title;
  QMessageBox::Icon icon;
  QStringList buttons;
};

// While it lives, every message box that opens is recorded and closed with its first button.
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  QList<BoxRecord> records;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    BoxRecord r{box->text(), box->windowTitle(), box->icon(), {}};
    for (QAbstractButton* b : box->buttons()) r.buttons << b->text().remove(QLatin1Char('&'));
    records << r;
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
  }
  QTimer timer_;
};

// Arms a one-time answer for the next pop-up menu: answer gets the menu once it is shown.
// The returned timer may be deleted to disarm it.
inline QTimer* AnswerNextPopup(std::function<void(QMenu*)> answer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    answer(menu);
  });
  timer->start(5);
  return timer;
}

// Clicks the visible item of menu whose text is text.
inline void ClickMenuItem(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->isVisible() && a->text() == text) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      return;
    }
  }
  QFAIL(qPrintable(QStringLiteral("no visible menu item ") + text));
}

inline QStringList VisibleItems(QMenu* menu) {
  QStringList items;
  for (QAction* a : menu->actions()) {
    if (a->isVisible() && !a->isSeparator()) items << a->text();
  }
  return items;
}

// Arms a one-time answer for the next modal dialog of type T.
template <typename T>
void AnswerNextDialog(std::function<void(T*)> answer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    answer(dialog);
  });
  timer->start(5);
}

}  // namespace norvane::test
