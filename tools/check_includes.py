#!/usr/bin/env python3
"""Checks that the folders under src/ include each other only downwards.

Each folder has a layer; a file may include headers of its own folder and of folders in lower
layers only. Folders in the same layer never include each other. A higher folder reaches a lower
one directly; a lower one reaches a higher one through a narrow link: a header declared low
(for example core/RunState.h) whose definitions live in the higher folder.

Usage: check_includes.py [SRC_DIR]. Prints every upward or sideways include and exits 1 when
there is one, or when a folder under src/ has no layer.
"""
import os
import re
import sys

# Lowest first. The engine knows no game folder; core holds the framework, the shared types and
# the narrow links; editor holds custom levels (their document, files and scenes); app is the
# composition root; tune, the level tuner, drives whole app sessions from above it.
LAYERS = [
    ["platform"],
    ["core"],
    ["economy"],
    ["services"],
    ["effects"],
    ["progression"],
    ["race"],
    ["stickman"],
    ["world"],
    ["vehicles"],
    ["camera"],
    ["ui"],
    ["run"],
    ["replay"],
    ["editor"],
    ["app"],
    ["tune"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
HEADER = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# The narrow links to the run controller, split by what callers need, and the folders that may
# use each (the README's layout section says why); run/ defines them.
LINK_USERS = {
    "core/RunState.h": {"stickman", "world", "vehicles", "camera", "ui", "replay", "run"},
    "core/RunCommands.h": {"stickman", "world", "vehicles", "camera", "ui", "run", "editor"},
}


def layer_of():
    return {folder: rank for rank, group in enumerate(LAYERS) for folder in group}


def source_files(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(root, name)


def bad_includes(src, ranks):
    """Yields (file, line number, included folder) for every include that does not go down."""
    for path in source_files(src):
        folder = os.path.relpath(path, src).split(os.sep)[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or m.group(1) == folder or m.group(1) not in ranks:
                    continue
                if ranks[m.group(1)] >= ranks[folder]:
                    yield path, number, m.group(1)


def misused_links(src):
    """Yields (file, line number, link) for every include of a run link by a folder not allowed it."""
    for path in source_files(src):
        folder = os.path.relpath(path, src).split(os.sep)[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = HEADER.match(line)
                if m and m.group(1) in LINK_USERS and folder not in LINK_USERS[m.group(1)]:
                    yield path, number, m.group(1)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    ranks = layer_of()
    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    unknown = [d for d in folders if d not in ranks]
    for d in unknown:
        print(f"{src}/{d}: folder has no layer in tools/check_includes.py")
    bad = list(bad_includes(src, ranks))
    for path, number, target in bad:
        print(f"{path}:{number}: includes {target}/, which is not below "
              f"{os.path.relpath(path, src).split(os.sep)[0]}/")
    misused = list(misused_links(src))
    for path, number, link in misused:
        print(f"{path}:{number}: includes {link}, which {os.path.relpath(path, src).split(os.sep)[0]}/ "
              f"may not use (README, layout)")
    if unknown or bad or misused:
        print(f"{len(bad) + len(misused)} include(s) against the layer order or the links' users")
        return 1
    print(f"include directions ok ({len(folders)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
