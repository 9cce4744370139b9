// Reading the tool's JSON Lines in tests: an object split into its members in the order written,
// an array into its elements, a string literal into its text. Enough for the tool's own output
// (objects of strings, numbers, booleans and arrays); anything malformed gives an empty result,
// which the tests' comparisons then report.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvane::cli::testing {

// The parts of text parted by commas outside strings, brackets and braces; each part is trimmed
// of blanks. Empty when text is empty or blank.
inline std::vector<std::string> SplitTopLevel(std::string_view text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  bool in_string = false;
  auto flush = [&] {
    const auto first = part.find_first_not_of(' ');
    const auto last = part.find_last_not_of(' ');
    parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    part.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (in_string) {
      if (ch == '\\' && i + 1 < text.size()) {
        part += ch;
        part += text[++i];
        continue;
      }
      if (ch == '"') in_string = false;
    } else if (ch == '"') {
      in_string = true;
    } else if (ch == '[' || ch == '{') {
      ++depth;
    } else if (ch == ']' || ch == '}') {
      --depth;
    } else if (ch == ',' && depth == 0) {
      flush();
      continue;
    }
    part += ch;
  }
  flush();
  if (parts.size() == 1 && parts[0].empty()) parts.clear();
  return parts;
}

// The text between text's first character open and its last character close; "" when text is
// not so framed.
inline std::string_view Inside(std::string_view text, char open, char close) {
  if (text.size() < 2 || text.front() != open || text.back() != close) return {};
  return text.substr(1, text.size() - 2);
}

// The text of a JSON string literal ("\"ab\\\"c\"" gives "ab\"c"). \uXXXX escapes below 0x80
// become their character, others stay as written. A value that is no string literal gives "".
inline std::string Unquoted(std::string_view literal) {
  const std::string_view body = Inside(literal, '"', '"');
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 >= body.size()) {
      text += body[i];
      continue;
    }
    const char escaped = body[++i];
    if (escaped == 'u' && i + 4 < body.size() && body.substr(i + 1, 2) == "00") {
      text += static_cast<char>(std::stoi(std::string(body.substr(i + 3, 2)), nullptr, 16));
      i += 4;
    } else if (escaped == 'n') {
      text += '\n';
    } else if (escaped == 't') {
      text += '\t';
    } else if (escaped == 'r') {
      text += '\r';
    } else {
      text += escaped;
    }
  }
  return text;
}

// The members of a JSON object in the order written: key and value as written (a string value
// keeps its quotes).
using Members = std::vector<std::pair<std::string, std::string>>;

inline Members ObjectMembers(std::string_view object) {
  Members members;
  for (const std::string& part : SplitTopLevel(Inside(object, '{', '}'))) {
    const auto colon = part.find("\": ");
    if (part.empty() || part.front() != '"' || colon == std::string::npos) return {};
    members.emplace_back(Unquoted(part.substr(0, colon + 1)), part.substr(colon + 3));
  }
  return members;
}

// The keys of members, in order.
inline std::vector<std::string> Keys(const Members& members) {
  std::vector<std::string> keys;
  for (const auto& member : members) keys.push_back(member.first);
  return keys;
}

// The value written for key ("" when the object has no such key).
inline std::string Value(const Members& members, std::string_view key) {
  for (const auto& [k, v] : members)
    if (k == key) return v;
  return {};
}

// The elements of a JSON array as written.
inline std::vector<std::string> ArrayElements(std::string_view array) {
  return SplitTopLevel(Inside(array, '[', ']'));
}

}  // namespace norvane::cli::testing
