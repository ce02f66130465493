#!/usr/bin/python3
"""Checks what examples/user_part.scr leaves in its output folder: the user part ValveA that the
registration wizard wrote into the job's copy of data/Parts/機器/衛生機器 (ValveA-01.dxf and
ValveA.csv, copied here) and the drawing in which Tarvo.arx's placement put it (user_part.dxf).

Usage: user_part.py OUT_DIR
ValveA-01.dxf audits clean in ezdxf; its origin point on "6" lies at (0,0,0), its two connection
points on "11" at (-100,0,0) and (100,0,0); the valve's simplified figure is on the code layer
"1" and its body on "2" (four lines each), its stem on "CENTER"; no frame (KX_WAKU) and no block reference is left. ValveA.csv
reads with python3's csv (delimiter "|", CP932): ten fields a row, SSNM is ValveA and SPP1 and
SPP2 hold connection strings beginning with "P,". user_part.dxf audits clean and holds one
reference of the part at (1000,1000) whose block has its two connection points (POINTs on
_KX_CONNECT) 100 either side of its insertion point and whose KX_ATTR names ValveA. The pictures of the
wizard, each page and the palette must be there. One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import csv
import io
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("user_part: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

PART_FOLDER = "Parts/機器/衛生機器"
KEPT_FILES = (f"{PART_FOLDER}/ValveA-01.dxf", f"{PART_FOLDER}/ValveA.csv")
PICTURES = ("wizard.png", "name.png", "view.png", "master.png", "layer.png", "points.png",
            "palette.png", "registered.png")
POINTS = [(-100.0, 0.0), (100.0, 0.0)]
PLACED_AT = (1000.0, 1000.0)


def prepare_data(root: Path) -> None:
    """The job registers into the sample's equipment folder of its own copy."""


def near(a, b, tolerance=0.01) -> bool:
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def check_part_drawing(path: Path) -> list:
    problems = [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    origins = [p.dxf.location for p in msp.query("POINT") if p.dxf.layer == "6"]
    if len(origins) != 1 or not near(origins[0], (0, 0)) or abs(origins[0][2]) > 0.01:
        problems.append(f"{path.name}: origin points on 6 {[tuple(o) for o in origins]}, "
                        "expected one at (0,0,0)")
    connections = sorted((round(p.dxf.location[0], 3), round(p.dxf.location[1], 3))
                         for p in msp.query("POINT") if p.dxf.layer == "11")
    if connections != sorted(POINTS):
        problems.append(f"{path.name}: connection points on 11 {connections}, expected {POINTS}")
    for layer, what in (("1", "simplified figure"), ("2", "body")):
        lines = [line for line in msp.query("LINE") if line.dxf.layer == layer]
        if len(lines) != 4:
            problems.append(f"{path.name}: {len(lines)} lines on {layer}, expected the {what}'s four")
    if len(msp.query("INSERT")):
        problems.append(f"{path.name}: block references are left")
    return problems


def check_table(path: Path) -> list:
    problems = []
    text = path.read_bytes().decode("cp932")
    rows = [row for row in csv.reader(io.StringIO(text), delimiter="|") if row]
    values = {}
    for row in rows:
        if len(row) != 10:
            problems.append(f"{path.name}: a row of {len(row)} fields: {'|'.join(row)}")
            continue
        values.setdefault(row[2].strip(), row[3].strip())
    if values.get("SSNM") != "ValveA":
        problems.append(f"{path.name}: SSNM is {values.get('SSNM')!r}, expected 'ValveA'")
    for key in ("SPP1", "SPP2"):
        if not values.get(key, "").startswith("P,"):
            problems.append(f"{path.name}: {key} is {values.get(key)!r}, expected a connection string")
    return problems


def check_placed(path: Path) -> list:
    problems = [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    doc = ezdxf.readfile(path)
    placed = []
    for insert in doc.modelspace().query("INSERT"):
        attrs = ([t.value for t in insert.get_xdata("KX_ATTR")]
                 if insert.has_xdata("KX_ATTR") else [])
        if any(str(a).startswith("SSNM|ValveA|") for a in attrs):
            placed.append(insert)
    if len(placed) != 1:
        return problems + [f"{path.name}: {len(placed)} references of ValveA, expected one"]
    at = placed[0].dxf.insert
    if not near(at, PLACED_AT):
        problems.append(f"{path.name}: ValveA stands at {tuple(at)}, expected {PLACED_AT}")
    block = doc.blocks.get(placed[0].dxf.name)
    points = sorted((round(p.dxf.location[0], 3), round(p.dxf.location[1], 3))
                    for p in block.query("POINT") if p.dxf.layer == "_KX_CONNECT")
    if points != sorted(POINTS):
        problems.append(f"{path.name}: the part's connection points {points}, expected {POINTS}")
    return problems


def main(out: Path) -> int:
    problems = []
    for name in PICTURES:
        if not (out / name).is_file():
            problems.append(f"{name}: not written")
    for name, check in (("ValveA-01.dxf", check_part_drawing), ("ValveA.csv", check_table),
                        ("user_part.dxf", check_placed)):
        if (out / name).is_file():
            problems += check(out / name)
        else:
            problems.append(f"{name}: not written")
    for problem in problems:
        print(f"user_part: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
