// What a user does to the main window, step by step, through the real widgets: toolbar clicks,
// the menus' actions, keys, the right-click pop-up, the clipboard and the file dialog (answered
// in the user's place). Shared by the tests that walk sequences of steps.
#pragma once

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>

#include "files/open_save_dialog.h"
#include "game/game.h"
#include "ui/commands_fixture.h"
#include "ui/modal_helpers.h"

namespace norvane::test {

inline constexpr int kBalloonYes = 6;
inline constexpr int kBalloonNo = 7;

struct UserSteps {
  WindowFixture& f;

  void Undo() const { f.Press(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() const { f.Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  void CreateNew(int levelIndex) const {
    f.Window().findChild<QAction*>(QStringLiteral("mnuLev%1").arg(levelIndex))->trigger();
  }
  void Paste(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    f.Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  }
  void Open(const QString& path) const {
    SetFileDialogResponder([path](bool, const QString&) { return path; });
    f.Click(ToolButton::Open);
    SetFileDialogResponder({});
  }
  void Hint(bool take) const {
    f.Boxes().balloon_answers = {take ? kBalloonYes : kBalloonNo};
    f.Click(ToolButton::Hint);
    f.Boxes().balloon_answers.clear();
  }
  // Focuses cell k with a click, as the user would, and types text there.
  void TypeInto(int k, const QString& text) const {
    QTest::mouseClick(f.Cell(k), Qt::LeftButton, {}, f.Cell(k)->rect().center());
    f.Type(text);
  }
  void DeleteIn(int k) const {
    QTest::mouseClick(f.Cell(k), Qt::LeftButton, {}, f.Cell(k)->rect().center());
    f.Press(Qt::Key_Delete);
  }
  // Right-clicks cell k and chooses item number pick (counted among the visible items, modulo
  // their number) from its pop-up, or dismisses it when pick is negative.
  void ChooseFromPopup(int k, int pick) const {
    AnswerNextPopup([pick](QMenu* menu) {
      const QStringList items = VisibleItems(menu);
      if (pick < 0 || items.isEmpty()) {
        menu->close();
        return;
      }
      ClickMenuItem(menu, items[pick % items.size()]);
    });
    QTest::mouseClick(f.Cell(k), Qt::RightButton, {}, f.Cell(k)->rect().center());
  }
};

// The cells, their colours and the level label against the model: empty when they agree,
// otherwise what differs first.
inline QString CellsDifferFromModel(WindowFixture& f) {
  const Game& game = f.Window().Puzzle();
  for (int k = 1; k <= game.CellCount(); ++k) {
    const std::uint32_t colour = game.InkOf(k) == Ink::Program ? kFontCol : 0u;
    if (f.Cell(k)->text() != game.Text(k) || f.Cell(k)->TextColour() != colour) {
      return QStringLiteral("cell %1 shows \"%2\" in %3, the model holds \"%4\" in %5")
          .arg(k)
          .arg(f.Cell(k)->text())
          .arg(f.Cell(k)->TextColour(), 0, 16)
          .arg(game.Text(k))
          .arg(colour, 0, 16);
    }
  }
  if (f.Level() != game.Level())
    return QStringLiteral("the label shows \"%1\", the model \"%2\"").arg(f.Level(), game.Level());
  return QString();
}

}  // namespace norvane::test
