// create --fresh and create --needs: puzzles made from a random full grid rather than taken from
// the level templates.
#pragma once

#include <iosfwd>

#include "create_options.h"

namespace norvane::cli {

// Writes request.count puzzles of request's kind (kFresh or kPractice), one GridString per line.
int RunCreateMade(const CreateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace norvane::cli
