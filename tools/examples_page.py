#!/usr/bin/python3
"""The examples by trade, as docs/examples.md groups them: the one list `./kx run`, the gallery and
the tests read.

Usage: examples_page.py [TOP]
Prints the groups as `./kx run` shows them alone: each trade, then its examples, each with the
first line of its script's opening comment; examples the page leaves out follow under their own
heading, so none is hidden. TOP is the checkout (default: the folder above this file). Exit 0, or
1 when the page cannot be read.

The page's form: a "## Trade" heading opens a group; each example is a table row below it whose
second cell is the example's name in backticks.
"""
import re
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
PAGE = Path("docs") / "examples.md"
HEADING = re.compile(r"^## (.+?)\s*$")
ROW = re.compile(r"^\|[^|]*\|\s*`([^`]+)`\s*\|")


def read_groups(text: str) -> list:
    """[(trade, [example names in order])] of the page's text; rows before any heading are
    left out."""
    groups = []
    for line in text.splitlines():
        heading = HEADING.match(line)
        if heading:
            groups.append((heading.group(1), []))
            continue
        row = ROW.match(line)
        if row and groups:
            groups[-1][1].append(row.group(1))
    return groups


def page_groups(top: Path = TOP) -> list:
    return read_groups((top / PAGE).read_text(encoding="utf-8"))


def summary(script: Path) -> str:
    """The script's first line without its comment mark."""
    lines = script.read_text(encoding="utf-8").splitlines()
    return re.sub(r"^;\s*", "", lines[0]) if lines else ""


def listing(groups: list, scripts: dict) -> list:
    """The lines `./kx run` prints: each group's examples with their summaries (names the page
    lists without a script are left out), then the scripts no group lists."""
    lines, listed = [], set()
    for trade, names in groups:
        shown = [name for name in names if name in scripts]
        if not shown:
            continue
        lines.append(f"{trade}:")
        for name in shown:
            lines.append(f"  {name:<24} {summary(scripts[name])}")
            listed.add(name)
    rest = sorted(set(scripts) - listed)
    if rest:
        lines.append(f"not in {PAGE.as_posix()} yet:")
        lines += [f"  {name:<24} {summary(scripts[name])}" for name in rest]
    return lines


def main(top: Path) -> int:
    scripts = {p.stem: p for p in sorted((top / "examples").glob("*.scr"))}
    try:
        groups = page_groups(top)
    except OSError as e:
        print(f"cannot read {top / PAGE}: {e.strerror}")
        groups = []
        status = 1
    else:
        status = 0
    print("\n".join(listing(groups, scripts)))
    return status


if __name__ == "__main__":
    if len(sys.argv) > 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) == 2 else TOP))
