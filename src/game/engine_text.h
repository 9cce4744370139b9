// The engine's sentences in the user's language.
//
// The engine speaks English only: its step texts, hint sentences and messages are fixed
// sentences with values put in ("Number 5 appearce only once at [B7] in row B"). The window
// recognises each such sentence by its pattern, takes the values out and says the whole
// sentence again through the translation catalogue (context "EngineText"), so a translator
// sees "Number %1 appearce only once at [%2] in row %3" and places the values where the
// language wants them. Lists inside a sentence ("1 and 2 and 3", "1 or 2") are joined again
// with the translated "%1 and %2" / "%1 or %2".
//
// With no translator installed the text comes back exactly as the engine wrote it. A text that
// is no known sentence comes back unchanged.
#pragma once

#include <QString>
#include <string_view>

namespace norvane {

QString EngineText(std::string_view text);

// True when text is one of the engine's known sentences (for tests: every text the engine can
// say must be known).
bool IsKnownEngineText(std::string_view text);

}  // namespace norvane
