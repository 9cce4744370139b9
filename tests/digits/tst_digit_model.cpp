// The digit classifier's model: the one compiled in, on cells drawn in fonts its training never
// saw; and the trainer, which must make a model as good again from the committed recipe (on a
// share of its cells, to keep the time short), and the same model every time.
#include <QtTest>

#include "evaluation.h"
#include "faces.h"
#include "recipe.h"

#include "vision/digit_classifier.h"

using namespace norvane::digits;

namespace {

// What the committed model must reach on the held-out cells. It reads 99.86% right, none wrong
// and certain, and takes no non-digit for a certain digit (the trainer prints the figures and
// writes them at the head of digit_model.inc); the margins allow for a font package's update.
constexpr double kMinAccuracy = 0.997;
constexpr double kMaxCertainButWrong = 0.001;
constexpr double kMaxNotDigitsTaken = 0.005;
// A model trained on a quarter of the cells may fall this far short of the committed one.
constexpr double kSmallerModelShortfall = 0.01;

bool Equal(const TrainedNetwork& a, const TrainedNetwork& b) {
  return a.hidden == b.hidden && a.hiddenWeights == b.hiddenWeights &&
         a.hiddenBias == b.hiddenBias && a.outputWeights == b.outputWeights &&
         a.outputBias == b.outputBias;
}

}  // namespace

class TestDigitModel : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void committedModelOnHeldOutFonts();
  void retrainedModelReadsAsWell();
  void trainingIsRepeatable();

 private:
  Figures committed_;
};

void TestDigitModel::initTestCase() {
  std::vector<Face> faces = TrainingFaces();
  for (const Face& face : HeldOutFaces()) faces.push_back(face);
  const QStringList missing = MissingFamilies(faces);
  QVERIFY2(missing.isEmpty(), qPrintable("fonts not installed: " + missing.join(", ")));
  committed_ = Evaluate(norvane::vision::BuiltInDigitNetwork(), HeldOutSamples(CommittedRecipe()));
  qInfo().noquote() << "committed model, held-out fonts:\n" + committed_.Text();
}

void TestDigitModel::committedModelOnHeldOutFonts() {
  QVERIFY(committed_.upright > 3000);
  QVERIFY(committed_.notDigits > 800);
  // Nearly every drawn digit gives a glyph: the damage stays within what the reader can read.
  QVERIFY(committed_.emptyDigits < committed_.drawnDigits / 50);
  QVERIFY2(committed_.Accuracy() >= kMinAccuracy, qPrintable(committed_.Text()));
  QVERIFY2(committed_.CertainButWrongRate() <= kMaxCertainButWrong, qPrintable(committed_.Text()));
  QVERIFY2(committed_.NotDigitsTakenRate() <= kMaxNotDigitsTaken, qPrintable(committed_.Text()));
}

void TestDigitModel::retrainedModelReadsAsWell() {
#ifdef NORVANE_SANITIZER_SAMPLE
  QSKIP("training takes too long under the sanitizers; the other builds run it");
#endif
  const RecipeOutcome outcome = RunRecipe(SmallerRecipe(4));
  qInfo().noquote() << "model trained on a quarter of the cells:\n" + outcome.heldOut.Text();
  QVERIFY2(outcome.heldOut.Accuracy() >= committed_.Accuracy() - kSmallerModelShortfall,
           qPrintable(outcome.heldOut.Text()));
  QVERIFY2(outcome.heldOut.CertainButWrongRate() <= kMaxCertainButWrong,
           qPrintable(outcome.heldOut.Text()));
  QVERIFY2(outcome.heldOut.NotDigitsTakenRate() <= kMaxNotDigitsTaken,
           qPrintable(outcome.heldOut.Text()));
}

void TestDigitModel::trainingIsRepeatable() {
#ifdef NORVANE_SANITIZER_SAMPLE
  QSKIP("training takes too long under the sanitizers; the other builds run it");
#endif
  const Recipe recipe = SmallerRecipe(40);
  const SampleSet cells = MakeSamples(TrainingFaces(), recipe.training, recipe.trainingSeed);
  const SampleSet again = MakeSamples(TrainingFaces(), recipe.training, recipe.trainingSeed);
  QCOMPARE(again.samples.size(), cells.samples.size());
  for (std::size_t i = 0; i < cells.samples.size(); ++i) {
    QCOMPARE(again.samples[i].label, cells.samples[i].label);
    QVERIFY(again.samples[i].features == cells.samples[i].features);
  }
  TrainingSettings settings = recipe.settings;
  settings.epochs = 3;
  QVERIFY(Equal(Train(cells.samples, settings), Train(again.samples, settings)));
}

QTEST_MAIN(TestDigitModel)
#include "tst_digit_model.moc"
