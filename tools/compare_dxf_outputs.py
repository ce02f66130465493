#!/usr/bin/python3
"""Compares two folders of saved drawings tag by tag, handles left out.

Usage: compare_dxf_outputs.py BEFORE AFTER
Every NAME.dxf below BEFORE (by its path relative to BEFORE) is read with ezdxf's tag reader
next to the file of the same path below AFTER; the two must hold the same group codes and
values in the same order, except that the values of handle and pointer codes (5, 105, 320-369,
390-399, 480-481, 1005) and the header's $HANDSEED are not compared, since a drawing made by
other code may number its objects differently. Prints one line per file (equal, or the first
differing tag) and exits 0 only when every file is equal and none is missing.
"""
import sys
from pathlib import Path

from ezdxf.lldxf.tagger import ascii_tags_loader

HANDLE_CODES = {5, 105, 1005} | set(range(320, 370)) | set(range(390, 400)) | {480, 481}


def tags(path: Path):
    with open(path, encoding="utf-8", errors="surrogateescape") as stream:
        previous_value = None
        for tag in ascii_tags_loader(stream):
            code, value = tag.code, tag.value
            if code in HANDLE_CODES or (code == 5 and previous_value == "$HANDSEED"):
                value = "<handle>"
            if previous_value == "$HANDSEED":
                value = "<handle>"
            previous_value = value if code == 9 else None
            yield code, value


def compare(before: Path, after: Path) -> str | None:
    first, second = list(tags(before)), list(tags(after))
    for index, (one, two) in enumerate(zip(first, second)):
        if one != two:
            return f"tag {index}: {one!r} before, {two!r} after"
    if len(first) != len(second):
        return f"{len(first)} tags before, {len(second)} after"
    return None


def main(argv: list[str]) -> int:
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    before_root, after_root = Path(argv[1]), Path(argv[2])
    files = sorted(before_root.rglob("*.dxf"))
    if not files:
        print(f"{before_root}: no drawing found", file=sys.stderr)
        return 2
    faults = 0
    for before in files:
        name = before.relative_to(before_root)
        after = after_root / name
        if not after.exists():
            print(f"{name}: missing after")
            faults += 1
            continue
        difference = compare(before, after)
        print(f"{name}: {'equal' if difference is None else difference}")
        faults += difference is not None
    print(f"{len(files)} drawings, {len(files) - faults} equal, {faults} differ or missing")
    return 0 if faults == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
