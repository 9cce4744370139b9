/*
 * Lets the user edit the colours, the blending switch and the language, and carries them between
 * the controls and the settings file. The constructor builds the controls and then fills them
 * through acquire_settings. Apply and OK both run Apply_Settings, which collects the controls with
 * ControlValues, writes the file, calls the callback and finally hands over to ApplyLanguage. The
 * language travels apart from the Settings struct, with its own read and write functions, and
 * kept_language_ tells whether it has changed.
 */
#include "ui/dialogs/settingfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "files/language_option.h"
#include "graphics/colours.h"
#include "language/translations.h"
#include "ui/controls/colour_picker.h"
#include "ui/dialogs/program_info.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

constexpr std::uint32_t kDialogColour = 16761024;  // a light blue

// The pickers' labels, top to bottom; picker i sits beside label i.
constexpr const char* kPickerLabels[3] = {
    QT_TRANSLATE_NOOP("norvane::SettingFrm", "Font colour for Sudoku numbers entered: "),
    QT_TRANSLATE_NOOP("norvane::SettingFrm", "Colour for background of Sudoku: "),
    QT_TRANSLATE_NOOP("norvane::SettingFrm", "Colour for Sudoku numbers squares: "),
};

// Child widgets let their parent show through by default, so the palette colour would stay
// invisible without setAutoFillBackground.
void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, colour);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

}  // namespace

SettingFrm::SettingFrm(const QString& iniPath, std::function<void(const Settings&)> apply,
                       QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      iniPath_(iniPath),
      apply_(std::move(apply)) {
  setWindowTitle(tr(" Settings"));
  SetBackground(this, ToQColor(kDialogColour));

  tabs_ = new QTabWidget(this);
  tabs_->addTab(BuildGeneralPanel(), tr("General"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Left to right: Cancel, OK, Apply.
  for (int i : {2, 1, 0}) {
    // The index is the button's meaning, not its place: Command1_Click and the header's
    // Command1(i) rely on 0 Apply, 1 OK, 2 Cancel. The loop order alone decides where each one
    // stands.
    static constexpr const char* kCaptions[3] = {QT_TR_NOOP("Apply"), QT_TR_NOOP("OK"),
                                                 QT_TR_NOOP("Cancel")};
    command1_[i] = new QPushButton(tr(kCaptions[i]), this);
    connect(command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    buttons->addWidget(command1_[i]);
  }
  command1_[1]->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // The dialog is held at its layout's size hint, so the user cannot resize it and longer
  // translations widen it by themselves.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Must follow BuildGeneralPanel, which creates the pickers, the check box and the language list
  // that are filled here.
  acquire_settings();
}

// The page is created without a parent; addTab in the constructor takes ownership of it.
QWidget* SettingFrm::BuildGeneralPanel() {
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(6, 6, 6, 6);

  auto* panel = new QFrame(page);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  SetBackground(panel, Qt::white);
  pageLayout->addWidget(panel);

  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 14, 16, 14);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(10);
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(tr(kPickerLabels[i]), panel);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cp1_[i] = new ColourPicker(panel);
    label->setBuddy(cp1_[i]);
    grid->addWidget(label, i, 0);
    grid->addWidget(cp1_[i], i, 1, Qt::AlignLeft);
  }
  // The caption stands to the left of the box, which lines up with the pickers' right edges.
  check1_ = new QCheckBox(tr("Turn off Alpha blending when using with VISTA:"), panel);
  check1_->setLayoutDirection(Qt::RightToLeft);
  // The box itself runs right to left, which would turn AlignRight into left; AlignAbsolute keeps
  // it at the real right edge.
  grid->addWidget(check1_, 3, 0, 1, 2, Qt::AlignRight | Qt::AlignAbsolute);
  AddLanguageRow(grid, 4);
  return page;
}

// Under the check box, ending where it ends: the row spans both columns, so that the list's
// width leaves the pickers' column as it is.
void SettingFrm::AddLanguageRow(QGridLayout* grid, int row) {
  auto* label = new QLabel(tr("Language: "), grid->parentWidget());
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  language_ = new QComboBox(grid->parentWidget());
  language_->addItem(tr("As the desktop"), QString());
  // The visible text is the language's name and the item data its code. ChosenLanguage and
  // findData work on the data, so the wording can change freely.
  for (const QString& code : OfferedLanguages()) language_->addItem(LanguageName(code), code);
  label->setBuddy(language_);
  auto* line = new QHBoxLayout;
  line->setSpacing(4);
  line->addWidget(label);
  line->addWidget(language_);
  grid->addLayout(line, row, 0, 1, 2, Qt::AlignRight);
}

QString SettingFrm::ChosenLanguage() const {
  return language_->currentData().toString();
}

// The window's texts were made in the language of the start: a new one counts from the next.
void SettingFrm::ApplyLanguage() {
  const QString chosen = ChosenLanguage();
  // An unchanged choice causes neither a write nor a message, so changing just a colour stays
  // quiet.
  if (chosen == kept_language_) return;
  if (const std::optional<QString> error = WriteLanguageChoice(chosen, iniPath_)) {
    ShowPlatformBox(this, {tr("The language could not be saved to the file:\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(iniPath_), *error),
                           QString::fromLatin1(kProgramName), BoxIcon::Exclamation});
    // kept_language_ is left alone after a failure, so the next Apply or OK tries the write again.
    return;
  }
  // From here on the field matches the file, so Apply followed by OK announces the new language
  // only once.
  kept_language_ = chosen;
  ShowPlatformBox(this, {tr("Norvane will speak the new language from its next start."),
                         QString::fromLatin1(kProgramName), BoxIcon::None});
}

void SettingFrm::acquire_settings() {
  const Settings s = ReadSettings(iniPath_);
  check1_->setChecked(s.NoAlphaBlending == 1);
  cp1_[0]->SetColor(s.SudFontCol);
  cp1_[1]->SetColor(s.SudBackCol);
  cp1_[2]->SetColor(s.SudSqrCol);
  kept_language_ = ReadLanguageChoice(iniPath_);
  const int language = language_->findData(kept_language_);
  // findData gives -1 for a code that is not in the list; the first entry, the desktop's language,
  // is shown instead. As that differs from kept_language_, the next Apply writes it to the file.
  language_->setCurrentIndex(language < 0 ? 0 : language);
}

// The picker numbers must agree with kPickerLabels and acquire_settings: 0 font, 1 background, 2
// squares. Reordering one alone would swap colours in the file.
Settings SettingFrm::ControlValues() const {
  Settings s;
  s.SudFontCol = cp1_[0]->Color();
  s.SudBackCol = cp1_[1]->Color();
  s.SudSqrCol = cp1_[2]->Color();
  s.NoAlphaBlending = check1_->isChecked() ? 1 : 0;
  return s;
}

void SettingFrm::Apply_Settings() {
  const Settings s = ControlValues();
  const std::optional<QString> error = WriteSettings(s, iniPath_);
  // The callback runs even if the write failed, and before the message, so the new values already
  // count while the user reads it. The test is needed because calling an empty std::function
  // throws.
  if (apply_) apply_(s);
  if (error) {
    ShowPlatformBox(this,
                    {//: %1 is the settings file, %2 why it could not be written
                     tr("The settings could not be saved to the file:\n%1\n\n%2\n\nThe new "
                        "settings apply until the program ends.")
                         .arg(QDir::toNativeSeparators(iniPath_), *error),
                     QString::fromLatin1(kProgramName), BoxIcon::Exclamation});
  }
  // Runs whatever became of the other settings, so an unwritable file can bring a second message,
  // this one about the language.
  ApplyLanguage();
}

void SettingFrm::Command1_Click(int index) {
  switch (index) {
    case 0:
      Apply_Settings();
      break;
    // OK closes the dialog even when saving failed; the user has then seen the message from
    // Apply_Settings.
    case 1:
      Apply_Settings();
      accept();
      break;
    // Cancel only closes: values applied earlier with Apply stay in force.
    default:
      reject();
      break;
  }
}

void SettingFrm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimised window
  // returns; centring then would move a window the user has placed.
  if (e->spontaneous()) return;
  const QRect avail = screen()->availableGeometry();
  const QSize outer = frameGeometry().size();
  // Adding left and top matters where the available area does not start at 0, as on a second
  // screen. Example: a width of 1920 and a framed dialog of 420 leave 750 on either side.
  move(avail.left() + (avail.width() - outer.width()) / 2,
       avail.top() + (avail.height() - outer.height()) / 2);
}

}  // namespace norvane
