#!/usr/bin/python3
"""Checks what examples/flex_symbols.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: flex_symbols.py OUT_DIR
flex_symbols.dxf must audit clean. Model space holds one reference per cell of the sheet: 20
builders in both shapes, each hand-drawn (or with its other switch off) and from the shape
program (or with it on) at 4 angles, each to a block of its own whose name is the builder's prefix ("RBL", "RBHP",
"RBHPRR", "RBSLD", "RBSLU", "RBMS", "RBVA", "RBVB", "RB", the riser tees "RBSTD", "RBSTU", the
riser branch tees "RBSTR", "RBSTK", "RBSTH", "RB90LD", "RB90LU", "RB45L", "RB45T", the stand
"RBS", the tees "RBT", "RBTH" and the cross "RBC"), a hyphen and a number; every such block is
referenced exactly once (none is left behind unreferenced) and holds at least two points on
_KX_CONNECT; the riser tees, 45-degree tees and tees hold three, the crosses four. Every builder
prefix of the sheet appears. The labels name the angles 0, 45, 90 and 200. Every hand-drawn tee
(label "tee ... hand ...") reaches each of its connection points with an arm: a line from its
centre, or a bend arc, as the forked (rectangular) tee bends its branch. One line per problem;
exit 0 when there is none, 1 otherwise.
"""
import math
import re
import sys
from collections import Counter
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("flex_symbols: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "flex_symbols"
ROWS = 80
CELLS = ROWS * 4
CONNECT_LAYER = "_KX_CONNECT"
PREFIXES = ("RBL", "RBHPRR", "RBSLD", "RBSLU", "RBMS", "RBVA", "RBVB", "RB", "RBSTD",
            "RBSTU", "RBSTR", "RBSTK", "RBSTH", "RB90LD", "RB90LU", "RB45L", "RB45T", "RBS",
            "RBT", "RBTH", "RBC")
NAMES = PREFIXES + ("RBHP", "RBHPHI")
SYMBOL_NAME = re.compile(r"^(" + "|".join(sorted(NAMES, key=len, reverse=True)) + r")-\d+$")
# Connection points a block of the prefix holds at least (a riser-up tee from the shape program
# has two: its third point stays as drawn).
MIN_POINTS = {"RBSTD": 3, "RB45T": 3, "RBT": 3, "RBTH": 3, "RBC": 4}
# How near an arm's end must come to a connection point.
REACH = 0.5


def connect_points(block):
    return [(e.dxf.location.x, e.dxf.location.y) for e in block
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT_LAYER]


def arm_ends(block):
    """The far ends of the block's arms: lines from its origin (the tee's centre) and both ends
    of its arcs."""
    ends = []
    for e in block:
        if e.dxftype() == "LINE":
            start, end = (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)
            if math.dist(start, (0.0, 0.0)) <= REACH:
                ends.append(end)
            elif math.dist(end, (0.0, 0.0)) <= REACH:
                ends.append(start)
        elif e.dxftype() == "ARC":
            centre, radius = (e.dxf.center.x, e.dxf.center.y), e.dxf.radius
            for angle in (e.dxf.start_angle, e.dxf.end_angle):
                ends.append((centre[0] + radius * math.cos(math.radians(angle)),
                             centre[1] + radius * math.sin(math.radians(angle))))
    return ends


def unreached_connect_points(block):
    """The tee block's connection points that no arm of it reaches (in block coordinates)."""
    ends = arm_ends(block)
    return [p for p in connect_points(block)
            if not any(math.dist(p, end) <= REACH for end in ends)]


def shown(point):
    """(x,y) to a tenth, without the noise of a turned zero."""
    return "({:g},{:g})".format(*(round(c, 1) + 0.0 for c in point))


def label_of(ref, labels):
    """The text of the label nearest to the reference (each cell's label lies under it)."""
    at = (ref.dxf.insert.x, ref.dxf.insert.y)
    nearest = min(labels, key=lambda t: math.dist(at, (t.dxf.insert.x, t.dxf.insert.y)),
                  default=None)
    return nearest.dxf.text if nearest is not None else ""


def check_hand_drawn_tee_arms(doc, problems):
    msp = doc.modelspace()
    labels = list(msp.query("TEXT"))
    tees = 0
    for ref in msp.query("INSERT"):
        label = label_of(ref, labels)
        if not (label.startswith("tee ") and " hand " in label):
            continue
        tees += 1
        for point in unreached_connect_points(doc.blocks[ref.dxf.name]):
            problems.append(f"{ref.dxf.name} ({label}): no arm reaches its connection point "
                            f"{shown(point)}")
    if tees != 8:
        problems.append(f"{tees} hand-drawn tees, not 2 shapes at 4 angles")


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{NAME}.dxf: the audit found {len(auditor.errors)} errors")
    msp = doc.modelspace()
    references = Counter(e.dxf.name for e in msp.query("INSERT") if SYMBOL_NAME.match(e.dxf.name))
    if sum(references.values()) != CELLS:
        problems.append(f"{sum(references.values())} symbol references, expected {CELLS}")
    for name, count in references.items():
        if count != 1:
            problems.append(f"{name}: referenced {count} times")
    for block in doc.blocks:
        if not SYMBOL_NAME.match(block.name):
            continue
        if block.name not in references:
            problems.append(f"{block.name}: defined but not referenced")
        points = connect_points(block)
        prefix = SYMBOL_NAME.match(block.name).group(1)
        if len(points) < MIN_POINTS.get(prefix, 2):
            problems.append(f"{block.name}: {len(points)} connection points")
    seen = {SYMBOL_NAME.match(name).group(1) for name in references}
    for prefix in PREFIXES:
        if prefix not in seen:
            problems.append(f"no block of the prefix {prefix}")
    labels = [e.dxf.text for e in msp.query("TEXT")]
    for angle in ("0", "45", "90", "200"):
        if sum(1 for t in labels if t.endswith(f" {angle}")) != ROWS:
            problems.append(f"labels at {angle} degrees: not one per row")
    check_hand_drawn_tee_arms(doc, problems)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
