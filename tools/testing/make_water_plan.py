#!/usr/bin/env python3
"""Writes water.dxf, the plumbing plan the water jobs put on a sheet: the drawing frame KX_WAKU
(A3 at 1:200, 84000 x 59400, on layer _KX_WAKU, its record "200" "A3"), a background plan on
A-WALL drawn off the origin and turned 30 degrees (a room of 16000 x 10000 whose lower left corner
lies at (60000, 20000), with one inner wall), two water pipe pieces with KX_LINK and KX_ATTR
(S120 diameter, S401 material) where the room lands once it is aligned (along x from the origin),
a note on each of the six scale layers, "Layout1" with no viewport and "Layout2" with two.

Run from the repository root:
  /usr/bin/python3 tools/testing/make_water_plan.py data/Drawings/water.dxf
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import new_drawing, piece, stamp_and_save  # noqa: E402

PIPE = "P-給水"
WALL = "A-WALL"
FRAME = "_KX_WAKU"
SCALE_LAYERS = ["_KX_1_1", "_KX_細線_1", "_KX_1_200", "_KX_細線_200", "_KX_1_500", "_KX_細線_500"]
ROOM_CORNER = (60000.0, 20000.0)
ROOM_TURN = 30.0
ROOM = [(0, 0), (16000, 0), (16000, 10000), (0, 10000)]
INNER_WALL = [(9000, 0), (9000, 10000)]
# name, start, end, diameter, material: in the aligned room's coordinates.
PIPES = [("PW-01", (2000, 2000), (12000, 2000), "50", "SGP"),
         ("PW-02", (12000, 2000), (12000, 8000), "40", "SGP")]


def turned(point):
    """A room point where the background lies before it is aligned."""
    a = math.radians(ROOM_TURN)
    x, y = point
    return (ROOM_CORNER[0] + x * math.cos(a) - y * math.sin(a),
            ROOM_CORNER[1] + x * math.sin(a) + y * math.cos(a))


def frame(doc, msp):
    block = doc.blocks.new("KX_WAKU")
    block.add_lwpolyline([(0, 0), (84000, 0), (84000, 59400), (0, 59400)], close=True,
                         dxfattribs={"layer": FRAME})
    ref = msp.add_blockref("KX_WAKU", (0, 0), dxfattribs={"layer": FRAME})
    ref.set_xdata("KX_WAKU", [(1000, "200"), (1000, "A3")])


def main(path):
    doc = new_drawing(PIPE, 4)
    doc.appids.add("KX_WAKU")
    doc.layers.add(WALL, color=8)
    doc.layers.add(FRAME, color=7)
    for name in SCALE_LAYERS:
        doc.layers.add(name, color=2)
    msp = doc.modelspace()
    frame(doc, msp)
    msp.add_lwpolyline([turned(p) for p in ROOM], close=True, dxfattribs={"layer": WALL})
    msp.add_line(*[turned(p) for p in INNER_WALL], dxfattribs={"layer": WALL})
    for name, start, end, diameter, material in PIPES:
        piece(doc, msp, name, start, end, PIPE, "1|PW|0|",
              lambda length, d=diameter, m=material: [
                  "3|PW|1.0|", f"S120|{d}|0|1|1|1|", f"S401|{m}|0|1|2|1|",
                  f"S304|{length:g}|0|1|3|0|"])
    for i, name in enumerate(SCALE_LAYERS):
        msp.add_text(name, height=500, dxfattribs={"layer": name, "insert": (1000, -2000 - 800 * i)})
    doc.layouts.get("Layout1")
    sheet = doc.layouts.new("Layout2")
    sheet.add_viewport(center=(100, 150), size=(180, 120), view_center_point=(8000, 5000),
                       view_height=12000)
    sheet.add_viewport(center=(310, 150), size=(180, 120), view_center_point=(8000, 5000),
                       view_height=24000)
    stamp_and_save(doc, path)


if __name__ == "__main__":
    main(sys.argv[1])
