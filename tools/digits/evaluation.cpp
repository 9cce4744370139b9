/*
 * Turns a network's guesses on labelled cells into counts, and the counts into printable text.
 * Evaluate classifies each sample once and sorts it by kind: upright digits feed the accuracy and
 * certain-but-wrong counts, the rest the count of non-digits taken. The text methods only read a
 * finished Figures, whose rates are 0 when nothing was counted.
 */
#include "evaluation.h"

#include "vision/picture_reading.h"  // kCertainConfidence

#include <algorithm>

namespace norvane::digits {

Figures Evaluate(const vision::DigitNetwork& network, const SampleSet& set) {
  Figures f;
  f.drawnDigits = set.drawnDigits;
  f.emptyDigits = set.emptyDigits;
  for (const Sample& sample : set.samples) {
    const vision::DigitGuess guess = vision::ClassifyFeatures(network, sample.features);
    const bool certain = guess.confidence >= vision::kCertainConfidence;
    // On a tie max_element gives the first, so the lower class wins. This ranks p alone; certainty
    // is judged separately, from guess.confidence.
    const auto likeliest = std::max_element(guess.p.begin(), guess.p.end()) - guess.p.begin();
    ++f.confusion[sample.label][likeliest];
    if (sample.kind == SampleKind::Upright) {
      ++f.upright;
      if (likeliest == sample.label) ++f.uprightRight;
      if (guess.digit != sample.label && certain) ++f.certainButWrong;
    } else {
      ++f.notDigits;
      if (certain) ++f.notDigitsTaken;
    }
  }
  return f;
}

QString Figures::Text() const {
  const auto percent = [](double share) { return QString::number(100 * share, 'f', 3) + "%"; };
  // Each arg call fills the lowest-numbered marker left, so the calls must keep the order of the
  // numbers.
  return QStringLiteral(
             "upright digits: %1 drawn, %2 found empty, %3 read\n"
             "accuracy: %4 (%5 wrong)\n"
             "certain but wrong: %6 (%7)\n"
             "not digits taken for a certain digit: %8 of %9 (%10)\n")
      .arg(drawnDigits)
      .arg(emptyDigits)
      .arg(upright)
      .arg(percent(Accuracy()))
      .arg(upright - uprightRight)
      .arg(certainButWrong)
      .arg(percent(CertainButWrongRate()))
      .arg(notDigitsTaken)
      .arg(notDigits)
      .arg(percent(NotDigitsTakenRate()));
}

QString Figures::ConfusionText() const {
  QString text = QStringLiteral("label: read as 0 1 2 ... 9\n");
  // Row 0 gathers the non-digits, which MakeSamples labels 0.
  for (int label = 0; label < vision::kClassCount; ++label) {
    text += QString::number(label) + ":";
    for (int read : confusion[label]) text += QStringLiteral(" %1").arg(read, 5);
    text += "\n";
  }
  return text;
}

}  // namespace norvane::digits
