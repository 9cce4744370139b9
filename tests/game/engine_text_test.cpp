// The engine's sentences said again through the catalogue: every text the engine says is known,
// comes back unchanged in English, and a translation moves its values where it puts them.
#include "game/engine_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/solve_trace.h"

namespace norvane {
namespace {

// Reads up to count puzzles. Lines shorter than 81 characters are passed over and not counted,
// anything after the 81st is cut off, and fewer come back if the file ends first.
std::vector<std::string> Puzzles(const std::string& file, std::size_t count) {
  std::ifstream in(std::string(NORVANE_TEST_DATA) + "/" + file);
  std::vector<std::string> puzzles;
  // The size is tested before getline, so reading stops as soon as enough puzzles are found.
  for (std::string line; puzzles.size() < count && std::getline(in, line);) {
    std::replace(line.begin(), line.end(), '.', '0');
    if (line.size() >= 81) puzzles.push_back(line.substr(0, 81));
  }
  return puzzles;
}

// A unique puzzle with a few givens taken away has several solutions: its solve meets
// interchangeable squares and guesses.
std::string WithFewerGivens(std::string puzzle, int keep) {
  for (char& c : puzzle) {
    // The count goes down at givens only, because the test for '0' comes first. With keep at 2,
    // "53007" becomes "53000": 5 and 3 use up the count, and 7 is wiped.
    if (c != '0' && keep-- <= 0) c = '0';
  }
  return puzzle;
}

// The kinds show which sorts of step the puzzles really led to, so that a test can tell whether
// its texts cover them.
struct Said {
  std::set<StepKind> kinds;
  std::vector<std::string> texts;  // step texts and hint sentences
};

Said EverythingSaid() {
  Engine engine;
  // Guesses are among the kinds the first test asks for.
  engine.SetGuessingAllowed(true);
  std::vector<std::string> puzzles = Puzzles("hard.txt", 7);
  for (const std::string& p : Puzzles("qqwing_expert.txt", 60)) puzzles.push_back(p);
  // The puzzle is passed by value, so the full one stays in the list beside its thinned copy.
  puzzles.push_back(WithFewerGivens(puzzles.front(), 17));
  puzzles.push_back(WithFewerGivens(puzzles[3], 14));
  Said said;
  for (const std::string& puzzle : puzzles) {
    const SolveTrace trace = TraceSolve(engine, puzzle, true, nullptr);
    for (int i = 0; i < trace.StepCount(); ++i) {
      const SolveStep step = trace.Step(i);
      said.kinds.insert(step.kind);
      // The texts are stored as strings of their own, since the trace they come from ends with
      // each round.
      said.texts.emplace_back(step.text);
      if (!step.hint.empty()) {
        said.texts.emplace_back(step.hint);
        // The hint is also tried with the question on a second line, a text of two sentences that
        // has to be known as a whole.
        said.texts.push_back(std::string(step.hint) + "\r\nDo you want to enter this number ?");
      }
    }
  }
  return said;
}

TEST(EngineText, EveryTextOfWholeSolvesIsKnownAndComesBackUnchangedInEnglish) {
  const Said said = EverythingSaid();
  // Without this check the loop over the texts would also pass if the puzzles never led to some
  // kind of step, and its sentences would go untested.
  for (const StepKind kind : {StepKind::kSettle, StepKind::kHiddenSingles, StepKind::kClaiming,
                              StepKind::kPointing, StepKind::kHiddenSubsets, StepKind::kSquares,
                              StepKind::kNakedPairs, StepKind::kCellForcing, StepKind::kGuess}) {
    EXPECT_TRUE(said.kinds.count(kind)) << "no step of kind " << static_cast<int>(kind);
  }
  for (const std::string& text : said.texts) {
    EXPECT_TRUE(IsKnownEngineText(text)) << text;
    // No translator is installed here, so taking a sentence apart and filling it in again must
    // give the very same characters.
    EXPECT_EQ(EngineText(text).toStdString(), text);
  }
}

TEST(EngineText, TheEnginesMessagesAreKnown) {
  for (const char* text : {"Sorry, but there is no hint available for the current SuDoku.",
                           "Attempting to solve - Please wait", "Checking Level"}) {
    EXPECT_TRUE(IsKnownEngineText(text)) << text;
  }
  // An unknown text is reported as such but still comes back as it is, so that it can be shown.
  EXPECT_FALSE(IsKnownEngineText("Something the engine never says"));
  EXPECT_EQ(EngineText("Something the engine never says"),
            QStringLiteral("Something the engine never says"));
}

// A catalogue that says a few sentences in its own words and order.
class PlainCatalogue : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    // The keys are the sentences with their placeholders and have to match letter for letter, the
    // engine's "appearce" included.
    static const std::map<std::string, const char*> words = {
        {"Number %1 appearce only once at [%2] in row %3", "In Reihe %3 steht %1 nur bei [%2]"},
        {"Set cell [%1] to %2: Removing %2 from related row, column & block (%3 to go)",
         "[%1] = %2, %2 weg aus den Nachbarn (noch %3)"},
        {"The values %1 are set to field %2", "Die Werte %1 stehen in %2"},
        {"Putting %1 in [%2] gives %3 in [%4]", "[%4] wird %3, wenn [%2] %1 ist"},
        {"%1 and %2", "%1 und %2"},
        {"%1 or %2", "%1 oder %2"},
        {"Do you want to enter this number ?", "Eintragen?"},
    };
    if (std::string(context) != "EngineText") return {};
    const auto found = words.find(source);
    // A null string tells Qt that this translator has no answer, and Qt then falls back to the
    // source text.
    return found == words.end() ? QString() : QString::fromUtf8(found->second);
  }
  bool isEmpty() const override { return false; }
};

TEST(EngineText, ATranslationPlacesTheValuesWhereItWants) {
  // Translators are installed on an application object, and a gtest program has none of its own.
  // It keeps a reference to argc, so the arguments have to live as long as it does.
  int argc = 1;
  char name[] = "engine_text_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  PlainCatalogue catalogue;
  QCoreApplication::installTranslator(&catalogue);
  struct Case {
    const char* english;
    const char* said;
  };
  // In the first case %1 is 5, %2 is B7 and %3 is B, and the German sentence starts with %3. Lists
  // are joined by texts of their own, "%1 and %2" and "%1 or %2". In the two-line case the
  // catalogue lacks the first sentence, so that line stays English while the question is
  // translated.
  const Case cases[] = {
      {"Number 5 appearce only once at [B7] in row B", "In Reihe B steht 5 nur bei [B7]"},
      {"Set cell [C3] to 4: Removing 4 from related row, column & block (40 to go)",
       "[C3] = 4, 4 weg aus den Nachbarn (noch 40)"},
      {"The values 1 and 2 and 7 are set to field [A1] and [A5] and [A9]",
       "Die Werte 1 und 2 und 7 stehen in [A1] und [A5] und [A9]"},
      {"Putting 3 or 8 in [D4] gives 6 in [E5]", "[E5] wird 6, wenn [D4] 3 oder 8 ist"},
      {"Row 4 column 5 could only be 6\r\nDo you want to enter this number ?",
       "Row 4 column 5 could only be 6\r\nEintragen?"},
      // A repeated value must repeat alike, or the text is no such sentence.
      {"Set cell [C3] to 4: Removing 5 from related row, column & block (40 to go)",
       "Set cell [C3] to 4: Removing 5 from related row, column & block (40 to go)"},
  };
  for (const Case& c : cases) EXPECT_EQ(EngineText(c.english).toStdString(), c.said);
  // Taken out before the catalogue and the application go out of scope.
  QCoreApplication::removeTranslator(&catalogue);
}

}  // namespace
}  // namespace norvane
