// Each line that ends in "flagged" holds a literal the check must report; no other line may be
// reported. The file is read, never compiled.
#include "files/settings.h"

void Shown(QLabel* label, QChar c, int n) {
  label->setText("Two words");  // flagged
  label->setText("Say \"no\" now");  // flagged
  label->setText(c == '"' ? "After a quote character" : QString());  // flagged
  label->setText(c == '\'' ? "After an apostrophe" : QString());  // flagged
  const int count = 1'000'000; label->setText("After a digit separator");  // flagged
  /* "in a comment" */ label->setText("After a block comment");  // flagged
  label->setText(u8"Eight bits");  // flagged
  label->setText(L"Wide");  // flagged
  label->setText(u"Sixteen" U"Thirty-two");  // flagged
  label->setText(R"(Raw text)");  // flagged
  label->setText(R"x(a raw ")" inside)x");  // flagged
  label->setText(R"(1)");  // flagged
  label->setText(R"(A raw text  // flagged
over two lines)");
  label->setText(tr(Helper("Inside a call inside tr")));  // flagged
  label->setText(QStringLiteral("%1 %2").arg("Not wrapped"));  // flagged
  label->setText("Marked too early");  // untranslated, but not at the end  // flagged
  std::cout << "Streamed out";  // flagged
  label->setText(QString("Built at run time"));  // flagged
  label->setText(QCoreApplication::translate("Context", "Fine")   + "and not"); // flagged
  label->setText(Q_ASSERTION("A name that only starts like one"));  // flagged
}
