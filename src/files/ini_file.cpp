/*
 * Cuts a settings text into lines, looks up and edits values among them, and joins them again. No
 * parsed table is kept: each lookup scans the lines for the section, then for the key within its
 * range. A Range holds line indexes, so it is good only until a line is inserted before its end.
 */
#include "files/ini_file.h"

namespace norvane {
namespace {

bool IsSectionLine(const QByteArray& trimmed) {
  // Text after the bracket is tolerated: "[Create] x" still opens the section Create.
  return trimmed.size() >= 2 && trimmed.startsWith('[') && trimmed.contains(']');
}

QByteArray SectionName(const QByteArray& trimmed) {
  return trimmed.mid(1, trimmed.indexOf(']') - 1).trimmed();
}

bool SameName(const QByteArray& a, const QByteArray& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a key=value line, or an empty text for any other line.
QByteArray KeyOf(const QByteArray& body) {
  // The first '=' splits, so a value may hold more of them; "; a=b" has the key "; a" and is not
  // found as "a".
  const int eq = body.indexOf('=');
  return eq < 0 ? QByteArray() : body.left(eq).trimmed();
}

QByteArray Unquoted(QByteArray value) {
  value = value.trimmed();
  // At least two characters, so that a lone quote is not taken for both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.mid(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniFile IniFile::Parse(const QByteArray& text) {
  IniFile file;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype nl = text.indexOf('\n', start);
    Line line;
    if (nl < 0) {
      line.body = text.mid(start);
      start = text.size();
    } else {
      line.body = text.mid(start, nl - start);
      line.end = "\n";
      if (line.body.endsWith('\r')) {
        line.body.chop(1);
        line.end = "\r\n";
      }
      start = nl + 1;
    }
    file.lines_.push_back(std::move(line));
  }
  return file;
}

QByteArray IniFile::Serialize() const {
  QByteArray out;
  for (const Line& line : lines_) out += line.body + line.end;
  return out;
}

std::optional<IniFile::Range> IniFile::FindSection(const QByteArray& section) const {
  const int count = static_cast<int>(lines_.size());
  for (int i = 0; i < count; ++i) {
    const QByteArray trimmed = lines_[i].body.trimmed();
    if (!IsSectionLine(trimmed) || !SameName(SectionName(trimmed), section)) continue;
    // With no section line after it, the section runs to the end of the file.
    Range range{i, count};
    for (int j = i + 1; j < count; ++j) {
      if (IsSectionLine(lines_[j].body.trimmed())) {
        range.end = j;
        break;
      }
    }
    return range;
  }
  return std::nullopt;
}

int IniFile::FindKey(const Range& range, const QByteArray& key) const {
  for (int i = range.header + 1; i < range.end; ++i) {
    const QByteArray found = KeyOf(lines_[i].body);
    if (!found.isEmpty() && SameName(found, key)) return i;
  }
  return -1;
}

std::optional<QByteArray> IniFile::Value(const QByteArray& section, const QByteArray& key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const int index = FindKey(*range, key);
  if (index < 0) return std::nullopt;
  const QByteArray& body = lines_[index].body;
  return Unquoted(body.mid(body.indexOf('=') + 1));
}

QByteArray IniFile::LineEnd() const {
  for (const Line& line : lines_) {
    if (!line.end.isEmpty()) return line.end;
  }
  return "\n";
}

void IniFile::EnsureLastLineEnded() {
  // Without an end here, Serialize would join "b=2" and an appended "[Create]" into the one line
  // "b=2[Create]".
  if (!lines_.empty() && lines_.back().end.isEmpty()) lines_.back().end = LineEnd();
}

void IniFile::AddSection(const QByteArray& section) {
  if (FindSection(section)) return;
  EnsureLastLineEnded();
  lines_.push_back({'[' + section + ']', LineEnd()});
}

void IniFile::SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  const QByteArray end = LineEnd();
  auto range = FindSection(section);
  if (!range) {
    EnsureLastLineEnded();
    lines_.push_back({'[' + section + ']', end});
    lines_.push_back({key + '=' + value, end});
    return;
  }
  const int index = FindKey(*range, key);
  if (index >= 0) {
    Line& line = lines_[index];
    // Everything up to the '=' stays and the rest goes, old quotes and blanks included: "A = 'x'"
    // set to 5 becomes "A =5".
    line.body = line.body.left(line.body.indexOf('=') + 1) + value;
    return;
  }
  // After the last non-blank line of the section, so that a blank separator line stays last.
  int at = range->end;
  while (at > range->header + 1 && lines_[at - 1].body.trimmed().isEmpty()) --at;
  // With the header at 0, a key at 1, a blank line at 2 and end 3, at is 2 and the new line goes
  // before the blank. Only an insertion past the last line needs that line ended.
  if (at == static_cast<int>(lines_.size())) EnsureLastLineEnded();
  lines_.insert(lines_.begin() + at, Line{key + '=' + value, end});
}

}  // namespace norvane
