// The balloon message box: buttons and codes, check box, icon and title, colour, placement and
// tail, shadow, dragging, the timed box with its close image, and the responder seam.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "graphics/colours.h"
#include "ui/modal_helpers.h"
#include "ui/msgbox/msg_icons.h"
#include "ui/msgbox/msgfrm.h"

using norvane::BalloonRequest;
using norvane::msgFrm;
using norvane::TailCorner;

Q_DECLARE_METATYPE(TailCorner)

namespace {

const QString kPrompt =
    QStringLiteral("Sorry, but there is no hint available for the current SuDoku.");
const QColor kPaleYellow(255, 255, 204);

QRect ScreenGeometry() {
  return QGuiApplication::primaryScreen()->geometry();
}

// A request for the box the standard box's style code describes: buttons (style & 7, 7 the
// same as 0), icon (style & 112) and default button (style & 768).
BalloonRequest Request(int style, bool timed = false) {
  using norvane::BalloonButtons;
  using norvane::BalloonDefault;
  using norvane::BalloonIcon;
  static const BalloonButtons kSets[] = {
      BalloonButtons::Ok,          BalloonButtons::OkCancel, BalloonButtons::AbortRetryIgnore,
      BalloonButtons::YesNoCancel, BalloonButtons::YesNo,    BalloonButtons::RetryCancel,
      BalloonButtons::Custom,      BalloonButtons::Ok};
  static const BalloonIcon kIcons[] = {BalloonIcon::None,        BalloonIcon::Critical,
                                       BalloonIcon::Question,    BalloonIcon::Exclamation,
                                       BalloonIcon::Information, BalloonIcon::Tick,
                                       BalloonIcon::Star,        BalloonIcon::Clock};
  static const BalloonDefault kDefaults[] = {BalloonDefault::First, BalloonDefault::Second,
                                             BalloonDefault::Third, BalloonDefault::None};
  BalloonRequest r;
  r.prompt = kPrompt;
  r.buttons = kSets[style & 7];
  r.icon = kIcons[(style & 112) / 16];
  r.defaultButton = kDefaults[(style & 768) / 256];
  r.caption = QStringLiteral("Hints");
  r.colour = norvane::kMsgColour;
  r.intensity = 60;
  r.timed = timed;
  r.seconds = 32;
  return r;
}

template <typename T>
T* Child(QWidget* box, const char* name) {
  return box->findChild<T*>(QString::fromLatin1(name));
}

QPushButton* Button(QWidget* box, int i) {
  return Child<QPushButton>(box, QStringLiteral("cmd1_%1").arg(i).toLatin1().constData());
}

QList<msgFrm*> OpenBoxes() {
  QList<msgFrm*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<msgFrm*>(w)) boxes << box;
  }
  return boxes;
}

// A plain coloured window over the whole screen, so that the screen behind a box is known.
class Backdrop : public QWidget {
 public:
  explicit Backdrop(QColor colour) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(ScreenGeometry());
    show();
    QVERIFY(QTest::qWaitForWindowExposed(this));
  }
};

// Answers the next modal box: inspect runs while it is shown, then act should close it. A box
// that act leaves open is closed without a code, so that a failed check cannot hang the test.
void AnswerBox(std::function<void(msgFrm*)> inspect, std::function<void(msgFrm*)> act) {
  norvane::test::AnswerNextDialog<msgFrm>([inspect, act](msgFrm* box) {
    inspect(box);
    act(box);
    if (box->isVisible()) box->done(0);
  });
}

void Click(msgFrm* box, int button) {
  QTest::mouseClick(Button(box, button), Qt::LeftButton);
}

int ShowPlain(const BalloonRequest& r) {
  return norvane::msg_Box(r);
}

QStringList ShownCaptions(msgFrm* box) {
  QStringList captions;
  for (int i = 0; i < 3; ++i) {
    if (!Button(box, i)->isHidden()) captions << Button(box, i)->text();
  }
  return captions;
}

QImage PictureOf(QLabel* label) {
  return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The channel values of backdrop darkened n pixels inside the shadow's outer edge.
QColor Darkened(QColor backdrop, int n, int intensity) {
  const int keep = 20 * (9 - std::min(n, 17) / 2) + intensity;
  return QColor(backdrop.red() * keep / 256, backdrop.green() * keep / 256,
                backdrop.blue() * keep / 256);
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class TestMsgFrm : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void buttonSets_data();
  void buttonSets();
  void buttonLayout_data();
  void buttonLayout();
  void customButtons_data();
  void customButtons();
  void checkBox_data();
  void checkBox();
  void escapeAndClose_data();
  void escapeAndClose();
  void titleWithoutIcon();
  void heightFollowsMessage_data();
  void heightFollowsMessage();
  void boxColour_data();
  void boxColour();
  void placement_data();
  void placement();
  void centredWithoutPointer();
  void shadowFormula_data();
  void shadowFormula();
  void shadowOnScreen_data();
  void shadowOnScreen();
  void noAlphaBlending();
  void dragMovesAndRebuildsShadow();
  void timedBoxClosesItself();
  void closeImage();
  void timedBoxIsNotDraggable();
  void responder();
};

void TestMsgFrm::cleanup() {
  norvane::SetBalloonResponder({});
  for (msgFrm* box : OpenBoxes()) box->close();
  QTRY_VERIFY(OpenBoxes().isEmpty());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
  }
}

void TestMsgFrm::buttonSets_data() {
  QTest::addColumn<int>("flags");
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<int>("icon");     // strip icon shown in P1, 0 none
  QTest::addColumn<int>("focused");  // button with the keyboard focus, -1 none
  QTest::addColumn<int>("click");
  QTest::addColumn<int>("code");
  const QStringList yesNo{"Yes", "No"};
  QTest::newRow("36 yes") << 36 << yesNo << 4 << 0 << 0 << 6;
  QTest::newRow("36 no") << 36 << yesNo << 4 << 0 << 1 << 7;
  QTest::newRow("48 ok") << 48 << QStringList{"OK"} << 2 << 0 << 0 << 1;
  QTest::newRow("1+256 cancel focused") << 257 << QStringList{"OK", "Cancel"} << 0 << 1 << 1 << 2;
  QTest::newRow("2+16 ignore") << 18 << QStringList{"Abort", "Retry", "Ignore"} << 1 << 0 << 2 << 5;
  QTest::newRow("2 abort") << 2 << QStringList{"Abort", "Retry", "Ignore"} << 0 << 0 << 0 << 3;
  QTest::newRow("3+512+64 third focused")
      << 579 << QStringList{"Yes", "No", "Cancel"} << 3 << 2 << 2 << 2;
  QTest::newRow("5+80 retry") << 85 << QStringList{"Retry", "Cancel"} << 5 << 0 << 0 << 4;
  QTest::newRow("7+96 ok") << 103 << QStringList{"OK"} << 6 << 0 << 0 << 1;
  QTest::newRow("4+768+112 none focused") << 884 << yesNo << 7 << -1 << 1 << 7;
}

void TestMsgFrm::buttonSets() {
  QFETCH(int, flags);
  QFETCH(QStringList, captions);
  QFETCH(int, icon);
  QFETCH(int, focused);
  QFETCH(int, click);
  QFETCH(int, code);
  AnswerBox(
      [&](msgFrm* box) {
        QCOMPARE(ShownCaptions(box), captions);
        QCOMPARE(Child<QLabel>(box, "LblTitle")->text(), QStringLiteral("Hints"));
        QCOMPARE(Child<QLabel>(box, "lblmsg")->text(), kPrompt);
        QLabel* p1 = Child<QLabel>(box, "P1");
        QCOMPARE(!p1->isHidden(), icon != 0);
        if (icon != 0) QCOMPARE(PictureOf(p1), norvane::MsgIcon(icon, box->BoxColour()));
        if (focused >= 0) {
          QTRY_COMPARE(QApplication::focusWidget(), Button(box, focused));
          QVERIFY(Button(box, focused)->hasFocus());
        } else {
          QTRY_VERIFY(box->isActiveWindow());
          QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr);
        }
      },
      [&](msgFrm* box) { Click(box, click); });
  QCOMPARE(ShowPlain(Request(flags)), code);
  QVERIFY2(OpenBoxes().isEmpty(), "the modal box outlives msg_Box");
}

void TestMsgFrm::buttonLayout_data() {
  QTest::addColumn<int>("flags");
  QTest::newRow("one") << 0;
  QTest::newRow("two") << 4;
  QTest::newRow("three") << 3;
}

// All buttons stand 7 px above the frame's bottom; one is centred, two sit on a third of the
// width and its mirror image, three are centred and mirrored about 20 px in from the edges.
void TestMsgFrm::buttonLayout() {
  QFETCH(int, flags);
  msgFrm box(Request(flags));
  const QRect frame = Child<QFrame>(&box, "F1_0")->geometry();
  QList<QRect> b;
  for (int i = 0; i < 3; ++i) {
    if (!Button(&box, i)->isHidden()) b << Button(&box, i)->geometry();
  }
  for (const QRect& r : b) {
    QCOMPARE(r.size(), QSize(80, 25));
    QCOMPARE(r.bottom() + 1, frame.height() - 7);
  }
  const int w = frame.width();
  auto centre = [](const QRect& r) { return r.left() + r.width() / 2; };
  switch (b.size()) {
    case 1:
      QVERIFY(std::abs(centre(b[0]) - w / 2) <= 1);
      break;
    case 2:
      QVERIFY(std::abs(centre(b[0]) - w / 3) <= 1);
      QCOMPARE(b[1].left(), w - b[0].right() - 1);
      break;
    case 3:
      QVERIFY(std::abs(centre(b[1]) - w / 2) <= 1);
      QVERIFY(b[0].left() >= 15 && b[0].left() <= 25);
      QCOMPARE(b[2].left(), w - b[0].right() - 1);
      break;
    default:
      QFAIL("unexpected button count");
  }
}

void TestMsgFrm::customButtons_data() {
  QTest::addColumn<QStringList>("given");
  QTest::addColumn<int>("flags");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<int>("focused");
  QTest::addColumn<int>("click");
  QTest::addColumn<int>("code");
  QTest::newRow("first and third")
      << QStringList{"Keep", "", "Drop"} << 6 + 512 << QStringList{"Keep", "Drop"} << 2 << 2 << 3;
  QTest::newRow("second only") << QStringList{"", "Later", ""} << 6 + 256 << QStringList{"Later"}
                               << 1 << 1 << 2;
  QTest::newRow("all three") << QStringList{"A", "B", "C"} << 6 << QStringList{"A", "B", "C"} << 0
                             << 0 << 1;
  // No caption at all: a box without a button could never close, so it shows "OK".
  QTest::newRow("none given") << QStringList{"", "", ""} << 6 << QStringList{"OK"} << 0 << 0 << 1;
}

void TestMsgFrm::customButtons() {
  QFETCH(QStringList, given);
  QFETCH(int, flags);
  QFETCH(QStringList, shown);
  QFETCH(int, focused);
  QFETCH(int, click);
  QFETCH(int, code);
  BalloonRequest r = Request(flags);
  for (int i = 0; i < 3; ++i) r.customButtons[i] = given[i];
  AnswerBox(
      [&](msgFrm* box) {
        QCOMPARE(ShownCaptions(box), shown);
        QTRY_COMPARE(QApplication::focusWidget(), Button(box, focused));
      },
      [&](msgFrm* box) { Click(box, click); });
  QCOMPARE(ShowPlain(r), code);
}

void TestMsgFrm::checkBox_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("flags");
  QTest::addColumn<bool>("tick");
  QTest::addColumn<int>("click");
  QTest::addColumn<int>("code");
  QTest::newRow("ticked ok") << "Do not show again" << 0 << true << 0 << 101;
  QTest::newRow("unticked ok") << "Do not show again" << 0 << false << 0 << 1;
  QTest::newRow("ticked no") << "Remember" << 4 << true << 1 << 107;
  QTest::newRow("no check box") << "" << 0 << false << 0 << 1;
}

void TestMsgFrm::checkBox() {
  QFETCH(QString, text);
  QFETCH(int, flags);
  QFETCH(bool, tick);
  QFETCH(int, click);
  QFETCH(int, code);
  BalloonRequest r = Request(flags);
  r.checkboxText = text;
  AnswerBox(
      [&](msgFrm* box) {
        QCheckBox* check = Child<QCheckBox>(box, "Check1");
        QCOMPARE(check->isVisible(), !text.isEmpty());
        if (text.isEmpty()) return;
        QCOMPARE(check->text(), text);
        const QRect message = Child<QLabel>(box, "lblmsg")->geometry();
        QCOMPARE(check->x(), message.x());
        QCOMPARE(check->y(), message.bottom() + 1 + 5);
        if (tick) QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QCOMPARE(check->isChecked(), tick);
      },
      [&](msgFrm* box) { Click(box, click); });
  QCOMPARE(ShowPlain(r), code);
}

void TestMsgFrm::escapeAndClose_data() {
  QTest::addColumn<int>("flags");
  QTest::addColumn<QStringList>("custom");  // the custom captions of set 6
  QTest::addColumn<bool>("closes");         // Escape or closing answers Cancel, or the only OK
  QTest::addColumn<int>("code");            // the code returned: Cancel, OK, or the first button's
  QTest::newRow("ok cancel") << 1 << QStringList() << true << 2;
  QTest::newRow("yes no cancel") << 3 << QStringList() << true << 2;
  QTest::newRow("retry cancel") << 5 << QStringList() << true << 2;
  QTest::newRow("ok alone") << 0 << QStringList() << true << 1;
  QTest::newRow("ok alone, exclamation (the solve's boxes)") << 48 << QStringList() << true << 1;
  QTest::newRow("custom set without captions: its OK") << 6 << QStringList{"", "", ""} << true << 1;
  QTest::newRow("custom Cancel second") << 6 << QStringList{"Keep", "Cancel", ""} << true << 2;
  QTest::newRow("one custom button that is not OK")
      << 6 << QStringList{"Keep", "", ""} << false << 1;
  QTest::newRow("yes no") << 4 << QStringList() << false << 6;
  QTest::newRow("abort retry ignore") << 2 << QStringList() << false << 3;
}

// Escape and closing the window answer Cancel when the set has one, and OK when it is the
// only button; otherwise they are ignored and the box waits for a button (here the first).
void TestMsgFrm::escapeAndClose() {
  QFETCH(int, flags);
  QFETCH(QStringList, custom);
  QFETCH(bool, closes);
  QFETCH(int, code);
  BalloonRequest request = Request(flags);
  for (int i = 0; i < custom.size(); ++i) request.customButtons[i] = custom[i];
  for (bool escape : {true, false}) {
    bool openAfter = false;
    AnswerBox([](msgFrm*) {},
              [&](msgFrm* box) {
                if (escape) {
                  QTRY_VERIFY(QApplication::focusWidget() != nullptr);
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                } else {
                  box->close();
                }
                openAfter = box->isVisible();
                if (openAfter) Click(box, 0);
              });
    QCOMPARE(ShowPlain(request), code);
    QCOMPARE(openAfter, !closes);
  }
}

void TestMsgFrm::titleWithoutIcon() {
  msgFrm bare(Request(0));
  QVERIFY(Child<QLabel>(&bare, "P1")->isHidden());
  QCOMPARE(Child<QLabel>(&bare, "LblTitle")->x(), Child<QLabel>(&bare, "lblmsg")->x());

  msgFrm withIcon(Request(48));
  QLabel* p1 = Child<QLabel>(&withIcon, "P1");
  QVERIFY(!p1->isHidden());
  QCOMPARE(p1->size(), QSize(16, 16));
  QVERIFY(Child<QLabel>(&withIcon, "LblTitle")->x() > p1->geometry().right());
}

void TestMsgFrm::heightFollowsMessage_data() {
  QTest::addColumn<bool>("timed");
  QTest::addColumn<int>("belowMessage");  // frame height beyond the message's bottom
  QTest::addColumn<int>("beyondFrame");   // window height beyond the frame's height
  QTest::newRow("plain") << false << 60 << 65;
  QTest::newRow("timed") << true << 20 << 70;
}

// The message wraps within the frame and grows downward; frame and window grow with it.
void TestMsgFrm::heightFollowsMessage() {
  QFETCH(bool, timed);
  QFETCH(int, belowMessage);
  QFETCH(int, beyondFrame);
  const char* frameName = timed ? "F1_2" : "F1_0";
  const char* messageName = timed ? "aMsg" : "lblmsg";
  int lastHeight = 0;
  for (int lines : {1, 4, 9}) {
    BalloonRequest r = Request(48, timed);
    r.prompt = QStringList(lines, kPrompt).join(QLatin1Char(' '));
    msgFrm box(r);
    QLabel* message = Child<QLabel>(&box, messageName);
    const QRect frame = Child<QFrame>(&box, frameName)->geometry();
    QCOMPARE(message->text(), r.prompt);
    QVERIFY(message->wordWrap());
    QCOMPARE(message->height(), message->heightForWidth(message->width()));
    QVERIFY(message->geometry().right() < frame.width());
    QCOMPARE(frame.topLeft(), QPoint(8, 30));
    QCOMPARE(frame.width(), 359 - 30);
    QCOMPARE(frame.height(), message->geometry().bottom() + 1 + belowMessage);
    QCOMPARE(box.size(), QSize(359, frame.height() + beyondFrame));
    QVERIFY(box.height() > lastHeight);
    lastHeight = box.height();
  }
}

void TestMsgFrm::boxColour_data() {
  QTest::addColumn<bool>("timed");
  QTest::addColumn<uint>("colour");
  QTest::addColumn<QColor>("shown");
  QTest::newRow("plain 0") << false << 0u << kPaleYellow;
  QTest::newRow("timed 0") << true << 0u << kPaleYellow;
  QTest::newRow("plain MsgColour") << false << uint(norvane::kMsgColour) << QColor(184, 248, 156);
  QTest::newRow("timed blue-ish") << true << uint(norvane::RGB(30, 60, 200)) << QColor(30, 60, 200);
}

// The body and the frame show the box colour; the icon's transparent parts take it too.
void TestMsgFrm::boxColour() {
  QFETCH(bool, timed);
  QFETCH(uint, colour);
  QFETCH(QColor, shown);
  BalloonRequest r = Request(48, timed);
  r.colour = colour;
  msgFrm box(r);
  QCOMPARE(box.BoxColour(), shown);
  const QImage picture = box.grab().toImage();
  const QRect body = box.BodyRect();
  QCOMPARE(picture.pixelColor(body.right() - 4, body.center().y()), shown);  // body beside frame
  const QRect frame = Child<QFrame>(&box, timed ? "F1_2" : "F1_0")->geometry();
  QCOMPARE(picture.pixelColor(frame.left() + 2, frame.bottom() - 2), shown);
  QCOMPARE(picture.pixelColor(body.right(), body.center().y()), QColor(64, 64, 64));  // outline
  const QImage icon = PictureOf(Child<QLabel>(&box, timed ? "aPic" : "P1"));
  QCOMPARE(icon.pixelColor(0, 0), shown);  // a corner of the exclamation triangle's square
}

void TestMsgFrm::placement_data() {
  QTest::addColumn<QPointF>("fraction");  // the target as a fraction of the screen
  QTest::addColumn<TailCorner>("tail");
  QTest::newRow("top left") << QPointF(0.25, 0.2) << TailCorner::TopLeft;
  QTest::newRow("top right") << QPointF(0.8, 0.3) << TailCorner::TopRight;
  QTest::newRow("bottom right") << QPointF(0.75, 0.7) << TailCorner::BottomRight;
  QTest::newRow("bottom left") << QPointF(0.1, 0.9) << TailCorner::BottomLeft;
  QTest::newRow("middle counts right and bottom") << QPointF(0.5, 0.5) << TailCorner::BottomRight;
}

// The box goes right of a target in the left half (left = x - 42) or left of it (left = x + 42 -
// width), below a target in the top half (top = y) or above it (top = y - height); the tail's tip
// reaches the target and the other corners stay empty.
void TestMsgFrm::placement() {
  QFETCH(QPointF, fraction);
  QFETCH(TailCorner, tail);
  const QRect g = ScreenGeometry();
  const QPoint target(g.x() + int(g.width() * fraction.x()),
                      g.y() + int(g.height() * fraction.y()));
  for (bool viaMouse : {false, true}) {
    BalloonRequest r = Request(36);
    r.noPointer = false;
    if (viaMouse) {
      QCursor::setPos(target);
      r.x = 0;  // either coordinate 0: the mouse position
      r.y = float(target.y());
    } else {
      r.x = float(target.x());
      r.y = float(target.y());
    }
    msgFrm box(r);
    const bool right = tail == TailCorner::TopLeft || tail == TailCorner::BottomLeft;
    const bool below = tail == TailCorner::TopLeft || tail == TailCorner::TopRight;
    const QPoint expected(right ? target.x() - 42 : target.x() + 42 - box.width(),
                          below ? target.y() : target.y() - box.height());
    QCOMPARE(box.Tail(), tail);
    QCOMPARE(box.pos(), expected);
    const QPoint tip(target.x() - box.x(), std::min(target.y() - box.y(), box.height() - 1));
    QVERIFY(box.mask().contains(tip));
    const QPoint mirrored(box.width() - 1 - tip.x(), tip.y());
    const QPoint flipped(tip.x(), box.height() - 1 - tip.y());
    QVERIFY(!box.mask().contains(mirrored));
    QVERIFY(!box.mask().contains(flipped));
  }
}

void TestMsgFrm::centredWithoutPointer() {
  BalloonRequest r = Request(48);
  r.noPointer = true;
  r.x = 30;  // ignored
  r.y = 30;
  msgFrm box(r);
  const QRect g = ScreenGeometry();
  QVERIFY(std::abs(box.geometry().center().x() - g.center().x()) <= 1);
  QVERIFY(std::abs(box.geometry().center().y() - g.center().y()) <= 1);
  QCOMPARE(box.Tail(), TailCorner::None);
  for (QPoint corner : {QPoint(42, 0), QPoint(box.width() - 42, 0), QPoint(42, box.height() - 1),
                        QPoint(box.width() - 42, box.height() - 1)}) {
    QVERIFY(!box.mask().contains(corner));
  }
}

void TestMsgFrm::shadowFormula_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<int>("keep");  // in 256ths, intensity 60, fixture 40 x 40
  QTest::newRow("outer edge n=0") << QPoint(39, 20) << 240;
  QTest::newRow("n=1 keeps the same") << QPoint(20, 38) << 240;
  QTest::newRow("n=2 one step darker") << QPoint(37, 20) << 220;
  QTest::newRow("smaller of right and bottom") << QPoint(30, 36) << 220;
  QTest::newRow("n=16") << QPoint(23, 10) << 80;
  QTest::newRow("n=17 darkest") << QPoint(22, 10) << 80;
  QTest::newRow("deeper keeps n=17") << QPoint(5, 5) << 80;
}

// Brightness kept n pixels inside the outer right and bottom edges: (20 * (9 - n/2) + I) / 256.
void TestMsgFrm::shadowFormula() {
  QFETCH(QPoint, pixel);
  QFETCH(int, keep);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(QColor(250, 128, 16));
  norvane::DarkenShadow(image, QRegion(image.rect()), image.rect(), 60);
  QCOMPARE(image.pixelColor(pixel), QColor(250 * keep / 256, 128 * keep / 256, 16 * keep / 256));
  QCOMPARE(norvane::ShadowKeep(0, 75), 255);
}

void TestMsgFrm::shadowOnScreen_data() {
  QTest::addColumn<bool>("timed");
  QTest::addColumn<int>("intensity");
  QTest::newRow("plain 60") << false << 60;
  QTest::newRow("plain 0") << false << 0;
  QTest::newRow("timed 75") << true << 75;
}

// The shadow band right of and below the body is the screen behind, darkened by distance.
void TestMsgFrm::shadowOnScreen() {
  QFETCH(bool, timed);
  QFETCH(int, intensity);
  const QColor behind(200, 160, 120);
  Backdrop backdrop(behind);
  BalloonRequest r = Request(64, timed);
  r.intensity = intensity;
  msgFrm box(r);
  QVERIFY(box.HasShadow());
  QCOMPARE(box.Intensity(), intensity);
  const QImage picture = box.grab().toImage();
  const QRect shadow = box.BodyRect().translated(10, 10);
  for (int n : {0, 1, 2, 3, 6, 9}) {
    const QPoint right(shadow.right() - n, shadow.center().y());
    const QPoint below(shadow.center().x(), shadow.bottom() - n);
    for (QPoint p : {right, below}) {
      QVERIFY(box.mask().contains(p));
      const QColor seen = picture.pixelColor(p);
      QVERIFY2(
          Near(seen, Darkened(behind, n, intensity), 2),
          qPrintable(
              QStringLiteral("n=%1 at %2,%3: %4").arg(n).arg(p.x()).arg(p.y()).arg(seen.name())));
    }
  }
  QVERIFY(!box.mask().contains(QPoint(shadow.right() + 1, shadow.center().y())));
}

// Without its shadow (the NoAlphaBlending setting on), a box's visible area ends at the body;
// each box takes the setting of its own request.
void TestMsgFrm::noAlphaBlending() {
  Backdrop backdrop(QColor(90, 90, 200));
  for (bool on : {true, false, true}) {
    norvane::Settings settings;
    settings.NoAlphaBlending = on ? 1 : 0;
    BalloonRequest request = Request(48);
    request.shadow = norvane::BalloonShadow(settings);
    msgFrm box(request);
    QCOMPARE(box.HasShadow(), !on);
    const QRect body = box.BodyRect();
    const QPoint band(body.right() + 5, body.center().y());
    const QPoint under(body.center().x(), body.bottom() + 5);
    QCOMPARE(box.mask().contains(band), !on);
    QCOMPARE(box.mask().contains(under), !on);
    QVERIFY(box.mask().contains(body.center()));
  }
}

// A press on the message and a move drag the box; tail and shadow go while it moves, and the
// release brings the shadow back at the new place (the tail stays away).
void TestMsgFrm::dragMovesAndRebuildsShadow() {
  Backdrop backdrop(QColor(220, 220, 220));
  const QRect g = ScreenGeometry();
  BalloonRequest r = Request(0);
  r.noPointer = false;
  r.x = float(g.x() + g.width() / 4);
  r.y = float(g.y() + g.height() / 4);
  QPoint before, after;
  bool shadowBefore = false, shadowWhileMoving = true, shadowAfter = false;
  bool bandWhileMoving = true, bandAfter = false;
  TailCorner tailBefore = TailCorner::None, tailAfter = TailCorner::TopLeft;
  AnswerBox(
      [&](msgFrm* box) {
        QWindow* window = box->windowHandle();
        QLabel* message = Child<QLabel>(box, "lblmsg");
        const QPoint start = message->mapTo(box, QPoint(10, 5));
        const QRect body = box->BodyRect();
        const QPoint band(body.right() + 5, body.center().y());
        before = box->pos();
        shadowBefore = box->HasShadow();
        tailBefore = box->Tail();
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(30, 40));
        QVERIFY(box->Dragging());
        shadowWhileMoving = box->HasShadow();
        bandWhileMoving = box->mask().contains(band);
        // The window has followed the mouse, so the pointer is over the same spot again.
        QTest::mouseRelease(window, Qt::LeftButton, {}, start);
        after = box->pos();
        shadowAfter = box->HasShadow();
        bandAfter = box->mask().contains(band);
        tailAfter = box->Tail();
      },
      [](msgFrm* box) { Click(box, 0); });
  QCOMPARE(ShowPlain(r), 1);
  QVERIFY(shadowBefore);
  QCOMPARE(tailBefore, TailCorner::TopLeft);
  QVERIFY(!shadowWhileMoving);
  QVERIFY(!bandWhileMoving);
  QCOMPARE(after - before, QPoint(30, 40));
  QVERIFY(shadowAfter);
  QVERIFY(bandAfter);
  QCOMPARE(tailAfter, TailCorner::None);
}

// MsgAuto_box returns at once with the box on screen, on top, with title, message and icon but
// no buttons; the box closes and deletes itself when its time is up.
void TestMsgFrm::timedBoxClosesItself() {
  BalloonRequest request = Request(48 + 4 + 256, true);  // buttons do not count
  request.prompt = QStringLiteral("Document creation cancelled");
  request.caption = QStringLiteral("Export");
  request.seconds = 1;
  request.colour = 0;
  request.intensity = 0;
  const QString result = norvane::MsgAuto_box(request);
  QCOMPARE(result, QString());
  const QList<msgFrm*> boxes = OpenBoxes();
  QCOMPARE(boxes.size(), 1);
  QPointer<msgFrm> box = boxes.first();
  QVERIFY(box->isVisible());
  QVERIFY(!box->isModal());
  QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(Child<QLabel>(box, "aTitle")->text(), QStringLiteral("Export"));
  QCOMPARE(Child<QLabel>(box, "aMsg")->text(), QStringLiteral("Document creation cancelled"));
  QCOMPARE(PictureOf(Child<QLabel>(box, "aPic")), norvane::MsgIcon(2, kPaleYellow));
  QVERIFY(box->findChildren<QPushButton*>().isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 10000);
}

// The close image sits in the frame's top right corner, 3 px from its right edge; it shows
// icon 10 under the mouse, 11 while pressed and 9 elsewhere, and a click closes the box at once.
void TestMsgFrm::closeImage() {
  BalloonRequest request = Request(64, true);
  request.colour = 0;
  norvane::MsgAuto_box(request);
  QCOMPARE(OpenBoxes().size(), 1);
  QPointer<msgFrm> box = OpenBoxes().first();
  QVERIFY(QTest::qWaitForWindowExposed(box));
  QLabel* close = Child<QLabel>(box, "command1");
  const QRect frame = Child<QFrame>(box, "F1_2")->geometry();
  QCOMPARE(close->size(), QSize(16, 16));
  QCOMPARE(close->geometry().right(), frame.width() - 1 - 3);
  QVERIFY(close->y() < 8);
  auto shows = [&](int icon) {
    return box->CloseIcon() == icon && PictureOf(close) == norvane::MsgIcon(icon, box->BoxColour());
  };
  QVERIFY(shows(9));
  QWindow* window = box->windowHandle();
  const QPoint onClose = close->mapTo(box, QPoint(8, 8));
  const QPoint onFrame = Child<QLabel>(box, "aMsg")->mapTo(box, QPoint(20, 5));
  QTest::mouseMove(window, onFrame);
  QTest::mouseMove(window, onClose);
  QTRY_VERIFY(shows(10));
  QTest::mouseMove(window, onFrame);
  QTRY_VERIFY(shows(9));
  QTest::mouseMove(window, onClose);
  QTest::mousePress(window, Qt::LeftButton, {}, onClose);
  QVERIFY(shows(11));
  QVERIFY(box->isVisible());
  QTest::mouseRelease(window, Qt::LeftButton, {}, onClose);  // long before its 32 seconds
  QTRY_VERIFY(box.isNull() || !box->isVisible());
  QTRY_VERIFY(box.isNull());
}

void TestMsgFrm::timedBoxIsNotDraggable() {
  norvane::MsgAuto_box(Request(0, true));
  QPointer<msgFrm> box = OpenBoxes().first();
  QVERIFY(QTest::qWaitForWindowExposed(box));
  const QPoint before = box->pos();
  const QPoint start = Child<QLabel>(box, "aMsg")->mapTo(box, QPoint(10, 5));
  QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, start);
  QTest::mouseMove(box->windowHandle(), start + QPoint(30, 40));
  QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, start + QPoint(30, 40));
  QCOMPARE(box->pos(), before);
  QVERIFY(box->HasShadow());
  box->close();
  QTRY_VERIFY(box.isNull());
}

// While a responder is set the boxes open no window and hand it every argument.
void TestMsgFrm::responder() {
  QList<BalloonRequest> seen;
  norvane::SetBalloonResponder([&](const BalloonRequest& r) {
    seen << r;
    return 7;
  });
  BalloonRequest plainAsked = Request(36);
  plainAsked.noPointer = false;
  plainAsked.checkboxText = QStringLiteral("tick");
  plainAsked.customButtons[0] = QStringLiteral("a");
  plainAsked.customButtons[1] = QStringLiteral("b");
  plainAsked.customButtons[2] = QStringLiteral("c");
  plainAsked.colour = 123;
  plainAsked.x = 10.5f;
  plainAsked.y = 20.f;
  plainAsked.shadow = false;
  plainAsked.timed = true;  // the call decides
  const std::int16_t code = norvane::msg_Box(plainAsked);
  QCOMPARE(code, std::int16_t(7));
  BalloonRequest timedAsked = Request(48 + 3 + 512);
  timedAsked.prompt = QStringLiteral("gone");
  timedAsked.caption = QStringLiteral("Export");
  timedAsked.seconds = 8;
  const QString timed = norvane::MsgAuto_box(timedAsked);
  QCOMPARE(timed, QString());
  QVERIFY(OpenBoxes().isEmpty());
  QCOMPARE(seen.size(), 2);
  const BalloonRequest& plain = seen[0];
  QCOMPARE(plain.prompt, kPrompt);
  QCOMPARE(plain.icon, norvane::BalloonIcon::Question);
  QCOMPARE(plain.buttons, norvane::BalloonButtons::YesNo);
  QCOMPARE(plain.caption, QStringLiteral("Hints"));
  QCOMPARE(plain.noPointer, false);
  QCOMPARE(plain.checkboxText, QStringLiteral("tick"));
  QCOMPARE(QStringList({plain.customButtons[0], plain.customButtons[1], plain.customButtons[2]}),
           QStringList({"a", "b", "c"}));
  QCOMPARE(plain.colour, 123u);
  QCOMPARE(plain.x, 10.5f);
  QCOMPARE(plain.y, 20.f);
  QCOMPARE(plain.intensity, 60);
  QVERIFY(!plain.shadow);
  QVERIFY(!plain.timed);
  const BalloonRequest& auto_ = seen[1];
  QVERIFY(auto_.timed);
  QCOMPARE(auto_.icon, norvane::BalloonIcon::Exclamation);
  QCOMPARE(auto_.seconds, 8);
  QCOMPARE(auto_.caption, QStringLiteral("Export"));
  QCOMPARE(auto_.noPointer, true);
  QVERIFY(auto_.shadow);
}

QTEST_MAIN(TestMsgFrm)
#include "tst_msgfrm.moc"
