#!/usr/bin/python3
"""Reports every call of one of the suite's exported functions from inside hostutil/ or kxcomn/.

Exports (ApiComn_*, KxComn_*, KXComn_*, KxceComn_*, RootComn_*, RuleComn_*, Esg_*: every prefix
the two libraries export under) are the boundary other modules call: each checks its arguments,
guards and calls one C++ function. Code of the two libraries calls those C++ functions directly,
so that a failure inside them reaches the one guard of the export that was called, and so that
the C++ signatures, not the exports', are what the libraries depend on.

A line counts as a call when an export's name is followed by "(" on an indented line; lines that
start at column 0 are definitions or declarations, comment lines and text inside string literals
are skipped. Test sources are left out: tests call the exports on purpose.

Usage: check_export_calls.py [ROOT]   (ROOT defaults to the current folder)
Exit code 0 when no call is found, 1 with one "file:line: name" line per call otherwise.
"""
import re
import sys
from pathlib import Path

EXPORT_PREFIXES = ("ApiComn", "KxComn", "KXComn", "KxceComn", "RootComn", "RuleComn", "Esg")
EXPORT_CALL = re.compile(r"\b((?:" + "|".join(EXPORT_PREFIXES) + r")_[A-Za-z0-9_]+)\s*\(")
LIBRARIES = ("hostutil", "kxcomn")


def inside_string(line: str, column: int) -> bool:
    """Whether column lies after an odd number of double quotes, i.e. inside a string literal."""
    return line[:column].count('"') % 2 == 1


def calls_in(path: Path):
    """Yields (line number, export name) for each export call in the file."""
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        if not line.startswith((" ", "\t")):
            continue  # a definition or declaration starts at column 0
        if line.strip().startswith("//"):
            continue
        for match in EXPORT_CALL.finditer(line):
            if not inside_string(line, match.start()):
                yield number, match.group(1)


def main(argv: list[str]) -> int:
    root = Path(argv[1] if len(argv) > 1 else ".")
    found = []
    for library in LIBRARIES:
        for path in sorted((root / library).rglob("*.cpp")):
            if "tests" in path.relative_to(root).parts:
                continue
            for number, name in calls_in(path):
                found.append(f"{path.relative_to(root)}:{number}: {name}")
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} export call(s) from inside the libraries; call the C++ function "
              "the export wraps instead", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
