#!/usr/bin/env python3
"""Runs the translatable-text check on its fixture folder: it must report exactly the lines of
flagged.cpp that end in "flagged", fail, and pass the folder of clean sources.

Usage: check_translatable_test.py CHECKER FIXTURE_FOLDER
"""

import os
import subprocess
import sys


def run(checker, folder):
    done = subprocess.run([sys.executable, checker, folder], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def expected_lines(path):
    with open(path, encoding="utf-8") as handle:
        return {f"{path}:{n}" for n, line in enumerate(handle, 1)
                if line.rstrip().endswith("// flagged")}


def main(checker, fixtures):
    failures = []
    flagged = os.path.join(fixtures, "flagged.cpp")
    code, output = run(checker, fixtures)
    reported = {":".join(row.split(":", 2)[:2]) for row in output}
    expected = expected_lines(flagged)
    if code != 1:
        failures.append(f"the fixture folder gave exit code {code}, not 1")
    for place in sorted(expected - reported):
        failures.append(f"not reported: {place}")
    for place in sorted(reported - expected):
        failures.append(f"reported, but fine: {place}")
    code, output = run(checker, os.path.join(fixtures, "clean"))
    if code != 0 or output:
        failures.append(f"the clean folder gave exit code {code} and {output}")
    code, _ = run(checker, os.path.join(fixtures, "no such folder"))
    if code != 2:
        failures.append(f"a missing folder gave exit code {code}, not 2")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
