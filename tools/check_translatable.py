#!/usr/bin/env python3
"""Finds the plain string literals of the window-side sources that are neither translated nor
marked as text the user never sees.

Usage: check_translatable.py FOLDER_OR_FILE...

Each .cpp and .h file under the given folders is read. A string literal is reported when it
holds two letters in a row (escapes such as \\xEF are no letters) and none of these holds:
  - it is an argument of tr(, translate(, a QT_TR*_NOOP macro, QStringLiteral(,
    QLatin1String(, QLatin1StringView( or QByteArrayLiteral( (the call nearest around it);
  - it carries the _s, _L1 or _ba suffix of Qt's string literals;
  - it stands on an #include, #pragma or #define line;
  - it is inside static_assert, Q_ASSERT, __attribute__ or a log call (qDebug, qWarning,
    qFatal ...), the streamed form "qWarning() << ..." included;
  - its line ends with the comment "// untranslated".
A raw string R"(...)" is reported whatever it holds, unless one of the above holds.

Prints "file:line: literal" for each and exits with 1 when there is any, 0 when there is none.
"""

import os
import re
import sys

WRAPPERS = {
    "tr", "translate", "trUtf8", "qtTrId",
    "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TR_N_NOOP",
    "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3", "QT_TRID_NOOP",
    "QStringLiteral", "QLatin1String", "QLatin1StringView", "QByteArrayLiteral",
    "Q_DECLARE_TR_FUNCTIONS",
}
NEVER_SHOWN = {
    "static_assert", "Q_ASSERT", "Q_ASSERT_X", "Q_STATIC_ASSERT",
    "qDebug", "qInfo", "qWarning", "qCritical", "qFatal", "__attribute__",
}
MARKED_SUFFIXES = {"_s", "_L1", "_ba"}
DIRECTIVES_WITHOUT_TEXT = {"include", "pragma", "define"}
STRING_PREFIXES = {"u8", "u", "U", "L"}
MARK = "// untranslated"
TWO_LETTERS = re.compile(r"[A-Za-z]{2}")
ESCAPE = re.compile(r"\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|[0-7]{1,3}|.)")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


class Literal:
    def __init__(self, line, end_line, text, body, raw):
        self.line = line          # the line it starts on, from 1
        self.end_line = end_line  # the line it ends on
        self.text = text          # as written, prefix and quotes included
        self.body = body          # between the quotes
        self.raw = raw
        self.marked_suffix = False
        self.group = None         # the innermost open bracket around it
        self.groups = ()          # every open bracket around it
        self.statement_head = None
        self.directive = None


class Scanner:
    """Walks one file's text once: comments are skipped, literals collected with the brackets
    around them, the first word of their statement and their preprocessor directive."""

    def __init__(self, source):
        self.src = source
        self.pos = 0
        self.line = 1
        self.literals = []
        self.stack = []              # (bracket, name of the word before it)
        self.last_word = None        # the last identifier, while nothing else followed it
        self.statement_head = None
        self.directive = None        # the directive of the current preprocessor line
        self.line_start = True       # only blanks so far on this line

    def run(self):
        src = self.src
        while self.pos < len(src):
            c = src[self.pos]
            if c == "\n":
                self.new_line()
            elif c in " \t\r\f\v":
                self.pos += 1
            elif c == "\\" and src.startswith("\n", self.pos + 1):
                self.pos += 1  # a continued line keeps its directive
                self.line += 1
                self.pos += 1
            elif src.startswith("//", self.pos):
                end = src.find("\n", self.pos)
                self.pos = len(src) if end < 0 else end
            elif src.startswith("/*", self.pos):
                self.skip_block_comment()
            elif c == "#" and self.line_start:
                self.read_directive()
            elif c == '"':
                self.read_string("")
            elif c == "'":
                self.skip_char_literal()
            elif c.isdigit() or (c == "." and src[self.pos + 1:self.pos + 2].isdigit()):
                self.skip_number()
            elif c.isalpha() or c == "_":
                self.read_word()
            else:
                self.read_punctuation(c)
            if c not in " \t\r\f\v\n":
                self.line_start = False
        return self.literals

    def new_line(self):
        self.pos += 1
        self.line += 1
        self.line_start = True
        self.directive = None

    def skip_block_comment(self):
        end = self.src.find("*/", self.pos + 2)
        end = len(self.src) if end < 0 else end + 2
        self.line += self.src.count("\n", self.pos, end)
        self.pos = end

    def read_directive(self):
        self.pos += 1
        while self.pos < len(self.src) and self.src[self.pos] in " \t":
            self.pos += 1
        match = IDENTIFIER.match(self.src, self.pos)
        self.directive = match.group(0) if match else ""
        if match:
            self.pos = match.end()

    def read_word(self):
        word = IDENTIFIER.match(self.src, self.pos).group(0)
        after = self.src[self.pos + len(word):self.pos + len(word) + 1]
        if after == '"' and (word in STRING_PREFIXES or word == "R" or
                             (word.endswith("R") and word[:-1] in STRING_PREFIXES)):
            self.pos += len(word)
            self.read_string(word)
            return
        if after == "'" and word in STRING_PREFIXES:
            self.pos += len(word)
            self.skip_char_literal()
            return
        self.pos += len(word)
        if self.statement_head is None:
            self.statement_head = word
        self.last_word = word

    def read_punctuation(self, c):
        self.pos += 1
        if c in "([{":
            self.stack.append((c, self.last_word))
        elif c in ")]}":
            if self.stack:
                self.stack.pop()
        if c in ";{}":
            self.statement_head = None
        if c != ":":  # keeps the word after a scope: QCoreApplication::translate
            self.last_word = None

    def skip_char_literal(self):
        pos = self.pos + 1
        while pos < len(self.src) and self.src[pos] not in "'\n":
            pos += 2 if self.src[pos] == "\\" else 1
        self.pos = min(pos + 1, len(self.src))
        self.last_word = None

    def skip_number(self):
        # Digits, letters, dots and the digit separator ', signs after an exponent.
        pos = self.pos
        while pos < len(self.src):
            ch = self.src[pos]
            if ch.isalnum() or ch in "._":
                pos += 1
            elif ch == "'" and self.src[pos + 1:pos + 2].isalnum():
                pos += 2
            elif ch in "+-" and self.src[pos - 1] in "eEpP":
                pos += 1
            else:
                break
        self.pos = pos
        self.last_word = None

    def read_string(self, prefix):
        start, start_line = self.pos, self.line
        raw = prefix.endswith("R")
        if raw:
            open_paren = self.src.find("(", self.pos + 1)
            delimiter = self.src[self.pos + 1:open_paren]
            closing = ")" + delimiter + '"'
            end = self.src.find(closing, open_paren + 1)
            end = len(self.src) if end < 0 else end
            body = self.src[open_paren + 1:end]
            self.pos = min(end + len(closing), len(self.src))
        else:
            pos = self.pos + 1
            while pos < len(self.src) and self.src[pos] not in '"\n':
                pos += 2 if self.src[pos] == "\\" else 1
            body = self.src[self.pos + 1:pos]
            self.pos = min(pos + 1, len(self.src))
        self.line += self.src.count("\n", start, self.pos)
        literal = Literal(start_line, self.line, prefix + self.src[start:self.pos], body, raw)
        suffix = IDENTIFIER.match(self.src, self.pos)
        if suffix and suffix.start() == self.pos:
            literal.marked_suffix = suffix.group(0) in MARKED_SUFFIXES
            self.pos = suffix.end()
        literal.group = self.stack[-1] if self.stack else None
        literal.groups = tuple(self.stack)
        literal.statement_head = self.statement_head
        literal.directive = self.directive
        self.literals.append(literal)
        self.last_word = None


def excused(literal, lines):
    if literal.marked_suffix:
        return True
    if literal.directive in DIRECTIVES_WITHOUT_TEXT:
        return True
    if literal.group and literal.group[0] == "(" and literal.group[1] in WRAPPERS:
        return True
    if any(name in NEVER_SHOWN for _, name in literal.groups):
        return True
    if literal.statement_head in NEVER_SHOWN:
        return True
    return any(lines[n - 1].rstrip().endswith(MARK) for n in {literal.line, literal.end_line})


def findings_in_file(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        source = handle.read()
    lines = source.split("\n")
    found = []
    for literal in Scanner(source).run():
        if not literal.raw and not TWO_LETTERS.search(ESCAPE.sub(" ", literal.body)):
            continue
        if not excused(literal, lines):
            first_line, *more = literal.text.split("\n")
            found.append((path, literal.line, first_line + (" ..." if more else "")))
    return found


def source_files(argument):
    if os.path.isfile(argument):
        yield argument
        return
    for folder, subfolders, files in os.walk(argument):
        subfolders.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def main(arguments):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = []
    for argument in arguments:
        if not os.path.exists(argument):
            print(f"{argument}: no such file or folder", file=sys.stderr)
            return 2
        for path in source_files(argument):
            found.extend(findings_in_file(path))
    for path, line, text in found:
        print(f"{path}:{line}: {text}")
    if found:
        print(f"{len(found)} plain literal(s): translate them, write them as QStringLiteral / "
              f"QLatin1String, or end the line with '{MARK}'.", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
