#!/usr/bin/python3
"""Checks what examples/route_dims.scr leaves in its output folder: the saved drawing audits clean
and holds the chain of five rotated dimensions on layer _KX_寸法線, each with its KX_DIMENSION
record naming the pieces it measures (a gap dimension both, first piece first) and each piece
listing its dimensions; the first piece, given 3500 through its dimension, is 3500 long and its
dimension reads 3500; the texts, moved together in lock mode, stand 500 above the dimension line
at y = 2800 (moved only across); and the pictures show ink.

Usage: route_dims.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("route_dims: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "route_dims"
DIM_LAYER = "_KX_寸法線"
LENGTH_LAYER = "_KX_LENGTH"
LINE_Y = 2800
TEXT_Y = 3300
# The measured values along the chain after the length change, left to right.
VALUES = [3500, 500, 3000, 500, 3000]
NEAR = 0.5


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def length_points(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    points = []
    for e in block:
        if e.dxftype() == "POINT" and e.dxf.layer.upper() == LENGTH_LAYER:
            points.append(ref.matrix44().transform(e.dxf.location))
    return points


def pieces(doc):
    found = []
    for ref in doc.modelspace().query("INSERT"):
        link = strings(ref, "KX_LINK")
        if link and link[0].startswith("1|") and len(length_points(doc, ref)) >= 2:
            found.append(ref)
    return sorted(found, key=lambda r: min(p.x for p in length_points(doc, r)))


def measured(dim):
    a, b = dim.dxf.defpoint2, dim.dxf.defpoint3
    angle = math.radians(dim.dxf.get("angle", 0.0))
    return abs((b.x - a.x) * math.cos(angle) + (b.y - a.y) * math.sin(angle))


def check(doc, problems):
    dims = [d for d in doc.modelspace().query("DIMENSION") if d.dxf.layer == DIM_LAYER]
    dims.sort(key=lambda d: min(d.dxf.defpoint2.x, d.dxf.defpoint3.x))
    if len(dims) != 5:
        problems.append(f"{len(dims)} dimensions on {DIM_LAYER}, expected 5")
        return
    found = pieces(doc)
    if len(found) != 3:
        problems.append(f"{len(found)} straight pieces, expected 3")
        return
    handles = [p.dxf.handle for p in found]
    expected_records = [[handles[0]], [handles[0], handles[1]], [handles[1]],
                        [handles[1], handles[2]], [handles[2]]]
    for number, (dim, value, record) in enumerate(zip(dims, VALUES, expected_records), 1):
        if abs(measured(dim) - value) > NEAR:
            problems.append(f"dimension {number} reads {measured(dim):.1f}, expected {value}")
        if strings(dim, "KX_DIMENSION") != record:
            problems.append(f"dimension {number}: KX_DIMENSION {strings(dim, 'KX_DIMENSION')}, "
                            f"expected {record}")
        if abs(dim.dxf.defpoint.y - LINE_Y) > NEAR:
            problems.append(f"dimension {number}: its line at y {dim.dxf.defpoint.y:.1f}")
        text = dim.dxf.get("text_midpoint")
        if text is None or abs(text.y - TEXT_Y) > NEAR:
            problems.append(f"dimension {number}: text at {text}, expected y {TEXT_Y}")
        tix = dim.override().get("dimtix")
        if tix != 1:
            problems.append(f"dimension {number}: DIMTIX {tix}, expected 1 (text inside)")
    by_handle = {d.dxf.handle: number for number, d in enumerate(dims, 1)}
    for index, piece in enumerate(found):
        listed = [by_handle.get(h, h) for h in strings(piece, "KX_DIMENSION")]
        wanted = [n for n, record in enumerate(expected_records, 1) if piece.dxf.handle in record]
        if listed != wanted:
            problems.append(f"piece {index + 1} lists dimensions {listed}, expected {wanted}")
    points = length_points(doc, found[0])
    length = math.hypot(points[1].x - points[0].x, points[1].y - points[0].y)
    if abs(length - 3500) > NEAR:
        problems.append(f"the first piece is {length:.1f} long, expected 3500")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "route_dims_drag.png",
                                       "route_dims_hint.png", "route_dims_settings.png"],
                                      (255, 255, 255)))
