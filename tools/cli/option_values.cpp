/*
 * Reads option values for the commands' argument loops. TakeValue leaves the index on the value,
 * so the loop's own ++i reaches the next option. ParseNumber alone decides what counts as a number
 * and stays silent; ParseLevel and ParseSeed give it a range and write the message. On failure
 * their output parameters keep their old values.
 */
#include "option_values.h"

#include <charconv>
#include <ostream>

#include "creation/creator.h"

namespace norvane::cli {

bool TakeValue(const Args& args, std::size_t& i, std::string& value, std::ostream& err) {
  if (i + 1 >= args.size()) {
    err << "norvane-cli: option " << args[i] << " needs a value\n";
    return false;
  }
  value = args[++i];
  return true;
}

std::optional<std::int64_t> ParseNumber(const std::string& text, std::int64_t low,
                                        std::int64_t high) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail; "12a" stops before
  // end, and a number too large for 64 bits sets ec.
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || stop != end || value < low || value > high)
    return std::nullopt;
  return value;
}

bool ParseLevel(const std::string& text, int& level, std::ostream& err) {
  const auto value = ParseNumber(text, 1, Creator::kLevelCount);
  if (!value) {
    err << "norvane-cli: --level must be a level from 1 to 7, got " << text << "\n";
    return false;
  }
  level = static_cast<int>(*value);
  return true;
}

bool ParseSeed(const std::string& text, std::uint32_t& seed, std::ostream& err) {
  const auto value = ParseNumber(text, 0, UINT32_MAX);
  if (!value) {
    err << "norvane-cli: --seed needs a whole number from 0 to " << UINT32_MAX << ", got " << text
        << "\n";
    return false;
  }
  seed = static_cast<std::uint32_t>(*value);
  return true;
}

}  // namespace norvane::cli
