/*
 * Shows a drop-down of colours to pick from: a grid of standard swatches, the desktop's named
 * colours and an entry for a custom colour. BuildItems lays them out as one list of items with
 * rectangles, and painting, hit testing, tool tips and the arrow keys work from that list. Popup
 * rebuilds it, marks the item matching the current colour and places the window by its anchor.
 * Mouse and keys move current_, and Choose closes the window before it emits the result, so Closed
 * comes ahead of ColourChosen or CustomChosen.
 */
#include "ui/controls/colour_palette.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graphics/colours.h"

namespace norvane {
namespace {

constexpr int kMargin = 6;
constexpr int kGap = 4;  // between a heading and what it heads, and between the sections

// One hue per column at full strength; the rows mix it with white or darken it.
constexpr int kHues[ColourPalette::kStandardColumns - 1][3] = {
    {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0},   {0, 255, 128},
    {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255},
};
// The grey column, top to bottom.
constexpr int kGreys[ColourPalette::kStandardRows] = {255, 192, 128, 0};

// Row 0 is the pastel (a quarter of the way from white: 0 becomes 192, 255 stays), row 1 the
// full colour, rows 2 and 3 scale it to 192 and 128 at most.
int Shade(int component, int row) {
  // For the component 128 the rows give 224, 128, 96 and 64; adding 127 before dividing by 255
  // rounds to the nearest whole number.
  switch (row) {
    case 0:
      return 192 + component / 4;
    case 1:
      return component;
    case 2:
      return (component * 192 + 127) / 255;
    default:
      return (component * 128 + 127) / 255;
  }
}

std::uint32_t StandardColour(int row, int column) {
  // The last column has no entry in kHues, so the greys must be taken before that table is
  // indexed.
  if (column == ColourPalette::kStandardColumns - 1) {
    return RGB(kGreys[row], kGreys[row], kGreys[row]);
  }
  const int* hue = kHues[column];
  return RGB(Shade(hue[0], row), Shade(hue[1], row), Shade(hue[2], row));
}

QString ComponentsName(std::uint32_t colour) {
  const QColor c = ToQColor(colour);
  return QCoreApplication::translate("ColourPalette", "Red %1, green %2, blue %3")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue());
}

// The desktop colours offered by name, in two columns read row by row.
const std::pair<QPalette::ColorRole, const char*> kSystemColours[] = {
    {QPalette::Window, QT_TRANSLATE_NOOP("ColourPalette", "Window")},
    {QPalette::WindowText, QT_TRANSLATE_NOOP("ColourPalette", "Window text")},
    {QPalette::Button, QT_TRANSLATE_NOOP("ColourPalette", "Button face")},
    {QPalette::ButtonText, QT_TRANSLATE_NOOP("ColourPalette", "Button text")},
    {QPalette::Light, QT_TRANSLATE_NOOP("ColourPalette", "Button highlight")},
    {QPalette::Dark, QT_TRANSLATE_NOOP("ColourPalette", "Button shadow")},
    {QPalette::Mid, QT_TRANSLATE_NOOP("ColourPalette", "Button mid-tone")},
    {QPalette::Shadow, QT_TRANSLATE_NOOP("ColourPalette", "Dark shadow")},
    {QPalette::Base, QT_TRANSLATE_NOOP("ColourPalette", "Text box")},
    {QPalette::Text, QT_TRANSLATE_NOOP("ColourPalette", "Text box text")},
    {QPalette::Highlight, QT_TRANSLATE_NOOP("ColourPalette", "Highlight")},
    {QPalette::HighlightedText, QT_TRANSLATE_NOOP("ColourPalette", "Highlighted text")},
    {QPalette::ToolTipBase, QT_TRANSLATE_NOOP("ColourPalette", "Tool tip")},
    {QPalette::ToolTipText, QT_TRANSLATE_NOOP("ColourPalette", "Tool tip text")},
    {QPalette::Link, QT_TRANSLATE_NOOP("ColourPalette", "Link")},
    {QPalette::LinkVisited, QT_TRANSLATE_NOOP("ColourPalette", "Visited link")},
};
constexpr int kSystemColumns = 2;

QString SystemColourName(const char* name) {
  return QCoreApplication::translate("ColourPalette", name);
}

QRect Inset(const QRect& r, int by) {
  return r.adjusted(by, by, -by, -by);
}

}  // namespace

ColourPalette::ColourPalette(QWidget* parent) : QWidget(parent, Qt::Popup) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  BuildItems();
}

// Places the items from top to bottom, y being the top of the next section, and ends with the
// window's size. The order matters elsewhere: standard colours come before system ones, which
// settles equal colours in Popup, and Custom is last, where paintEvent looks for it.
void ColourPalette::BuildItems() {
  const QFontMetrics fm = fontMetrics();
  const int lineHeight = fm.height();
  const int rowHeight = lineHeight + 6;
  int nameWidth = fm.horizontalAdvance(tr("Custom..."));
  for (const auto& entry : kSystemColours) {
    nameWidth = std::max(nameWidth, fm.horizontalAdvance(SystemColourName(entry.second)));
  }
  const int systemColumnWidth = lineHeight + 6 + nameWidth + 10;
  // A cell must fit a line of text, be at least 20 pixels, and be wide enough for all the columns
  // together to hold both system columns. Adding kStandardColumns - 1 rounds that division up;
  // rounding down could leave the system columns narrower than measured.
  const int cell =
      std::max({lineHeight + 6, 20,
                (kSystemColumns * systemColumnWidth + kStandardColumns - 1) / kStandardColumns});
  const int contentWidth = kStandardColumns * cell;

  items_.clear();
  int y = kMargin;
  standardHeading_ = QRect(kMargin, y, contentWidth, lineHeight);
  y += lineHeight + kGap;
  for (int row = 0; row < kStandardRows; ++row) {
    for (int column = 0; column < kStandardColumns; ++column) {
      const std::uint32_t colour = StandardColour(row, column);
      items_.push_back({Kind::Standard, ComponentsName(colour), colour,
                        QRect(kMargin + column * cell, y + row * cell, cell, cell)});
    }
  }
  y += kStandardRows * cell + 2 * kGap;

  systemHeading_ = QRect(kMargin, y, contentWidth, lineHeight);
  y += lineHeight + kGap;
  const QPalette desktop = QGuiApplication::palette();
  const int columnWidth = contentWidth / kSystemColumns;
  int index = 0;
  for (const auto& [role, name] : kSystemColours) {
    const QRect rect(kMargin + (index % kSystemColumns) * columnWidth,
                     y + (index / kSystemColumns) * rowHeight, columnWidth, rowHeight);
    items_.push_back({Kind::System, SystemColourName(name), FromQColor(desktop.color(role)), rect});
    ++index;
  }
  y += (index + kSystemColumns - 1) / kSystemColumns * rowHeight + 2 * kGap;

  // The 0 is a filler: Popup's search skips Custom, and Choose emits no colour for it.
  items_.push_back({Kind::Custom, tr("Custom..."), 0, QRect(kMargin, y, contentWidth, rowHeight)});
  y += rowHeight;
  size_ = QSize(contentWidth + 2 * kMargin, y + kMargin);
}

QSize ColourPalette::sizeHint() const {
  return size_;
}

int ColourPalette::FindItem(const QString& name) const {
  for (int i = 0; i < ItemCount(); ++i) {
    if (items_[i].name == name) return i;
  }
  return -1;
}

void ColourPalette::Popup(const QRect& anchor, std::uint32_t current) {
  // Built anew at each opening, so changes of font, language or desktop colours since the last one
  // take effect.
  BuildItems();
  current_ = 0;
  // The first match wins, so a system colour that equals a standard one marks the standard swatch.
  // Without a match the first item stays current, which gives the arrow keys a starting point.
  for (int i = 0; i < ItemCount(); ++i) {
    if (items_[i].kind != Kind::Custom && items_[i].colour == current) {
      current_ = i;
      break;
    }
  }
  QScreen* screen = QGuiApplication::screenAt(anchor.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect avail = screen->availableGeometry();
  QPoint pos(anchor.left(), anchor.bottom() + 1);
  // bottom() is the last pixel row inside a QRect, hence the + 1. A window that does not fit under
  // the anchor goes above it.
  if (pos.y() + size_.height() > avail.bottom() + 1) pos.setY(anchor.top() - size_.height());
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. On a screen 1920 pixels wide from 0, a window 300 wide starts at 1620 at most.
  pos.setX(
      std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - size_.width())));
  pos.setY(std::max(pos.y(), avail.top()));
  anchor_ = anchor;
  setGeometry(QRect(pos, size_));  // a pop-up has no frame: place the client area itself
  show();
  update();
}

int ColourPalette::ItemAt(const QPoint& pos) const {
  for (int i = 0; i < ItemCount(); ++i) {
    if (items_[i].rect.contains(pos)) return i;
  }
  return -1;
}

// Returns the item the arrow key leads to, or from itself when nothing lies that way, so moves
// stop at the edges and do not wrap. Centres are compared, not indexes, which lets up and down
// cross between sections with different column widths. On equal distance the earlier item stays,
// as better asks for strictly less.
int ColourPalette::Neighbour(int from, int key) const {
  const QPoint here = items_[from].rect.center();
  int best = from;
  // Left and right stay in the row; up and down take the nearest row, then the nearest column.
  auto better = [&](int candidate) {
    if (best == from) return true;
    const QPoint c = items_[candidate].rect.center();
    const QPoint b = items_[best].rect.center();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      return std::abs(c.x() - here.x()) < std::abs(b.x() - here.x());
    }
    const int cy = std::abs(c.y() - here.y());
    const int by = std::abs(b.y() - here.y());
    return cy < by || (cy == by && std::abs(c.x() - here.x()) < std::abs(b.x() - here.x()));
  };
  for (int i = 0; i < ItemCount(); ++i) {
    const QPoint c = items_[i].rect.center();
    bool inDirection = false;
    switch (key) {
      case Qt::Key_Left:
        inDirection = c.y() == here.y() && c.x() < here.x();
        break;
      case Qt::Key_Right:
        inDirection = c.y() == here.y() && c.x() > here.x();
        break;
      case Qt::Key_Up:
        inDirection = c.y() < here.y();
        break;
      case Qt::Key_Down:
        inDirection = c.y() > here.y();
        break;
      default:
        break;
    }
    if (inDirection && better(i)) best = i;
  }
  return best;
}

void ColourPalette::SetCurrent(int index) {
  // The -1 of ItemAt is dropped here: the highlight stays on the last item while the mouse is over
  // a margin or heading, and the keys keep a valid index to start from.
  if (index < 0 || index == current_) return;
  current_ = index;
  update();
}

void ColourPalette::Choose(int index) {
  // A copy, because close() emits Closed through hideEvent, and a receiver that opens the palette
  // again would rebuild items_ under a reference.
  const Item item = items_[index];
  close();
  if (item.kind == Kind::Custom) {
    emit CustomChosen();
  } else {
    emit ColourChosen(item.colour);
  }
}

bool ColourPalette::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int index = ItemAt(help->pos());
    // System colours and Custom show their names in the window, so only the swatches need a tip;
    // passing the rectangle makes it vanish when the mouse leaves the swatch.
    if (index >= 0 && items_[index].kind == Kind::Standard) {
      QToolTip::showText(help->globalPos(), items_[index].name, this, items_[index].rect);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(e);
}

// A choice, Escape and a press outside all end here, so Closed is emitted in one place.
void ColourPalette::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  emit Closed();
}

void ColourPalette::mousePressEvent(QMouseEvent* e) {
  // Presses inside do nothing yet; the choice is made on release.
  if (rect().contains(e->position().toPoint())) return;
  // A press on the picker that opened the drop-down only closes it; it must not reopen it.
  setAttribute(Qt::WA_NoMouseReplay, anchor_.contains(e->globalPosition().toPoint()));
  close();
}

void ColourPalette::mouseMoveEvent(QMouseEvent* e) {
  SetCurrent(ItemAt(e->position().toPoint()));
}

void ColourPalette::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int index = ItemAt(e->position().toPoint());
  if (index >= 0) Choose(index);
}

void ColourPalette::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      SetCurrent(Neighbour(current_, e->key()));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Choose(current_);
      break;
    case Qt::Key_Escape:
      close();
      break;
    default:
      QWidget::keyPressEvent(e);
      break;
  }
}

void ColourPalette::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.color(QPalette::Base));
  p.setPen(pal.color(QPalette::Shadow));
  p.drawRect(rect().adjusted(0, 0, -1, -1));

  QFont headingFont = font();
  headingFont.setBold(true);
  p.setFont(headingFont);
  p.setPen(pal.color(QPalette::Text));
  p.drawText(standardHeading_, Qt::AlignLeft | Qt::AlignVCenter, tr("Standard colours"));
  p.drawText(systemHeading_, Qt::AlignLeft | Qt::AlignVCenter, tr("System colours"));
  p.setFont(font());

  const QRect custom = items_.back().rect;
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(custom.left(), custom.top() - kGap, custom.right(), custom.top() - kGap);
  for (int i = 0; i < ItemCount(); ++i) PaintItem(p, items_[i], i == current_);
}

void ColourPalette::PaintItem(QPainter& p, const Item& item, bool current) const {
  const QPalette& pal = palette();
  const QColor border(128, 128, 128);
  if (item.kind == Kind::Standard) {
    const QRect swatch = Inset(item.rect, 3);
    p.fillRect(swatch, ToQColor(item.colour));
    p.setPen(border);
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (current) {
      // Two pixels wide around a line one pixel in, the frame covers pixels 0 and 1 of the item;
      // the swatch starts at pixel 3, so none of its colour is hidden.
      p.setPen(QPen(pal.color(QPalette::Highlight), 2));
      p.drawRect(Inset(item.rect, 1));
    }
    return;
  }
  if (current) p.fillRect(item.rect, pal.color(QPalette::Highlight));
  p.setPen(pal.color(current ? QPalette::HighlightedText : QPalette::Text));
  QRect text = item.rect.adjusted(3, 0, -3, 0);
  if (item.kind == Kind::System) {
    // The row height is the line height plus 6, so the swatch is as tall as a line of text, with 3
    // pixels above and below.
    const int side = item.rect.height() - 6;
    const QRect swatch(item.rect.left() + 3, item.rect.top() + 3, side, side);
    p.fillRect(swatch, ToQColor(item.colour));
    p.setPen(border);
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(current ? QPalette::HighlightedText : QPalette::Text));
    text.setLeft(swatch.right() + 6);
  }
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, item.name);
}

}  // namespace norvane
