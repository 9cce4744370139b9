// Nothing in this file may be reported. It is read, never compiled.
#include "files/settings.h"
#  include <QString>
#pragma message("a pragma's text")
// Gathers the places where a string literal is no unwrapped shown text: directives, comments,
// translation calls, Qt's literal forms, assertions and log lines.
#define SOME_TEXT "a definition's text"
#define LONGER_TEXT \
  "continued text of a definition"

/* "a block comment"
   "over two lines" */
// "a line comment"

void Fine(QLabel* label, QChar c, bool on) {
  label->setText(tr("Shown text"));
  // The second piece stands on a line without tr, so the call has to be followed across the line
  // break.
  label->setText(tr("Two pieces "
                    "of one text"));
  label->setText(QObject::tr("%n puzzle(s)", "counted", 3));
  label->setText(QCoreApplication::translate("SomeContext", "Translated text"));
  static const char* const kTable[] = {QT_TRANSLATE_NOOP("SomeContext", "A table's text"),
                                       QT_TR_NOOP("another"), QT_TR_N_NOOP("%n more")};
  label->setObjectName(QStringLiteral("objectName"));
  label->setProperty(QLatin1String("propertyName"), QLatin1StringView("value"));
  file.write(QByteArrayLiteral("bytes of a file"));
  label->setText(u"a Qt string literal"_s + "a Latin-1 literal"_L1);
  label->setText(QStringLiteral("// not a comment") + "x" + "%1:%2" + "1 x 2" + "\xEF\xBB\xBF");
  // The quote character opens no string; taken for one, it would pair with the quote before
  // "quote" and shift every literal after it.
  label->setText(c == '"' ? QStringLiteral("quote") : QString());
  ini.value("SettingKey");  // untranslated
  ini.value(R"(raw key)");  // untranslated
  static_assert(sizeof(int) >= 4, "int holds the counts");
  // The literal is again a line below the call that excuses it.
  Q_ASSERT(on &&
           "inside an assertion");
  Q_ASSERT_X(on, "where", "what went wrong");
  qWarning("a log line %s", "with words");
  qDebug() << "a streamed" << on << "log line";
}

extern "C" __attribute__((visibility("default"))) void Entry();
