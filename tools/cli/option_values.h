// The values of the tool's options: each reports a bad or missing value on err.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "commands.h"

namespace norvane::cli {

// The value of the option at args[i] that takes one (i moves onto it), or false after an error
// message when there is none.
bool TakeValue(const Args& args, std::size_t& i, std::string& value, std::ostream& err);

// A whole decimal number within [low, high]; nullopt for anything else.
std::optional<std::int64_t> ParseNumber(const std::string& text, std::int64_t low,
                                        std::int64_t high);

// A --level value, 1 .. 7, or false after an error message.
bool ParseLevel(const std::string& text, int& level, std::ostream& err);

// A --seed value, 0 .. UINT32_MAX, or false after an error message.
bool ParseSeed(const std::string& text, std::uint32_t& seed, std::ostream& err);

}  // namespace norvane::cli
