#!/usr/bin/env python3
"""Lists every mutable variable at namespace scope in the game's sources outside the one owner of
process-wide state (platform/runtime/ProcessState.h and .cpp): such state belongs in a slot of
ProcessState, which tests clear with one ProcessState::reset(). Constants, references (aliases
of a slot) and function declarations are not variables here. Namespace contents are not indented
in these sources, so a declaration that starts a line is at namespace scope.

Usage: check_process_state.py [SRC_DIR]. Exits 1 and names each variable when there is one."""
import os
import re
import sys

OWNER = {os.path.join("platform", "runtime", "ProcessState.h"),
         os.path.join("platform", "runtime", "ProcessState.cpp")}
ATTRIBUTES = re.compile(r"\[\[[^\]]*\]\]\s*")
KEYWORDS = re.compile(r"^(?:return|using|typedef|namespace|class|struct|union|enum|template|friend|extern|case|"
                      r"public|private|protected|default|goto|delete|new|throw|else|do|if|for|while|switch|"
                      r"operator)\b")
# [storage] TYPE NAME followed by an initialiser, an array bound or the end of the declaration.
DECLARATION = re.compile(r"^((?:(?:static|inline|thread_local|constinit|volatile|mutable)\s+)*)"
                         r"([A-Za-z_][\w:<>,\s\*&]*?[\w>\*&\s])\s*\b(\w+)\s*(=|\{|;|\[)")


def is_constant(storage, kind):
    """The object itself cannot change: constexpr, or const applied to it (not only to a pointee)."""
    if "constexpr" in kind.split() or "constexpr" in storage:
        return True
    tail = kind.rsplit("*", 1)[-1] if "*" in kind else kind
    return re.search(r"\bconst\b", tail) is not None


def mutable_variable(line):
    """The variable's name when the line declares a mutable namespace-scope variable, else None."""
    text = ATTRIBUTES.sub("", line)
    if not text or text[0].isspace() or text.startswith(("#", "//", "/*", "*", "}")) or KEYWORDS.match(text):
        return None
    m = DECLARATION.match(text)
    if not m or "(" in m.group(2) or m.group(2).strip() in ("", "const"):
        return None
    storage, kind, name = m.group(1), m.group(2).strip(), m.group(3)
    if kind.endswith("&") or is_constant(storage, kind) or kind.split()[-1] in ("const", "constexpr"):
        return None
    return name


def offenders(src):
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, file)
            if os.path.relpath(path, src) in OWNER:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    name = mutable_variable(line.rstrip("\n"))
                    if name:
                        yield path, number, name


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    found = list(offenders(src))
    for path, number, name in found:
        print(f"{path}:{number}: mutable namespace-scope variable {name}: give it a slot of ProcessState")
    if found:
        print(f"{len(found)} mutable namespace-scope variable(s) outside ProcessState")
        return 1
    print("no mutable namespace-scope variable outside ProcessState")
    return 0


if __name__ == "__main__":
    sys.exit(main())
