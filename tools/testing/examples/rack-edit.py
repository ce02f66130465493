#!/usr/bin/python3
"""Checks what examples/rack-edit.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: rack-edit.py OUT_DIR
The job draws the route of rack-route.scr, goes on from its free end (5000,4000) to (5000,7000)
(the last piece lengthened), up a 30-degree slope to (5000,9000) and on a bend to (2000,9000),
takes the last piece and that bend back with U, and then applies the sub beam (子桁) to the route
with KX_CHGE_CRACK. rack-edit.dxf must audit clean; the route's parts (five pieces, one bend, one
tee, one free-connection elbow) are one anonymous route group; no piece is left toward
(2000,9000); every connection point meets one of a neighbour within 0.1 but the free ends at
(0,0), (2500,-3000) and (5000,9000); one piece is the slope, its KX_LINK fields 6 and 7 "30.0"
and 1, its S401 above 2500, and the elbow's SSP2 the slope angle 30.0; every part's KX_LINK
field 1 is 1 but the elbow's (the beam change leaves free-connection elbows as they are, 0),
straight pieces "LRDF1", bends "LJDF2A", the tee "LJDF50", the elbow "LJDF30"; the fittings'
KX_ATTR names follow the family rule (plain bends and tees say 親桁); no block the drag made is
left unreferenced. The pictures must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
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
    print("rack-edit: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
rack = example_checks.load_example_check("rack-route")

NAME = "rack-edit"
MEET = 0.1
CODES = {"RTM": "LRDF1", "RBL": "LJDF2A", "RBT": "LJDF50", "RB4": "LJDF30"}
COUNTS = {"RTM": 5, "RBL": 1, "RBT": 1, "RB4": 1}
# The beam change rewrites pieces, bends, tees, crosses and sloped elbows; the free-connection
# elbow keeps the representation it was drawn with.
BEAM = {"RB4": "0"}
SLOPE_LINK = ["30.0", "1"]
SLOPE_ANGLE = 30.0
LEVEL = 2500.0
PICTURES = (f"{NAME}.png", "before.png", "slope.png")


def attr_name(ref):
    values = route.xdata(ref, "KX_ATTR") or [""]
    fields = values[0].split("|")
    return fields[1] if len(fields) > 1 else ""


def check(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith(("RT", "RB")):
            parts[ref.dxf.handle] = (name, ref)
    for prefix, count in COUNTS.items():
        found = [h for h, (n, _) in parts.items() if n.startswith(prefix)]
        if len(found) != count:
            problems.append(f"{len(found)} parts {prefix}, not {count}")
    others = sorted(n for n, _ in parts.values() if not n.startswith(tuple(COUNTS)))
    if others:
        problems.append(f"route parts besides pieces, bends and tee: {', '.join(others)}")
    route.check_group(doc, parts, problems)
    route.check_blocks(doc, problems)
    free = []
    points = [(h, p) for h, (_, ref) in parts.items()
              for p in route.world_points(doc, ref, "_KX_CONNECT")]
    for handle, p in points:
        if not any(o != handle and math.dist(p, q) <= MEET for o, q in points):
            free.append(p)
    expected = [(0.0, 0.0), (2500.0, -3000.0), (5000.0, 9000.0)]
    for p in free:
        match = next((e for e in expected if math.dist(e, p) <= MEET), None)
        if match is not None:
            expected.remove(match)
        else:
            problems.append(f"connection point ({p[0]:.2f},{p[1]:.2f}) meets no other part")
    for e in expected:
        problems.append(f"no free end at ({e[0]:g},{e[1]:g})")
    for handle, (name, ref) in sorted(parts.items()):
        fields = rack.link_of(ref).split("|")
        prefix = next((p for p in CODES if name.startswith(p)), None)
        beam = BEAM.get(prefix, "1")
        if len(fields) < 6 or fields[0] != "4" or fields[1] != beam or (
                prefix and fields[3] != CODES[prefix]):
            problems.append(f"{name} {handle}: KX_LINK {rack.link_of(ref) or 'missing'}, not "
                            f"4|{beam}|..|{CODES.get(prefix, '?')}")
        if name.startswith(("RBL", "RBT")) and "子桁" in attr_name(ref):
            problems.append(f"{name} {handle}: KX_ATTR name {attr_name(ref)} says 子桁")
        if name.startswith("RTM"):
            for p in route.world_points(doc, ref, "_KX_CONNECT"):
                if abs(p[1] - 9000.0) <= MEET and p[0] < 4000.0:
                    problems.append(f"{name} {handle} still runs toward (2000,9000)")
    check_slope(parts, problems)


def check_slope(parts, problems):
    slopes = [(h, ref) for h, (n, ref) in parts.items()
              if n.startswith("RTM") and rack.link_of(ref).split("|")[6:8] == SLOPE_LINK]
    if len(slopes) != 1:
        problems.append(f"{len(slopes)} slope pieces with KX_LINK fields 6-7 "
                        f"{'|'.join(SLOPE_LINK)}, not 1")
    for handle, ref in slopes:
        level = route.attributes(ref).get("S401")
        try:
            above = float(level) > LEVEL
        except (TypeError, ValueError):
            above = False
        if not above:
            problems.append(f"slope piece {handle}: S401 {level}, not above {LEVEL:g}")
    for handle, (name, ref) in sorted(parts.items()):
        if not name.startswith("RB4"):
            continue
        ssp2 = (route.attributes(ref).get("SSP2") or "").strip()
        try:
            angle = float(ssp2)
        except ValueError:
            angle = None
        if angle != SLOPE_ANGLE:
            problems.append(f"{name} {handle}: SSP2 {ssp2 or 'missing'}, not {SLOPE_ANGLE:g}")


def main(out_dir):
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    doc, audited = route.audit(drawing)
    problems = [f"{drawing.name}: {p}" for p in audited]
    if doc is not None:
        check(doc, problems)
    for picture in PICTURES:
        png = out / picture
        if not png.is_file():
            problems.append(f"{picture}: not saved")
        elif route.png_ink.ink_share(png) < route.png_ink.NEAR_BLANK_SHARE:
            problems.append(f"{picture}: near-blank")
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
