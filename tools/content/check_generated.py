#!/usr/bin/env python3
"""Checks that the generated content in resources/ is what its generators write today: runs
every generator into a temporary folder and compares each file it writes with the checked-in
one. Exits non-zero and names the files that differ (rerun the generator and commit)."""
import filecmp
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources")
sys.path.insert(0, HERE)
from make_all import run_all  # noqa: E402


def written_files(root):
    for folder, _, files in os.walk(root):
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def main():
    stale = []
    with tempfile.TemporaryDirectory(prefix="wr-content-") as out:
        run_all(["--out", out], quiet=True)
        for rel in sorted(written_files(out)):
            checked_in = os.path.join(RESOURCES, rel)
            if not os.path.exists(checked_in) or not filecmp.cmp(os.path.join(out, rel), checked_in, shallow=False):
                stale.append(rel)
    for rel in stale:
        print("stale generated file: resources/%s (rerun its generator in tools/content/)" % rel)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
