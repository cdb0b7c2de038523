#!/usr/bin/env python3
"""Writes a marking catalogue for the tests: every text of a template (.pot) translated as
itself wrapped in ⟦ ⟧, so a test can tell a drawn text that came through the translation
function from one that bypassed it.

Usage: mark_catalogue.py TEMPLATE.pot OUT.po
"""
import sys

OPEN, CLOSE = "\u27e6", "\u27e7"


def entries(path):
    """The msgid strings of a template written without line wrapping (as update-pot does)."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("msgid "):
                yield line[len("msgid "):].strip()


def main(pot, out):
    with open(out, "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        for quoted in entries(pot):
            if quoted == '""':
                continue
            f.write("msgid %s\nmsgstr \"%s%s%s\"\n\n" % (quoted, OPEN, quoted[1:-1], CLOSE))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
