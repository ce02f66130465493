#!/usr/bin/python3
"""Checks what examples/pit_numbers.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: pit_numbers.py OUT_DIR
In pit_numbers.dxf the pits KK-001 and KK-002 carry S001 10 and 11 and SM10 1 (the walk along
RT-001 stops at the tee), KK-003, KK-004 and KK-006 keep 3, 4 and 6, and KK-005 carries A1. The
layer "_KX_BOX_NUMBER" holds one mark per numbered pit: a circle in colour 7 and a text 10, 11
or A1 in colour 7 at its centre, on the upper right corner of its pit. number.png, box_tool.png
and pit_numbers.png show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("pit_numbers: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "pit_numbers"
LAYER = "_KX_BOX_NUMBER"
NUMBERS = {"KK-001": "10", "KK-002": "11", "KK-003": "3", "KK-004": "4", "KK-005": "A1",
           "KK-006": "6"}
MARKED = {"10", "11", "A1"}


def record(entity):
    try:
        strings = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    except Exception:
        return None
    if not strings:
        return None
    items = {s.split("|")[0]: s.split("|")[1] for s in strings[1:] if "|" in s}
    return strings[0].split("|")[1], items


def check(out: Path) -> list:
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    msp = doc.modelspace()
    pits = {}
    for ref in msp.query("INSERT"):
        found = record(ref)
        if found and found[0] in NUMBERS:
            pits[found[0]] = (ref, found[1])
    for name, number in NUMBERS.items():
        if name not in pits:
            problems.append(f"{NAME}.dxf: no pit {name}")
        elif pits[name][1].get("S001") != number:
            problems.append(f"{NAME}.dxf: {name} numbered {pits[name][1].get('S001')!r}, "
                            f"not {number!r}")
    for name in ("KK-001", "KK-002"):
        if name in pits and pits[name][1].get("SM10") != "1":
            problems.append(f"{NAME}.dxf: {name} frame {pits[name][1].get('SM10')!r}, not '1'")
    circles = [e for e in msp.query("CIRCLE") if e.dxf.layer == LAYER]
    texts = [e for e in msp.query("TEXT") if e.dxf.layer == LAYER]
    if sorted(t.dxf.text for t in texts) != sorted(MARKED):
        problems.append(f"{NAME}.dxf: mark texts {sorted(t.dxf.text for t in texts)}, "
                        f"not {sorted(MARKED)}")
    if len(circles) != len(MARKED):
        problems.append(f"{NAME}.dxf: {len(circles)} mark circles, not {len(MARKED)}")
    for entity in circles + texts:
        if entity.dxf.color != 7:
            problems.append(f"{NAME}.dxf: mark {entity.dxf.handle} in colour {entity.dxf.color}")
    for text in texts:
        centre = text.dxf.align_point
        if not any(abs(c.dxf.center.x - centre.x) < 1e-6 and abs(c.dxf.center.y - centre.y) < 1e-6
                   for c in circles):
            problems.append(f"{NAME}.dxf: mark text {text.dxf.text!r} not at a circle's centre")
    problems += png_ink.picture_problems(out, ["number.png", "box_tool.png", f"{NAME}.png"])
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
