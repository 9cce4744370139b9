#include "game/engine_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace norvane {
namespace {

constexpr char kContext[] = "EngineText";  // untranslated

// How a value of a sentence is written: one value, or a list joined by " and " or " or ".
enum class Join : char { kNone, kAnd, kOr };

struct Pattern {
  const char* text;
  std::array<Join, 4> joins{};  // of %1 .. %4
};

// Every sentence the engine says, the more specific before the more general where two could
// match the same text ("leaves only 5" before "leaves 57").
const Pattern kPatterns[] = {
    //: A step of the solve: %1 is a cell such as B7, %2 the symbol it is set to, %3 the number
    //: of cells still open.
    {QT_TRANSLATE_NOOP("EngineText",
                       "Set cell [%1] to %2: Removing %2 from related row, column & block (%3 to "
                       "go)")},
    //: %1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.
    {QT_TRANSLATE_NOOP("EngineText", "Removing %1 from [%2] leaves only %3")},
    //: %1 is a symbol, %2 a cell such as B7, %3 a row letter A to I.
    {QT_TRANSLATE_NOOP("EngineText", "Number %1 appearce only once at [%2] in row %3")},
    //: %1 is a symbol, %2 a cell such as B7, %3 a column number 1 to 9.
    {QT_TRANSLATE_NOOP("EngineText", "Number %1 appearce only once at [%2] in column %3")},
    //: %1 is a symbol, %2 a cell such as B7, %3 the block's first cell, such as D4.
    {QT_TRANSLATE_NOOP("EngineText", "Number %1 appearce only once at [%2] in block [%3]")},
    //: %1 is a symbol, %2 a block's first cell such as D4, %3 a row letter A to I.
    {QT_TRANSLATE_NOOP("EngineText", "Number %1 could only exist in block [%2] in row %3")},
    //: %1 is a symbol, %2 a block's first cell such as D4, %3 a column number 1 to 9.
    {QT_TRANSLATE_NOOP("EngineText", "Number %1 could only exist in block [%2] in column %3")},
    //: %1 is a symbol, %2 a cell such as B7, %3 the one candidate it has left.
    {QT_TRANSLATE_NOOP("EngineText", "removing %1 from [%2] leaves only %3")},
    //: %1 is a symbol, %2 a cell such as B7, %3 the candidates it has left, such as 57.
    {QT_TRANSLATE_NOOP("EngineText", "removing %1 from [%2] leaves %3")},
    //: %1 is a block's first cell such as D4, %2 a symbol, %3 a row letter A to I.
    {QT_TRANSLATE_NOOP("EngineText", "in block [%1] number %2 could only be in row %3")},
    //: %1 is a block's first cell such as D4, %2 a symbol, %3 a column number 1 to 9.
    {QT_TRANSLATE_NOOP("EngineText", "in block [%1] number %2 could only be in column %3")},
    //: A hidden subset: %1 lists its symbols ("1 and 2"), %2 its cells ("[A1] and [B2]").
    {QT_TRANSLATE_NOOP("EngineText", "The values %1 are set to field %2"),
     {Join::kAnd, Join::kAnd}},
    //: %1 and %2 are the cells at opposite corners of the square, such as A1 and D5.
    {QT_TRANSLATE_NOOP("EngineText", "Found square from [%1] to [%2]")},
    //: A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a row letter.
    {QT_TRANSLATE_NOOP("EngineText", "found %1 in cell [%2] and [%3] in row %4")},
    //: A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a column.
    {QT_TRANSLATE_NOOP("EngineText", "found %1 in cell [%2] and [%3] in column %4")},
    //: A naked pair: %1 is the pair of symbols such as 37, %2 and %3 its cells, %4 a block's
    //: first cell such as D4.
    {QT_TRANSLATE_NOOP("EngineText", "found %1 in cell [%2] and [%3] in Block %4")},
    //: Cell forcing: %1 lists the symbols tried ("1 or 2"), %2 the cell tried, %3 the symbol
    //: every trial gives in cell %4.
    {QT_TRANSLATE_NOOP("EngineText", "Putting %1 in [%2] gives %3 in [%4]"), {Join::kOr}},
    //: %1 is a symbol, %2 a cell such as B7.
    {QT_TRANSLATE_NOOP("EngineText", "Guessing %1 at position [%2]")},
    //: A hint: %1 is a row number, %2 a column number, %3 a symbol.
    {QT_TRANSLATE_NOOP("EngineText", "Row %1 column %2 can only be %3")},
    //: A hint: %1 is a row number, %2 a column number, %3 a symbol.
    {QT_TRANSLATE_NOOP("EngineText", "Row %1 column %2 could only be %3")},
    //: A hint: %1 is a row number, %2 a column number, %3 a symbol.
    {QT_TRANSLATE_NOOP("EngineText",
                       "By ruling out possibilities, row %1 column %2 could only be %3")},
    //: A hint: %1 is a row number, %2 a column number, %3 a symbol.
    {QT_TRANSLATE_NOOP("EngineText",
                       "By making certain assumptions in a field it seems that row %1 column %2 "
                       "could only be %3")},
    //: The question under a hint.
    {QT_TRANSLATE_NOOP("EngineText", "Do you want to enter this number ?")},
    {QT_TRANSLATE_NOOP("EngineText",
                       "Sorry, but there is no hint available for the current SuDoku.")},
    //: The busy display while the program solves.
    {QT_TRANSLATE_NOOP("EngineText", "Attempting to solve - Please wait")},
    //: The busy display while the program rates a puzzle's level.
    {QT_TRANSLATE_NOOP("EngineText", "Checking Level")},
};

// The pattern as an anchored expression: each value a lazy group (a cell whose last candidate
// goes, while a guess goes wrong, leaves nothing: a value may be empty), a value that comes again a
// back reference to its first place.
QRegularExpression Expression(const QString& pattern) {
  static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
  QString expression = QStringLiteral("^");
  QStringList seen;
  qsizetype from = 0;
  for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    expression += QRegularExpression::escape(pattern.mid(from, match.capturedStart() - from));
    const QString name = QStringLiteral("a") + match.captured(1);
    expression += seen.contains(name) ? QStringLiteral("\\k<%1>").arg(name)
                                      : QStringLiteral("(?<%1>.*?)").arg(name);
    seen << name;
    from = match.capturedEnd();
  }
  expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
  return QRegularExpression(expression);
}

struct Known {
  const Pattern* pattern;
  QRegularExpression expression;
  int values;  // the highest placeholder number
};

const std::vector<Known>& KnownSentences() {
  static const std::vector<Known> known = [] {
    std::vector<Known> list;
    for (const Pattern& pattern : kPatterns) {
      const QRegularExpression expression = Expression(QLatin1String(pattern.text));
      int values = 0;
      for (const QString& name : expression.namedCaptureGroups())
        if (name.size() == 2) values = std::max(values, name.at(1).digitValue());
      list.push_back({&pattern, expression, values});
    }
    return list;
  }();
  return known;
}

QString JoinedAgain(const QString& value, Join join) {
  if (join == Join::kNone) return value;
  const bool both = join == Join::kAnd;
  const QStringList items = value.split(both ? QStringLiteral(" and ") : QStringLiteral(" or "));
  const QString joiner =
      both ? QCoreApplication::translate("EngineText", "%1 and %2", "a list of two or more values")
           : QCoreApplication::translate("EngineText", "%1 or %2", "a choice between values");
  QString joined = items.front();
  for (qsizetype i = 1; i < items.size(); ++i) joined = joiner.arg(joined, items[i]);
  return joined;
}

QString SaidAgain(const Known& known, const QRegularExpressionMatch& match) {
  std::array<QString, 4> values;
  for (int i = 0; i < known.values; ++i) {
    values[i] =
        JoinedAgain(match.captured(QStringLiteral("a%1").arg(i + 1)), known.pattern->joins[i]);
  }
  const QString sentence = QCoreApplication::translate(kContext, known.pattern->text);
  switch (known.values) {
    case 0:
      return sentence;
    case 1:
      return sentence.arg(values[0]);
    case 2:
      return sentence.arg(values[0], values[1]);
    case 3:
      return sentence.arg(values[0], values[1], values[2]);
    default:
      return sentence.arg(values[0], values[1], values[2], values[3]);
  }
}

// The first known sentence that line is, with its values in match; nullptr for none.
const Known* SentenceOf(const QString& line, QRegularExpressionMatch& match) {
  for (const Known& known : KnownSentences()) {
    match = known.expression.match(line);
    if (match.hasMatch()) return &known;
  }
  return nullptr;
}

QString LineAgain(const QString& line) {
  QRegularExpressionMatch match;
  const Known* known = SentenceOf(line, match);
  return known != nullptr ? SaidAgain(*known, match) : line;
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// A hint's offer is the sentence and the question on two lines: each is said again alone.
QString EngineText(std::string_view text) {
  const QString crlf = QStringLiteral("\r\n");
  QStringList lines = FromView(text).split(crlf);
  for (QString& line : lines) line = LineAgain(line);
  return lines.join(crlf);
}

bool IsKnownEngineText(std::string_view text) {
  const QStringList lines = FromView(text).split(QStringLiteral("\r\n"));
  QRegularExpressionMatch match;
  return std::all_of(lines.begin(), lines.end(),
                     [&match](const QString& line) { return SentenceOf(line, match) != nullptr; });
}

}  // namespace norvane
