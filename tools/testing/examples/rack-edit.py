#!/usr/bin/python3
"""Checks what examples/rack-edit.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: rack-edit.py OUT_DIR
The job draws the route of rack-route.scr, goes on from its free end (5000,4000) to (5000,7000)
(the last piece lengthened), up a 30-degree slope to (5000,9000) and on a bend to (2000,9000),
takes the last piece and that bend back with U, turns on a bend to (8000,9000), changes the level
to 3000 and goes on to (8000,12000) (a bend, then the level change's slope symbols and riser),
and then applies the sub beam (子桁) to the route with KX_CHGE_CRACK. rack-edit.dxf must audit
clean; the route's parts (seven pieces, three bends, one tee, one free-connection elbow, one
falling and one rising slope symbol, one riser) are one anonymous route group; no piece is left
toward (2000,9000); every connection point meets one of a neighbour within 0.1 but the free ends
at (0,0), (2500,-3000) and (8000,12000); one piece is the slope, its KX_LINK fields 6 and 7
"30.0" and 1, its S401 above 2500, and the elbow's SSP2 the slope angle 30.0; the slope symbols'
SSP2 is "90.0" and their SSP1 the route's size twice, "300.0 100.0 300.0 100.0" (the third and
fourth sizes of the elbow, repeated, as the bend before them wrote first in that commit; the
elbow's third and fourth sizes are the route's); the rising symbol and the piece after it stand
at the new level 3000, the falling one and the riser at the level before it, the riser's S304
the step between them; every part's KX_LINK field 1 is 1 but the elbow's and the riser's (the
beam change leaves free-connection elbows and risers as they are, 0), straight pieces "LRDF1",
bends "LJDF2A", the tee "LJDF50", the elbow "LJDF30", the falling symbol "LJDF2B", the rising one
"LJDF2C", the riser "LRDF0"; the fittings' KX_ATTR names follow the family rule (plain bends and
tees say 親桁); no block the drag made is left unreferenced. The pictures must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
# Longer prefixes first: a slope symbol's name begins as a riser's does.
CODES = {"RBSLD": "LJDF2B", "RBSLU": "LJDF2C", "RBS": "LRDF0", "RTM": "LRDF1", "RBL": "LJDF2A",
         "RBT": "LJDF50", "RB4": "LJDF30"}
COUNTS = {"RBSLD": 1, "RBSLU": 1, "RBS": 1, "RTM": 7, "RBL": 3, "RBT": 1, "RB4": 1}
# The beam change rewrites pieces, bends, tees, crosses and slope symbols; the free-connection
# elbow and the riser keep the representation they were drawn with.
BEAM = {"RB4": "0", "RBS": "0"}
SLOPE_LINK = ["30.0", "1"]
SLOPE_ANGLE = 30.0
LEVEL = 2500.0
NEW_LEVEL = 3000.0
SYMBOL_SSP1 = "300.0 100.0 300.0 100.0"
SYMBOL_SSP2 = "90.0"
PICTURES = (f"{NAME}.png", "before.png", "slope.png", "level.png")


def attr_name(ref):
    values = route.xdata(ref, "KX_ATTR") or [""]
    fields = values[0].split("|")
    return fields[1] if len(fields) > 1 else ""


def kind_of(name):
    return next((p for p in CODES if name.startswith(p)), None)


def check(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith(("RT", "RB")):
            parts[ref.dxf.handle] = (name, ref)
    for prefix, count in COUNTS.items():
        found = [h for h, (n, _) in parts.items() if kind_of(n) == prefix]
        if len(found) != count:
            problems.append(f"{len(found)} parts {prefix}, not {count}")
    others = sorted(n for n, _ in parts.values() if not n.startswith(tuple(COUNTS)))
    if others:
        problems.append(f"route parts besides the counted ones: {', '.join(others)}")
    route.check_group(doc, parts, problems)
    route.check_blocks(doc, problems)
    free = []
    points = [(h, p) for h, (_, ref) in parts.items()
              for p in route.world_points(doc, ref, "_KX_CONNECT")]
    for handle, p in points:
        if not any(o != handle and math.dist(p, q) <= MEET for o, q in points):
            free.append(p)
    expected = [(0.0, 0.0), (2500.0, -3000.0), (8000.0, 12000.0)]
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
        prefix = kind_of(name)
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
    check_level_change(doc, parts, problems)


def number(ref, tag):
    try:
        return float(route.attributes(ref).get(tag))
    except (TypeError, ValueError):
        return None


def check_level_change(doc, parts, problems):
    """The slope symbols of the level change to NEW_LEVEL: fixed SSP2, SSP1 by the rule, levels
    on either side of the riser, and the piece after them at the new level."""
    by_kind = {}
    for handle, (name, ref) in parts.items():
        by_kind.setdefault(kind_of(name), []).append((handle, ref))
    for kind in ("RBSLD", "RBSLU"):
        for handle, ref in by_kind.get(kind, []):
            values = route.attributes(ref)
            ssp1 = (values.get("SSP1") or "").strip()
            ssp2 = (values.get("SSP2") or "").strip()
            if ssp2 != SYMBOL_SSP2:
                problems.append(f"{kind} {handle}: SSP2 {ssp2 or 'missing'}, not {SYMBOL_SSP2}")
            if ssp1 != SYMBOL_SSP1:
                problems.append(f"{kind} {handle}: SSP1 {ssp1 or 'missing'}, not {SYMBOL_SSP1}")
    if not (len(by_kind.get("RBSLD", [])) == len(by_kind.get("RBSLU", [])) ==
            len(by_kind.get("RBS", [])) == 1):
        return  # the counts are reported already
    (_, down), (_, up), (riser_handle, riser) = (by_kind["RBSLD"][0], by_kind["RBSLU"][0],
                                                 by_kind["RBS"][0])
    up_level, down_level = number(up, "S401"), number(down, "S401")
    start, step = number(riser, "S401"), number(riser, "S304")
    if up_level is None or abs(up_level - NEW_LEVEL) > 0.01:
        problems.append(f"rising slope symbol at S401 {up_level}, not {NEW_LEVEL:g}")
    if None in (down_level, start, step) or abs(down_level - start) > 0.01 or abs(
            start + step - NEW_LEVEL) > 0.01:
        problems.append(f"riser {riser_handle}: S401 {start} and S304 {step} do not step from the "
                        f"falling symbol's {down_level} to {NEW_LEVEL:g}")
    after = [ref for n, ref in parts.values() if kind_of(n) == "RTM" and any(
        math.dist(p, (8000.0, 12000.0)) <= MEET for p in route.world_points(doc, ref, "_KX_CONNECT"))]
    if len(after) != 1 or number(after[0], "S401") != NEW_LEVEL:
        problems.append(f"the piece ending at (8000,12000) is not one piece at S401 {NEW_LEVEL:g}")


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
