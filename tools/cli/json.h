// The little JSON the tool writes: quoted strings with escapes.
#pragma once

#include <string>
#include <string_view>

namespace norvane::cli {

// text as a JSON string literal, quotes included. Bytes outside printable ASCII are escaped.
std::string JsonString(std::string_view text);

inline const char* JsonBool(bool value) {
  return value ? "true" : "false";
}

}  // namespace norvane::cli
