#!/usr/bin/python3
"""Checks what examples/step_stool.scr leaves in its output folder: two steel step stools on the
floor drawing, their steel records and the pictures.

Usage: step_stool.py OUT_DIR
The saved drawing step_stool.dxf (audited clean in ezdxf, an independent reader) must hold two
block references carrying KX_STEEL, at z 600: the first at the click 5000,5000 unturned, the
second turned by 90 degrees from the outline's corner (0, W) at 9000,5000, so its origin lies at
9500,5000. Each block holds 13 structural members and two boards (3DSOLIDs). Each reference's
KX_STEEL lines follow the order the stool is made: seven members, the first tread (BOX), five
members, the top board (BOX) and the last member; every line carries the height and EL 600, the
members the section AN and the size 50x50x6; the first corner post and the first tread are
checked field by field. step_stool.png, the south-west view, must be framed on the stools, and
the dialogs' pictures must not be blank.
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
    print("step_stool: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "step_stool"
PICTURES = ["step_stool.png", "step_stool-dialog.png", "step_stool-placement.png"]
HEIGHT = 600.0
# Where each stool stands and how far it is turned (degrees).
PLACED = [((5000.0, 5000.0), 0.0), ((9500.0, 5000.0), 90.0)]
MEMBERS, BOARDS = 13, 2
BOARD_LINES = (7, 14)
FIRST_POST = "||600|600||AN|50x50x6|25,25,0|25,25,420||||||||||||||||||||0|||"
FIRST_TREAD = "||600|600||BOX||400,250,485|0,250,485||||||500|30|||||||||||||0|||"


def record_problems(where: str, lines: list) -> list:
    """The order and contents of one stool's KX_STEEL lines."""
    if len(lines) != MEMBERS + BOARDS:
        return [f"{where}: {len(lines)} KX_STEEL lines, not {MEMBERS + BOARDS}"]
    problems = []
    for i, line in enumerate(lines):
        fields = line.split("|")
        if len(fields) != 32:
            problems.append(f"{where}: line {i} has {len(fields) - 1} fields, not 31")
            continue
        code = "BOX" if i in BOARD_LINES else "AN"
        if fields[2] != "600" or fields[3] != "600" or fields[5] != code:
            problems.append(f"{where}: line {i} is {line!r}")
        if code == "AN" and fields[6] != "50x50x6":
            problems.append(f"{where}: line {i} names the size {fields[6]!r}")
    if lines[0] != FIRST_POST:
        problems.append(f"{where}: the first corner post is {lines[0]!r}")
    if lines[BOARD_LINES[0]] != FIRST_TREAD:
        problems.append(f"{where}: the first tread is {lines[BOARD_LINES[0]]!r}")
    return problems


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    stools = [ref for ref in doc.modelspace().query("INSERT") if ref.has_xdata("KX_STEEL")]
    if len(stools) != len(PLACED):
        return problems + [f"{drawing}: {len(stools)} stools, not {len(PLACED)}"]
    for index, (ref, ((x, y), turn)) in enumerate(zip(stools, PLACED)):
        where = f"{drawing}: stool {index}"
        insert = ref.dxf.insert
        if math.dist((insert.x, insert.y, insert.z), (x, y, HEIGHT)) > 1e-6:
            problems.append(f"{where}: at {tuple(insert)}, not at {(x, y, HEIGHT)}")
        if abs(ref.dxf.rotation - turn) > 1e-6:
            problems.append(f"{where}: turned by {ref.dxf.rotation}, not {turn}")
        block = doc.blocks.get(ref.dxf.name)
        kinds = Counter(e.dxftype() for e in block) if block is not None else Counter()
        members = sum(n for kind, n in kinds.items() if kind.startswith("AEC"))
        if members != MEMBERS or kinds["3DSOLID"] != BOARDS:
            problems.append(f"{where}: its block holds {dict(kinds)}, not {MEMBERS} members "
                            f"and {BOARDS} boards")
        problems += record_problems(where, [tag.value for tag in ref.get_xdata("KX_STEEL")])
    return problems


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    picture = out / "step_stool.png"
    box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
    if box is not None:
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        # Framed on the stools: their ink spans most of the picture one way or the other.
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"step_stool.png: the stools' ink {box} is not framed on them")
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
