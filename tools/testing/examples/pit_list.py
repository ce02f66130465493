#!/usr/bin/python3
"""Checks what examples/pit_list.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: pit_list.py OUT_DIR
pit_list.dxf must hold one table reference on "_KX_作表枠" at 0,-3000 whose block has its lines on
"_KX_作表枠" and its texts on "_KX_作表文字": the title "桝リスト", the pit numbers down column 0 in the
order 1, 2, 3, 5, 4, 6 (sewage, drainage, rain water), the edited remark "流入口", and a height of
(6 + 3) rows of 600 (line spacing 6 at scale 100) from the reference's point down. Pit KK-002
carries the remark in its KX_ATTR item S315. masu_list.png, sizes.png and pit_list.png show ink.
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
    print("pit_list: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "pit_list"
FRAME = "_KX_作表枠"
TEXTS = "_KX_作表文字"
AT = (0.0, -3000.0)
ROW = 600.0
NUMBERS = ["1", "2", "3", "5", "4", "6"]
REMARK = "流入口"


def attribute(entity, item):
    try:
        strings = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    except Exception:
        return None
    for string in strings[1:]:
        fields = string.split("|")
        if fields[0] == item:
            return fields[1]
    return None


def table_problems(doc, ref) -> list:
    problems = []
    block = doc.blocks.get(ref.dxf.name)
    lines = [e for e in block if e.dxftype() == "LINE"]
    texts = [e for e in block if e.dxftype() == "TEXT"]
    if any(e.dxf.layer != FRAME for e in lines) or not lines:
        problems.append(f"{NAME}.dxf: table lines missing or off {FRAME}")
    if any(e.dxf.layer != TEXTS for e in texts) or not texts:
        problems.append(f"{NAME}.dxf: table texts missing or off {TEXTS}")
    base = block.block.dxf.base_point
    bottom = min(min(e.dxf.start.y, e.dxf.end.y) for e in lines) if lines else base.y
    height = base.y - bottom
    if abs(height - (len(NUMBERS) + 3) * ROW) > 1e-6:
        problems.append(f"{NAME}.dxf: table {height} tall, not {(len(NUMBERS) + 3) * ROW}")
    first = min((e.dxf.align_point.x for e in texts if e.dxf.text in NUMBERS), default=None)
    column = sorted((e for e in texts if e.dxf.text in NUMBERS and
                     abs(e.dxf.align_point.x - first) < 1e-6),
                    key=lambda e: -e.dxf.align_point.y)
    order = [e.dxf.text for e in column]
    if order != NUMBERS:
        problems.append(f"{NAME}.dxf: pit numbers {order}, not {NUMBERS}")
    for wanted in ("桝リスト", REMARK):
        if not any(e.dxf.text == wanted for e in texts):
            problems.append(f"{NAME}.dxf: no table text {wanted!r}")
    return problems


def check(out: Path) -> list:
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    msp = doc.modelspace()
    tables = [e for e in msp if e.dxftype() == "INSERT" and e.dxf.layer == FRAME]
    if len(tables) != 1:
        problems.append(f"{NAME}.dxf: {len(tables)} table references on {FRAME}, not 1")
    else:
        ref = tables[0]
        if abs(ref.dxf.insert.x - AT[0]) > 1e-6 or abs(ref.dxf.insert.y - AT[1]) > 1e-6:
            problems.append(f"{NAME}.dxf: table at {tuple(ref.dxf.insert)[:2]}, not {AT}")
        problems += table_problems(doc, ref)
    pits = {attribute(e, "S001"): e for e in msp if e.dxftype() == "INSERT" and attribute(e, "SM01")}
    edited = pits.get("2")
    if edited is None or attribute(edited, "S315") != REMARK:
        problems.append(f"{NAME}.dxf: pit 2 does not carry the remark {REMARK!r}")
    problems += png_ink.picture_problems(out, ["masu_list.png", "sizes.png", f"{NAME}.png"])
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
