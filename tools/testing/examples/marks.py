#!/usr/bin/python3
"""Checks what examples/marks.scr leaves in its output folder, with ezdxf (an independent reader)
and the pictures' ink.

Usage: marks.py OUT_DIR
marks.dxf must audit clean and hold no block definition named "AAAA..." (the previews' blocks go
with their drags). The count mark is one reference at (1500, 0) with rotation 0 to an anonymous
block whose KX_ELEMENT name begins "JOSU", holding three ticks and an earth tick (four lines) at
1:100. The two number marks are references whose KX_ELEMENT name begins "MKB", on "_KX_BANGO" at
(1000, 1500) and (2000, 1500) with scale 100, each in a group of its own with just its two texts
on "_KX_BANGO": "9" and "A", then "10" and "A". The unit's side note reads "AHU-1". The pictures
(marks.png, 578.png, 3800.png, 3900.png, 5000.png) must show ink. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("marks: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "marks"
MARK_LAYER = "_KX_BANGO"
TOLERANCE = 1e-6
NUMBER_MARKS = {(1000.0, 1500.0): ["9", "A"], (2000.0, 1500.0): ["10", "A"]}  # sorted


def element(doc, ref):
    record = doc.blocks[ref.dxf.name].block_record
    if not record.has_xdata("KX_ELEMENT"):
        return ""
    return next((tag.value for tag in record.get_xdata("KX_ELEMENT") if tag.code == 1000), "")


def at(ref):
    return (round(ref.dxf.insert.x, 6), round(ref.dxf.insert.y, 6))


def check_count_mark(doc, refs, problems):
    marks = [ref for ref in refs if element(doc, ref).startswith("JOSU")]
    if len(marks) != 1:
        problems.append(f"{len(marks)} count marks, not 1")
        return
    mark = marks[0]
    if at(mark) != (1500.0, 0.0) or abs(mark.dxf.get("rotation", 0.0)) > TOLERANCE:
        problems.append(f"count mark at {at(mark)} turned {mark.dxf.get('rotation', 0.0)}")
    if not mark.dxf.name.startswith("*"):
        problems.append(f"count mark block {mark.dxf.name} is not anonymous")
    lines = doc.blocks[mark.dxf.name].query("LINE")
    if len(lines) != 4:
        problems.append(f"count mark of {len(lines)} lines, not three ticks and the earth tick")


def group_texts(doc, ref):
    """The texts of the group holding the symbol, as a sorted list, and the group's other
    members; (None, []) without such a group or when it holds anything else."""
    for name, group in doc.groups:
        members = list(group)
        if not any(m.dxf.handle == ref.dxf.handle for m in members):
            continue
        others = [m for m in members if m.dxf.handle != ref.dxf.handle]
        if any(m.dxftype() != "TEXT" for m in others):
            return None, []
        return sorted(m.dxf.text for m in others), others
    return None, []


def check_number_marks(doc, refs, problems):
    marks = [ref for ref in refs if element(doc, ref).startswith("MKB")]
    found = {at(ref): ref for ref in marks}
    if sorted(found) != sorted(NUMBER_MARKS):
        problems.append(f"number marks at {sorted(found)}, not {sorted(NUMBER_MARKS)}")
    for place, texts in NUMBER_MARKS.items():
        ref = found.get(place)
        if ref is None:
            continue
        if ref.dxf.layer != MARK_LAYER:
            problems.append(f"number mark at {place} on {ref.dxf.layer}")
        if abs(ref.dxf.get("xscale", 1.0) - 100.0) > TOLERANCE:
            problems.append(f"number mark at {place} scaled {ref.dxf.get('xscale', 1.0)}")
        strings, members = group_texts(doc, ref)
        if strings != texts:
            problems.append(f"number mark at {place}: group texts {strings}, not {texts}")
        if any(m.dxf.layer != MARK_LAYER for m in members):
            problems.append(f"number mark at {place}: a text off {MARK_LAYER}")


def check(doc, problems):
    previews = [b.name for b in doc.blocks if b.name.upper().startswith("AAAA")]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    refs = list(doc.modelspace().query("INSERT"))
    check_count_mark(doc, refs, problems)
    check_number_marks(doc, refs, problems)
    units = [ref for ref in refs if element(doc, ref) == "KK-401"]
    notes = [t.dxf.text for u in units for t in doc.blocks[u.dxf.name].query("TEXT")]
    if notes != ["AHU-1"]:
        problems.append(f"the unit's side notes are {notes}, not ['AHU-1']")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "578.png", "3800.png", "3900.png", "5000.png"],
                                      (255, 255, 255)))
