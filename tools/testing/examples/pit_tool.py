#!/usr/bin/python3
"""Checks what examples/pit_tool.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: pit_tool.py OUT_DIR
pit_tool.dxf audits clean. The walk from KK-001 along RT-001 numbered KK-001 and KK-002 with the
number dialog's first number and the one after it, each with a mark text of its number on
"_KX_BOX_NUMBER"; the pits beyond the tee keep theirs. One pit table stands on "_KX_作表枠" at
0,-3000 with one number text per pit. KK-003 carries in SM05 the integer part of the level of the
plane through the three level texts at its insertion point (each level as the depth study's list
shows it, the integer part), and in SSH0 its depth 1100 plus that level. depth_marks.dxf, saved
before the depth study closed, holds on "_KX_MGLLINE" (colour 1) a circle of radius 150 at each of
A, B, C and the pit, a text "A 1200", "B 1250", "C 1300" or "P <level>" of height 300 and width
0.8 225 above each, and the three edges, all ByLayer; nothing is left on the layer at the end. box_tool.png, masu_list.png, depth_study.png, depth_marks.png and pit_tool.png show
ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("pit_tool: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "pit_tool"
NUMBER_LAYER = "_KX_BOX_NUMBER"
MARK_LAYER = "_KX_MGLLINE"
FRAME = "_KX_作表枠"
TABLE_AT = (0.0, -3000.0)
KEPT = {"KK-003": "3", "KK-004": "4", "KK-005": "5", "KK-006": "6"}
# The level texts picked as A, B and C, and the pit the level is set on with its old depth.
LEVEL_TEXTS = ["1200", "1250.5", "1300"]
PIT, PIT_DEPTH = "KK-003", 1100


def record(entity):
    try:
        strings = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    except Exception:
        return None
    if not strings:
        return None
    items = {s.split("|")[0]: s.split("|")[1] for s in strings[1:] if "|" in s}
    return strings[0].split("|")[1], items


def plane_level(points, x, y):
    """The level at (x, y) of the plane through three (x, y, level) points."""
    (ax, ay, al), (bx, by, bl), (cx, cy, cl) = points
    ux, uy, ul = bx - ax, by - ay, bl - al
    vx, vy, vl = cx - ax, cy - ay, cl - al
    nx, ny, nz = uy * vl - ul * vy, ul * vx - ux * vl, ux * vy - uy * vx
    return al - (nx * (x - ax) + ny * (y - ay)) / nz


def level_problems(msp, pits) -> list:
    texts = {t.dxf.text: t for t in msp.query("TEXT") if t.dxf.text in LEVEL_TEXTS}
    if len(texts) != len(LEVEL_TEXTS) or PIT not in pits:
        return [f"{NAME}.dxf: the level texts or {PIT} are missing"]
    points = [(texts[t].dxf.insert.x, texts[t].dxf.insert.y, int(float(t))) for t in LEVEL_TEXTS]
    ref, items = pits[PIT]
    level = int(plane_level(points, ref.dxf.insert.x, ref.dxf.insert.y))
    problems = []
    if items.get("SM05") != str(level):
        problems.append(f"{NAME}.dxf: {PIT} SM05 {items.get('SM05')!r}, not {str(level)!r}")
    if items.get("SSH0") != str(PIT_DEPTH + level):
        problems.append(f"{NAME}.dxf: {PIT} SSH0 {items.get('SSH0')!r}, "
                        f"not {str(PIT_DEPTH + level)!r}")
    return problems


def number_problems(msp, pits) -> list:
    problems = []
    first = pits.get("KK-001", (None, {}))[1].get("S001", "")
    second = pits.get("KK-002", (None, {}))[1].get("S001", "")
    if not first.isdigit() or second != str(int(first) + 1):
        problems.append(f"{NAME}.dxf: KK-001 and KK-002 numbered {first!r} and {second!r}")
    marks = sorted(t.dxf.text for t in msp.query("TEXT") if t.dxf.layer == NUMBER_LAYER)
    if marks != sorted([first, second]):
        problems.append(f"{NAME}.dxf: number marks {marks}, not {sorted([first, second])}")
    for name, number in KEPT.items():
        if pits.get(name, (None, {}))[1].get("S001") != number:
            problems.append(f"{NAME}.dxf: {name} does not keep its number {number}")
    return problems


def table_problems(doc, msp, pits) -> list:
    tables = [e for e in msp.query("INSERT") if e.dxf.layer == FRAME]
    if len(tables) != 1:
        return [f"{NAME}.dxf: {len(tables)} table references on {FRAME}, not 1"]
    ref = tables[0]
    problems = []
    if abs(ref.dxf.insert.x - TABLE_AT[0]) > 1e-6 or abs(ref.dxf.insert.y - TABLE_AT[1]) > 1e-6:
        problems.append(f"{NAME}.dxf: table at {tuple(ref.dxf.insert)[:2]}, not {TABLE_AT}")
    numbers = sorted(items.get("S001") for _, items in pits.values())
    texts = [e.dxf.text for e in doc.blocks.get(ref.dxf.name) if e.dxftype() == "TEXT"]
    column = sorted(t for t in texts if t in numbers)
    if column != numbers:
        problems.append(f"{NAME}.dxf: table numbers {column}, not one row per pit {numbers}")
    return problems


def mark_problems(out: Path, level) -> list:
    doc = ezdxf.readfile(out / "depth_marks.dxf")
    msp = doc.modelspace()
    problems = []
    layer = doc.layers.get(MARK_LAYER) if doc.layers.has_entry(MARK_LAYER) else None
    if layer is None or layer.color != 1:
        problems.append(f"depth_marks.dxf: no layer {MARK_LAYER} in colour 1")
    marks = [e for e in msp if e.dxf.layer == MARK_LAYER]
    circles = [e for e in marks if e.dxftype() == "CIRCLE"]
    texts = [e for e in marks if e.dxftype() == "TEXT"]
    lines = [e for e in marks if e.dxftype() == "LINE"]
    wanted = sorted(["A 1200", "B 1250", "C 1300", f"P {level}"])
    if sorted(t.dxf.text for t in texts) != wanted:
        problems.append(f"depth_marks.dxf: mark texts {sorted(t.dxf.text for t in texts)}, "
                        f"not {wanted}")
    if len(circles) != 4 or any(abs(c.dxf.radius - 150) > 1e-9 for c in circles):
        problems.append(f"depth_marks.dxf: {len(circles)} circles, not 4 of radius 150")
    if len(lines) != 3:
        problems.append(f"depth_marks.dxf: {len(lines)} edges, not 3")
    for text in texts:
        under = [c for c in circles if abs(c.dxf.center.x - text.dxf.insert.x) < 1e-6
                 and abs(c.dxf.center.y + 225 - text.dxf.insert.y) < 1e-6]
        if not under or abs(text.dxf.height - 300) > 1e-9 or abs(text.dxf.width - 0.8) > 1e-9:
            problems.append(f"depth_marks.dxf: mark text {text.dxf.text!r} not 300 high, 0.8 wide"
                            " and 225 above its circle")
    if any(e.dxf.get("color", 256) != 256 for e in marks):
        problems.append("depth_marks.dxf: a mark is not ByLayer")
    return problems


def check(out: Path) -> list:
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    auditor = doc.audit()
    problems = [f"{NAME}.dxf: audit: {error.message}" for error in auditor.errors]
    msp = doc.modelspace()
    pits = {}
    for ref in msp.query("INSERT"):
        found = record(ref)
        if found and found[0].startswith("KK-"):
            pits[found[0]] = (ref, found[1])
    problems += number_problems(msp, pits)
    problems += table_problems(doc, msp, pits)
    problems += level_problems(msp, pits)
    level = pits.get(PIT, (None, {}))[1].get("SM05", "")
    problems += mark_problems(out, level)
    left = [e.dxftype() for e in msp if e.dxf.layer == MARK_LAYER]
    if left:
        problems.append(f"{NAME}.dxf: {left} left on {MARK_LAYER}")
    problems += png_ink.picture_problems(
        out, ["box_tool.png", "masu_list.png", "depth_study.png", "depth_marks.png", f"{NAME}.png"])
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
