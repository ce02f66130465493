#!/usr/bin/python3
"""Checks what examples/water_layout.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: water_layout.py OUT_DIR
water_layout.dxf must audit clean. The frame KX_WAKU carries its record KX_WATER "200|0|R|X|Y|Z"
with the rotation R a turn of -30 degrees; the background room on A-WALL lies on the origin along
x (16000 x 10000) while the water pipes kept their places; the frame layer _KX_WAKU is frozen.
Layout1 holds one floating viewport, twisted 30 degrees, clipped by a closed polyline on the box
(10,10)-(410,287) whose KX_WATER record is "30" "200", and freezing A-WALL, _KX_WAKU and the 1/1
and 1/500 scale layers but not the pipes' layer or the 1/200 scale layers. The pictures
(water_layout.png, the sheet, and water_layout-dialog.png) must show ink on white.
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
    print("water_layout: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "water_layout"
TOLERANCE = 0.01
ROOM = [(0, 0), (16000, 0), (16000, 10000), (0, 10000)]
PIPE_STARTS = [(2000, 2000), (12000, 2000)]
BOX = ((10, 10), (410, 287))
FROZEN = ["A-WALL", "_KX_WAKU", "_KX_1_1", "_KX_細線_1", "_KX_1_500", "_KX_細線_500"]
SHOWN = ["P-給水", "_KX_1_200", "_KX_細線_200", "0"]


def texts(entity, app):
    if not entity.has_xdata(app):
        return None
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def near(a, b):
    return math.dist(a, b) < TOLERANCE


def check_model(doc, problems):
    msp = doc.modelspace()
    frames = [e for e in msp.query("INSERT") if e.dxf.name.upper() == "KX_WAKU"]
    if len(frames) != 1:
        problems.append(f"{len(frames)} frame references, not 1")
    else:
        record = texts(frames[0], "KX_WATER")
        fields = record[0].split("|") if record else []
        if len(fields) != 6 or fields[:2] != ["200", "0"]:
            problems.append(f"the frame record is {record}, not 200|0|...")
        elif abs((float(fields[2]) + 30.0 + 180.0) % 360.0 - 180.0) > 1e-3:
            problems.append(f"the frame record's rotation {fields[2]} is no turn of -30")
    rooms = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "A-WALL"]
    if len(rooms) != 1:
        problems.append(f"{len(rooms)} background rooms, not 1")
    else:
        points = [(p[0], p[1]) for p in rooms[0].get_points()]
        if len(points) != 4 or not all(near(p, q) for p, q in zip(points, ROOM)):
            problems.append(f"the background room lies at {points}, not {ROOM}")
    starts = sorted((round(e.dxf.insert.x, 3), round(e.dxf.insert.y, 3))
                    for e in msp.query("INSERT") if e.dxf.layer == "P-給水")
    if starts != sorted(PIPE_STARTS):
        problems.append(f"the pipes start at {starts}, not {PIPE_STARTS}")
    frame_layer = doc.layers.get("_KX_WAKU")
    if frame_layer is None or not frame_layer.is_frozen():
        problems.append("the frame layer _KX_WAKU is not frozen")


def check_sheet(doc, problems):
    sheet = doc.paperspace("Layout1") if hasattr(doc, "paperspace") else doc.layouts.get("Layout1")
    viewports = [v for v in sheet.query("VIEWPORT") if v.dxf.get("id", 2) != 1]
    if len(viewports) != 1:
        problems.append(f"Layout1 has {len(viewports)} floating viewports, not 1")
        return
    viewport = viewports[0]
    twist = viewport.dxf.get("view_twist_angle", 0.0)
    if abs(twist - 30.0) > 1e-6:
        problems.append(f"the viewport is twisted {twist}, not 30")
    frozen = {name.upper() for name in viewport.frozen_layers}
    for name in FROZEN:
        if name.upper() not in frozen:
            problems.append(f"the viewport does not freeze {name}")
    for name in SHOWN:
        if name.upper() in frozen:
            problems.append(f"the viewport freezes {name}")
    handle = viewport.dxf.get("clipping_boundary_handle", "0")
    boundary = doc.entitydb.get(handle) if handle not in ("", "0") else None
    if boundary is None or boundary.dxftype() != "LWPOLYLINE":
        problems.append(f"the viewport's clip boundary {handle} is no polyline")
        return
    if texts(boundary, "KX_WATER") != ["30", "200"]:
        problems.append(f"the boundary record is {texts(boundary, 'KX_WATER')}, not ['30', '200']")
    xs = [p[0] for p in boundary.get_points()]
    ys = [p[1] for p in boundary.get_points()]
    if not boundary.closed or not near((min(xs), min(ys)), BOX[0]) or \
            not near((max(xs), max(ys)), BOX[1]):
        problems.append(f"the boundary spans ({min(xs)},{min(ys)})-({max(xs)},{max(ys)}), "
                        f"not {BOX}")


def check(doc, problems):
    check_model(doc, problems)
    check_sheet(doc, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", f"{NAME}-dialog.png"], (255, 255, 255)))
