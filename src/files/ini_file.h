// A settings file in the private-profile layout, kept line by line.
//
//   [Setting]            <- section line: name in brackets, blanks around it ignored
//   SudBackCol=16777215  <- key=value: blanks around key and value ignored, one pair of
//   ; a remark           <- matching quotes around the value dropped; other lines are kept
//                           but mean nothing
//
// Sections and keys are found without regard to ASCII case; the first section of a name and
// the first key of a name in it count. Writing keeps every other line byte for byte: a value is
// replaced in place, a missing key is added after the last entry of its section, a missing
// section is added at the end of the file.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace norvane {

class IniFile {
 public:
  // Splits text into lines; each line keeps its own end ("\n", "\r\n" or none at the end).
  static IniFile Parse(const QByteArray& text);
  QByteArray Serialize() const;

  // The value of key in section, or nothing when either is missing.
  std::optional<QByteArray> Value(const QByteArray& section, const QByteArray& key) const;
  // Sets key=value in section, adding the section and the key as needed.
  void SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);
  // Adds the line "[section]" at the end of the file when no such section exists.
  void AddSection(const QByteArray& section);

 private:
  struct Line {
    QByteArray body;  // the line without its end
    QByteArray end;   // "\n", "\r\n" or empty
  };
  struct Range {
    int header = -1;  // index of the section line
    int end = 0;      // one past the last line of the section
  };

  std::optional<Range> FindSection(const QByteArray& section) const;
  int FindKey(const Range& range, const QByteArray& key) const;  // -1 when missing
  QByteArray LineEnd() const;  // the end used by the file's first line, "\n" by default
  void EnsureLastLineEnded();

  std::vector<Line> lines_;
};

}  // namespace norvane
