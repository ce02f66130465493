#!/usr/bin/python3
"""Checks what examples/conduit_route.scr leaves in its output folder, with ezdxf (an independent
reader), Python's own CSV reader and the pictures' ink.

Usage: conduit_route.py OUT_DIR
conduit_route.dxf must audit clean and hold the conduit: two pieces, (0,0) to the bend and the
bend up to (5000,3000), and one elbow at (5000,0). Every part's KX_LINK begins
"1|電灯|薄鋼電線管|E01|E|", the system, the route table, its system code and material of the
conduit library (data/Parts/経路/電線管/電灯/薄鋼電線管); every part's KX_ATTR holds S501 E01,
S401 2400 and S040 E; each piece S120 25, S502 E040 and SNAM 薄鋼電線管 from the route table, and
the notes "25A" and "FL+2400" in its block; the elbow SDNM 複線/L and SSP1 25x25. The take-off
conduit_route.csv (CP932) lists under the system 電灯 the middle classification (電線管) with the
line 薄鋼電線管 25mm in m and 8.0, and the line エルボ 25x25mm of 1 個. The pictures
(conduit_route.png, bend.png, palette.png) must show ink. One line per problem; exit 0 when there
is none, 1 otherwise.
"""
import csv
import io
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("conduit_route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "conduit_route"
CONNECT = "_KX_CONNECT"
NEAR = 0.5
LINK_START = ["1", "電灯", "薄鋼電線管", "E01", "E"]
EVERY_PART = {"S501": "E01", "S401": "2400", "S040": "E"}
PIECE = {"S120": "25", "S502": "E040", "SNAM": "薄鋼電線管"}
ELBOW = {"SDNM": "複線/L", "SSP1": "25x25"}
NOTES = {"25A", "FL+2400"}
BEND = (5000, 0)
RUN_ENDS = [(0, 0), (5000, 3000)]
TAKE_OFF = [["", "", "薄鋼電線管", "", "", "25mm", "", "", "", "m", "8.0", ""],
            ["", "", "エルボ", "", "25x25mm", "", "", "", "", "個", "1", "-"]]


def close(a, b, tolerance=NEAR):
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def kept(values, wanted, what, problems):
    for key, value in wanted.items():
        if values.get(key) != value:
            problems.append(f"{what}: {key} {values.get(key)!r}, not {value!r}")


def check_parts(doc, problems):
    parts = []
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK")
        if link:
            parts.append((ref, "|".join(link).split("|"), route.attributes(ref)))
    elbows = [p for p in parts if "SDNM" in p[2]]
    pieces = [p for p in parts if "SDNM" not in p[2]]
    if len(elbows) != 1 or len(pieces) != 2:
        problems.append(f"{len(pieces)} pieces and {len(elbows)} elbows, not 2 and 1")
        return
    for ref, link, values in parts:
        what = f"{ref.dxf.handle}"
        if link[:5] != LINK_START:
            problems.append(f"{what}: KX_LINK {'|'.join(link)}")
        kept(values, EVERY_PART, what, problems)
    elbow, _, elbow_values = elbows[0]
    kept(elbow_values, ELBOW, "the elbow", problems)
    if not close((elbow.dxf.insert.x, elbow.dxf.insert.y), BEND):
        problems.append(f"the elbow stands at {tuple(elbow.dxf.insert)[:2]}, not {BEND}")
    ports = route.world_points(doc, elbow, CONNECT)
    for ref, _, values in pieces:
        what = f"piece {ref.dxf.handle}"
        kept(values, PIECE, what, problems)
        block = doc.blocks.get(ref.dxf.name)
        texts = {t.dxf.text for t in block.query("TEXT")} if block is not None else set()
        if not NOTES <= texts:
            problems.append(f"{what}: notes {sorted(texts)}, not {sorted(NOTES)}")
        ends = route.world_points(doc, ref, CONNECT)
        if len(ends) != 2:
            problems.append(f"{what}: {len(ends)} connection points, not 2")
            continue
        if not any(close(e, free, 30) for e in ends for free in RUN_ENDS) or \
                not any(close(e, port) for e in ends for port in ports):
            problems.append(f"{what}: runs {[tuple(round(c) for c in e) for e in ends]}, "
                            "not from an end of the run to the elbow")


def check_take_off(out, problems):
    report = out / f"{NAME}.csv"
    if not report.is_file():
        problems.append(f"{report.name}: not written")
        return
    rows = list(csv.reader(io.StringIO(report.read_bytes().decode("cp932"))))
    cells = [[c.strip() for c in row] for row in rows]
    if not any(row[2:3] == ["電灯"] for row in cells):
        problems.append(f"{report.name}: no line of the system 電灯")
    if not any(row[2:3] == ["(電線管)"] for row in cells):
        problems.append(f"{report.name}: no line of the middle classification (電線管)")
    for wanted in TAKE_OFF:
        if wanted not in cells:
            problems.append(f"{report.name}: no line {','.join(wanted)}")


def main(argv):
    out = Path(argv[1]) if len(argv) == 2 else None

    def check(doc, problems):
        check_parts(doc, problems)
        check_take_off(out, problems)

    return example_checks.run_check(argv, __doc__, NAME, route.audit, check,
                                    [f"{NAME}.png", "bend.png", "palette.png"], (255, 255, 255))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
