#!/usr/bin/python3
"""Checks what examples/handrail.scr leaves in its output folder: two steel handrails on the floor
drawing, their steel records and the pictures.

Usage: handrail.py OUT_DIR
The saved drawing handrail.dxf (audited clean in ezdxf, an independent reader) must hold two
block references carrying KX_STEEL, at z 600: the first at the click 5000,5000 unturned, the
second turned by 90 degrees from the left corner (0, L) at 12000,5000, so its origin lies at
13500,5000. With L 1500, M 3000, R 1500, spacing 1000 and the heights U 800, D 300 each block
holds 8 posts (the 4 corners, 2 in the middle run, 1 in each leg) and 6 rails (a top and a middle
rail per leg), all structural members of RBφ16. Each reference's KX_STEEL lines follow the order
the handrail is made (middle run, left leg, right leg), one per member, 31 fields each with the
height and EL 600, the section ROD and the size 16; the first post and the middle run's two rails
are checked field by field. handrail.png, the south-west view, must be framed on the handrails,
and the dialogs' pictures must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("handrail: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "handrail"
PICTURES = ["handrail.png", "handrail-dialog.png", "handrail-placement.png"]
HEIGHT = 600.0
PLACED = [((5000.0, 5000.0), 0.0), ((13500.0, 5000.0), 90.0)]
POSTS, RAILS = 8, 6
TAIL = "|" * 18 + "0.0|||"  # fields 11 to 28 empty, the roll, fields 30 and 31
CHECKED = {
    0: "||600|600||ROD|16|0,1500,0|0,1500,1100|16|" + TAIL,
    4: "||600|600||ROD|16|-8,1500,1100|3008,1500,1100|16|" + TAIL,
    5: "||600|600||ROD|16|0,1500,300|3000,1500,300|16|" + TAIL,
}


def record_problems(where: str, lines: list) -> list:
    """The order and contents of one handrail's KX_STEEL lines."""
    if len(lines) != POSTS + RAILS:
        return [f"{where}: {len(lines)} KX_STEEL lines, not {POSTS + RAILS}"]
    problems = []
    for i, line in enumerate(lines):
        fields = line.split("|")
        if len(fields) != 32:
            problems.append(f"{where}: line {i} has {len(fields) - 1} fields, not 31")
            continue
        if fields[2:7] != ["600", "600", "", "ROD", "16"] or fields[28] != "0.0":
            problems.append(f"{where}: line {i} is {line!r}")
    for i, want in CHECKED.items():
        if lines[i] != want:
            problems.append(f"{where}: line {i} is {lines[i]!r}, not {want!r}")
    return problems


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    rails = [ref for ref in doc.modelspace().query("INSERT") if ref.has_xdata("KX_STEEL")]
    if len(rails) != len(PLACED):
        return problems + [f"{drawing}: {len(rails)} handrails, not {len(PLACED)}"]
    for index, (ref, ((x, y), turn)) in enumerate(zip(rails, PLACED)):
        where = f"{drawing}: handrail {index}"
        insert = ref.dxf.insert
        if math.dist((insert.x, insert.y, insert.z), (x, y, HEIGHT)) > 1e-6:
            problems.append(f"{where}: at {tuple(insert)}, not at {(x, y, HEIGHT)}")
        if abs(ref.dxf.rotation - turn) > 1e-6:
            problems.append(f"{where}: turned by {ref.dxf.rotation}, not {turn}")
        block = doc.blocks.get(ref.dxf.name)
        kinds = Counter(e.dxftype() for e in block) if block is not None else Counter()
        if kinds != Counter({"AECSTRUCTURALMEMBER": POSTS + RAILS}):
            problems.append(f"{where}: its block holds {dict(kinds)}, not {POSTS + RAILS} "
                            "members")
        problems += record_problems(where, [tag.value for tag in ref.get_xdata("KX_STEEL")])
    return problems


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    picture = out / "handrail.png"
    box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
    if box is not None:
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        # Framed on the handrails: their ink spans most of the picture one way or the other.
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"handrail.png: the handrails' ink {box} is not framed on them")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    drawing = out / f"{NAME}.dxf"
    problems = drawing_problems(drawing) if drawing.is_file() else [f"{drawing}: not saved"]
    problems += picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
