#!/usr/bin/python3
"""Checks what examples/wirebundle_notes.scr leaves in its output folder, with ezdxf (an
independent reader), Python's csv module and the pictures' ink.

Usage: wirebundle_notes.py OUT_DIR
wirebundle_notes.dxf must audit clean. The five pieces of the run between the tees at (800,400)
and (200,400) carry the three trunks as set: S004 S001, S002 IV2.0, S3B9 P-1 and S501 E01 in
KX_ATTR, MW02 and MW03 as further-wire items; so do the pieces on both sides of the pull box and
the box itself. The piece beyond the tee at (200,400), the piece beyond the tee at (800,100), the
two pieces to the panel P-2,P-3 (cancelled at the confirmation), the three tees and the panel P-1
keep their records. Two note blocks stand on the table layer "_KX_作表枠" at the feet of the picks
on the run of five, each an anonymous block whose KX_ELEMENT names "MWNT-...", the first holding
three texts "(trunk) size", the second the three trunk numbers, on "_KX_配線サイズ". The saved
project demo2.pr2 read with the csv module in CP932 equals the list: three lines of five fields.
The pictures (wirebundle_notes.png, main.png, size.png, check.png and taken.png) must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("wirebundle_notes: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "wirebundle_notes"
PROJECT = "System/プロジェクト/demo2.pr2"
KEPT_FILES = (PROJECT,)
TABLE_LAYER = "_KX_作表枠"
SIZE_LAYER = "_KX_配線サイズ"
# The panel box keeps its text from row to row; every row takes the work code E01 of the wire
# part chosen in the size dialog, and no line kind.
ROWS = [["S001", "IV2.0", "P-1", "E01", ""], ["MW02", "VVF1.6-2C", "P-1", "E01", ""],
        ["MW03", "CV5.5sq", "P-2", "E01", ""]]
# The note blocks by their base points: trunk numbers and sizes, then trunk numbers alone.
NOTES = {(600, 400): ["(S001) IV2.0", "(MW02) VVF1.6-2C", "(MW03) CV5.5sq"],
         (400, 400): ["S001", "MW02", "MW03"]}
# The pieces by their first points.
RUN = {(750.0, 400.0), (650.0, 400.0), (550.0, 400.0), (450.0, 400.0), (350.0, 400.0)}
BOX_RUN = {(50.0, 100.0), (250.0, 100.0), (500.0, 100.0), (550.0, 100.0)}
# Pieces and parts by their insertion points with their trunk numbers, which no run took: beyond
# the tees, the run cancelled at its confirmation, the tees and the panel P-1 the walk stops at.
LEFT_AS_THEY_WERE = {(150.0, 400.0): "3", (850.0, 100.0): None, (850.0, 400.0): "-",
                     (950.0, 400.0): "3", (200.0, 400.0): "3", (800.0, 400.0): "12",
                     (800.0, 100.0): "3", (0.0, 100.0): None}


def prepare_data(root: Path) -> None:
    """The job saves its project beside the sample projects of the copy."""


def items_of(entity):
    """The KX_ATTR items of an insert as {id: value}."""
    if not entity.has_xdata("KX_ATTR"):
        return {}
    items = {}
    for code, value in entity.get_xdata("KX_ATTR"):
        fields = value.split("|") if code == 1000 else []
        if len(fields) > 1:
            items.setdefault(fields[0], fields[1])
    return items


def check_pieces(space, problems):
    at = {(round(e.dxf.insert.x, 3), round(e.dxf.insert.y, 3)): e
          for e in space if e.dxftype() == "INSERT" and e.has_xdata("KX_LINK")}
    for place in sorted(RUN):
        items = items_of(at.get(place)) if place in at else {}
        # The empty line kind keeps the piece's own S020 (0) and lends it to the further wires.
        expected = {"S004": "S001", "S002": "IV2.0", "S3B9": "P-1", "S501": "E01",
                    "MW02": "MW02!VVF1.6-2C!P-1!E01!0", "MW03": "MW03!CV5.5sq!P-2!E01!0"}
        found = {key: items.get(key) for key in expected}
        if found != expected:
            problems.append(f"the piece at {place} carries {found}, not {expected}")
    for place in sorted(BOX_RUN):
        items = items_of(at.get(place)) if place in at else {}
        if items.get("S004") != "S001" or not items.get("MW03", "").startswith("MW03!CV5.5sq!"):
            problems.append(f"the part at {place} by the pull box carries {items}")
    for place, trunk in sorted(LEFT_AS_THEY_WERE.items()):
        items = items_of(at.get(place)) if place in at else {}
        if place not in at or items.get("S004") != trunk or "MW02" in items:
            problems.append(f"the part at {place} was written: {items}")


def check_notes(doc, space, problems):
    notes = [e for e in space if e.dxftype() == "INSERT" and e.dxf.layer == TABLE_LAYER
             and e.dxf.name.startswith("*")]
    places = sorted((round(e.dxf.insert.x), round(e.dxf.insert.y)) for e in notes)
    if places != sorted(NOTES):
        problems.append(f"the note blocks stand at {places}, not at {sorted(NOTES)}")
    for note in notes:
        lines = NOTES.get((round(note.dxf.insert.x), round(note.dxf.insert.y)), [])
        block = doc.blocks.get(note.dxf.name)
        record = block.block_record
        element = ([v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000]
                   if record.has_xdata("KX_ELEMENT") else [])
        if not element or not element[0].startswith("MWNT-"):
            problems.append(f"the note {note.dxf.name} is named {element[:1]} in KX_ELEMENT")
        texts = [t for t in block if t.dxftype() == "TEXT"]
        if [t.dxf.text for t in texts] != lines:
            problems.append(f"the note {note.dxf.name} shows {[t.dxf.text for t in texts]}")
        if any(t.dxf.layer != SIZE_LAYER for t in texts):
            problems.append(f"the note {note.dxf.name} has texts off {SIZE_LAYER}")


def check_project(out: Path, problems):
    path = out / Path(PROJECT).name
    try:
        with open(path, encoding="cp932", newline="") as file:
            rows = list(csv.reader(file, delimiter="|"))
    except (OSError, UnicodeDecodeError) as error:
        problems.append(f"{path.name} does not read in CP932: {error}")
        return
    if rows != ROWS:
        problems.append(f"{path.name} holds {rows}, not {ROWS}")


def check(doc, problems):
    space = doc.modelspace()
    check_pieces(space, problems)
    check_notes(doc, space, problems)
    check_project(Path(sys.argv[1]), problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "main.png", "size.png", "check.png", "taken.png"],
                                      (255, 255, 255)))
