// How well a network reads a sample set: upright digits read right, digits read wrong with a
// confidence the reader trusts (kCertainConfidence), and non-digits taken for a digit with
// that confidence.
#pragma once

#include "sample_set.h"

#include "vision/digit_classifier.h"

#include <QString>

#include <array>

namespace norvane::digits {

struct Figures {
  int upright = 0;
  int uprightRight = 0;     // the likeliest class is the digit
  int certainButWrong = 0;  // upright, another digit at or above kCertainConfidence
  int notDigits = 0;        // turned digits, other characters, strokes and blots
  int notDigitsTaken = 0;   // of those, read as a digit at or above kCertainConfidence
  int drawnDigits = 0;      // upright digit cells drawn (sample_set.h)
  int emptyDigits = 0;      // of those, found empty by GlyphFromCell
  // confusion[label][likeliest class], over all samples
  std::array<std::array<int, vision::kClassCount>, vision::kClassCount> confusion{};

  double Accuracy() const { return upright ? static_cast<double>(uprightRight) / upright : 0; }
  double CertainButWrongRate() const {
    return upright ? static_cast<double>(certainButWrong) / upright : 0;
  }
  double NotDigitsTakenRate() const {
    return notDigits ? static_cast<double>(notDigitsTaken) / notDigits : 0;
  }
  // One line per figure, for people.
  QString Text() const;
  // The confusion table, a row per label.
  QString ConfusionText() const;
};

Figures Evaluate(const vision::DigitNetwork& network, const SampleSet& set);

}  // namespace norvane::digits
