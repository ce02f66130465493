#!/usr/bin/python3
"""Checks what examples/duct-rtfix.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-rtfix.py OUT_DIR
The job draws the route of examples/duct-route.scr, redraws the first piece's joints at a
standard length of 1000 counted from its far end (KX_DUCT_RTFIX) and raises the run up to
(6000,4000) by 300 between y 1000 and y 3000 (KX_DUCT_HIGHT). duct-rtfix.dxf must audit clean;
the first piece must show joints 1000 and 2000 from its far end and the untouched piece beside
it none; the run must hold two offset fittings (RBHP) inside the stretch with "Z2:" 300 and
-300, and three straight pieces at FL 2700, 3000 and 2700 from its foot up. The pictures must
show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("duct-rtfix: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
xdata, element_name, attributes, para_items, audit, world_points = (
    route.xdata, route.element_name, route.attributes, route.para_items, route.audit,
    route.world_points)

NAME = "duct-rtfix"
PIECE, OFFSET = "RTM-", "RBHP"
CONNECT = "_KX_CONNECT"
FIXED_AT = (0.0, 0.0)
STANDARD_LENGTH = 1000.0
RUN_X, STRETCH = 6000.0, (1000.0, 3000.0)
FL, STEP = 2700, 300
MEET = 0.5
FLANGE = 25.0
PICTURES = ("before.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def parts_named(doc, prefix):
    return [ref for ref in doc.modelspace().query("INSERT")
            if element_name(doc, ref.dxf.name).startswith(prefix)]


def joint_positions(doc, ref):
    """Distances from the piece's insertion to the lines across it, not its ends or flanges."""
    block = doc.blocks.get(ref.dxf.name)
    ends = [p.dxf.location.x for p in block.query("POINT") if p.dxf.layer == CONNECT]
    if len(ends) < 2:
        return None, []
    length = max(ends) - min(ends)
    across = sorted(line.dxf.start.x for line in block.query("LINE")
                    if abs(line.dxf.start.x - line.dxf.end.x) < 1e-6
                    and abs(line.dxf.start.y - line.dxf.end.y) > 0)
    inner = [x for x in across if FLANGE + MEET < x < length - FLANGE - MEET]
    # A joint is a line across with a flange line FLANGE either side of it.
    joints = [x for x in inner
              if any(abs(y - (x - FLANGE)) <= MEET for y in across)
              and any(abs(y - (x + FLANGE)) <= MEET for y in across)]
    return length, joints


def check_joints(doc, problems):
    # The first run's two pieces: the fixed one starts at the origin, the other after the tee.
    first_run = sorted((ref for ref in parts_named(doc, PIECE)
                        if abs(ref.dxf.insert.y - FIXED_AT[1]) <= MEET),
                       key=lambda r: r.dxf.insert.x)
    if len(first_run) != 2 or math.dist((first_run[0].dxf.insert.x, first_run[0].dxf.insert.y), FIXED_AT) > MEET:
        problems.append(f"{len(first_run)} pieces on the first run, not 2 starting at (0,0)")
        return
    fixed, untouched = first_run
    length, joints = joint_positions(doc, fixed)
    if length is None:
        problems.append(f"{fixed.dxf.name}: fewer than two connection points")
        return
    expected = [length - 2 * STANDARD_LENGTH, length - STANDARD_LENGTH]
    if len(joints) != len(expected) or any(abs(a - e) > MEET for a, e in zip(joints, expected)):
        problems.append(f"{fixed.dxf.name}: joints at {joints}, not {expected} "
                        f"({STANDARD_LENGTH:g} from the far end)")
    _, others = joint_positions(doc, untouched)
    if others:
        problems.append(f"{untouched.dxf.name}: joints at {others}, it was not fixed")


def on_run(ref):
    return abs(ref.dxf.insert.x - RUN_X) <= MEET


def check_height_step(doc, problems):
    offsets = sorted((ref for ref in parts_named(doc, OFFSET) if on_run(ref)),
                     key=lambda r: r.dxf.insert.y)
    steps = [para_items(ref).get("Z2") for ref in offsets]
    if steps != [str(STEP), str(-STEP)]:
        problems.append(f"offset fittings on the run with Z2 {steps}, not {[STEP, -STEP]}")
    for ref in offsets:
        if not STRETCH[0] < ref.dxf.insert.y < STRETCH[1]:
            problems.append(f"{ref.dxf.name} at y {ref.dxf.insert.y:g}, outside {STRETCH}")
    heights = [attributes(ref).get("S401") for ref in offsets]
    if heights != [str(FL), str(FL + STEP)]:
        problems.append(f"offset fittings at S401 {heights}, not {[FL, FL + STEP]}")
    pieces = sorted((ref for ref in parts_named(doc, PIECE) if on_run(ref)),
                    key=lambda r: r.dxf.insert.y)
    levels = [attributes(ref).get("S401") for ref in pieces]
    if levels != [str(FL), str(FL + STEP), str(FL)]:
        problems.append(f"pieces on the run at S401 {levels}, not {[FL, FL + STEP, FL]}")
    return offsets + pieces


def check_group(doc, parts, problems):
    handles = {ref.dxf.handle for ref in parts}
    holding = [name for name, group in doc.groups if handles & {e.dxf.handle for e in group}]
    if len(holding) != 1:
        problems.append(f"the run's parts are in {len(holding)} groups, not one")


def check_drawing(doc, problems):
    check_joints(doc, problems)
    parts = check_height_step(doc, problems)
    if parts:
        check_group(doc, parts, problems)


def main(argv):
    return example_checks.run_check(argv, __doc__.strip().splitlines()[2], NAME, audit, check_drawing,
                                    PICTURES, WHITE)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
