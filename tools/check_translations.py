#!/usr/bin/env python3
"""Checks the program's translation files (.ts, Qt Linguist's XML).

    check_translations.py FILE.ts ...

Every message that the sources still use must have a finished translation, and each translation
must keep its source's placeholders: the same %1, %2 ... (each at least once), and %n in every
plural form of a counted text. Prints one line per fault (file, context, source, reason) and
exits 1 when there is any, 0 when there is none.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+|n)")


def placeholders(text):
    return set(PLACEHOLDER.findall(text or ""))


def faults_of_message(message):
    translation = message.find("translation")
    if translation is None:
        return ["no translation"]
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return []
    if kind == "unfinished":
        return ["not translated"]
    source = message.findtext("source") or ""
    wanted = placeholders(source)
    forms = translation.findall("numerusform")
    texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
    faults = []
    for text in texts:
        if not text.strip():
            faults.append("empty translation")
        elif placeholders(text) != wanted:
            faults.append("placeholders %s, the source has %s" %
                          (sorted(placeholders(text)), sorted(wanted)))
    return faults


def faults_of_file(path):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        return ["%s: cannot be read: %s" % (path, error)]
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            for fault in faults_of_message(message):
                found.append("%s: [%s] %r: %s" % (path, name, message.findtext("source"), fault))
    return found


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = [fault for path in paths for fault in faults_of_file(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
