// The trained network as C++ source (src/vision/digit_model.inc), compiled into the classifier.
#pragma once

#include "network_training.h"

#include <QString>

namespace norvane::digits {

// Writes the network to path with a comment of how it was made; false when it cannot.
bool WriteModelInclude(const QString& path, const TrainedNetwork& network, const QString& about);

}  // namespace norvane::digits
