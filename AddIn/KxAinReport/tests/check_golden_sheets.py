#!/usr/bin/python3
"""Reads the golden take-off sheets of tests/data/report with Python's csv module in CP932 and
checks that every line ends in CRLF and has the columns of its kind: take-off sheet lines 29
(name, five attributes, height, 20 quantity columns and the unit; continuation lines alike),
serial-number and sub-total lines 12, aggregate lines 12, ゾルム lines 10; header, level and
blank lines are not counted.

Usage: check_golden_sheets.py FOLDER
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

COLUMNS = {"sheet_metres.csv": 29, "sheet_millimetres.csv": 29, "sheet_45.csv": 29,
           "sheet_serials.csv": 12, "aggregate.csv": 12, "zolm.csv": 10, "sheet_no_match.csv": 0}
SUBTOTAL = 12


def problems_of(path: Path, width: int) -> list:
    raw = path.read_bytes()
    problems = []
    if raw.count(b"\n") != raw.count(b"\r\n"):
        problems.append(f"{path.name}: a line not ending in CRLF")
    rows = list(csv.reader(io.StringIO(raw.decode("cp932"), newline="")))
    if path.name == "zolm.csv":
        rows = rows[1:]
    for number, row in enumerate(rows, start=1):
        if len(row) <= 3:
            continue  # header, level and blank lines
        wanted = SUBTOTAL if row[0] == "小計" else width
        if row[0] in ("0", "1", "C") and path.name == "zolm.csv":
            continue
        if len(row) != wanted:
            problems.append(f"{path.name}: line {number} has {len(row)} columns, not {wanted}")
    return problems


def main(folder: str) -> int:
    problems = []
    for name, width in COLUMNS.items():
        path = Path(folder) / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        problems += problems_of(path, width)
    for problem in problems:
        print(f"check_golden_sheets: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
