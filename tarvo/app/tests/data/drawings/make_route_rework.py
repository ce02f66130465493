#!/usr/bin/env python3
"""Writes route_rework.dxf, the drawing examples/route_rework.scr reworks from the route-edit menu:
a 給水 (water supply) run of 50A SGP at 2500 and a duct crossing above it, drawn at 1:50 (the frame
reference KX_WAKU is of an empty block and only carries the scale).

  P1  route-mark pipe piece "RTM", length points (0,0)-(3000,0), connection points (0,0) and
      (2750,0) where the elbow's port is
  E1  90-degree elbow "RBL9" at (3000,0), ports (2750,0) and (3000,250), radius 250
  P2  pipe piece, length points (3000,0)-(3000,2000), connection points (3000,250)-(3000,1750)
  E2  elbow at (3000,2000), ports (3000,1750) and (3250,2000)
  P3  pipe piece, length points (3000,2000)-(6000,2000), connection points (3250,2000)-(6000,2000)
  D   rectangular duct "RTM" 400 wide at 3200 from (4500,1000) up to (4500,3000)

The five pipe parts are one route group. Each is a reference to an anonymous block (KX_ELEMENT
names the part) on the system's pipe layer with KX_LINK and KX_ATTR as the pipe palette writes
them; the elbows' blocks carry their programmed-part record KX_PROG_PARTS. A pipe piece's block
is unturned with its origin at the piece's first connection point, as the pipe engines draw
them, and holds its two outline lines (outer diameter 60.5), its centre line between the length points and its notes
"50A" (_KX_経路サイズ) and "FL+2500" (_KX_高さ), 2.5 mm high at 1:50. P3 lies under D and is cut
there as the hidden-line cut leaves it: its outline lines broken from 25 before to 25 after the
duct's outline (隠線幅 0.5 mm at 1:50), the whole lines kept on _KX_RECOVER and a slanted tick on
_KX_HIDEMARK at each end of the gap on both lines.

Prints the handles of P1, E1, P2, E2, P3 and D.

Run from this folder: /usr/bin/python3 make_route_rework.py ../../../../../data/Drawings/route_rework.dxf
"""
import math
import sys

import ezdxf
from ezdxf.math import Vec2

from program_pieces import CONNECT, LENGTH, duct_block, stamp_and_save

SCALE = 50
PIPE_LAYER = "_KX_配管_給水"
CENTRE_LAYER = "_KX_中心線"
SIZE_LAYER = "_KX_経路サイズ"
HEIGHT_LAYER = "_KX_高さ"
HIDE_LAYER = "_KX_HIDE"
RECOVER_LAYER = "_KX_RECOVER"
MARK_LAYER = "_KX_HIDEMARK"
ORIGIN_LAYER = "_KX_EQUIPORG"
DUCT_LAYER = "DUCT"
LEVEL = "2500"
HALF_PIPE = 60.5 / 2
RADIUS = 250
NOTE_HEIGHT = 2.5 * SCALE
NOTE_GAP = 1.0 * SCALE
HIDE_GAP = 0.5 * SCALE
DUCT_WIDTH = 400
DUCT_LEVEL = "3200"

PIPE_LINK = "1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|30|1|"
ELBOW_LINK = "1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|1|"
DUCT_LINK = "2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|"


def piece_rows(length):
    rows = ["S501|KX01|0|0|1|1|", "S330|SGP|0|0|2|1|", "SCO.|0|0|0|3|1|", "SJT.|1|0|0|4|1|",
            f"S401|{LEVEL}|0|0|5|1|", "S120|50|0|0|6|1|", f"S304|{length:g}|0|0|7|1|",
            "S040|SGP|0|0|8|1|", "S014|30|0|0|9|1|", "S013|Continuous|0|0|10|1|",
            "SSP1|50|0|0|11|1|", "$P01|100|6|0|99|0|", "$P02|1|6|0|99|0|",
            "$P03|鋼管.csv|6|0|99|0|", "$P04|0.00|6|0|99|0|", "$P40|60.5|6|0|99|0|",
            "$P41|50|6|0|99|0|", "$P±|1|6|0|99|0|", "$TCB|COP|6|0|99|0|"]
    return [f"{len(rows)}|鋼管|1.00|"] + rows


def elbow_rows():
    rows = ["SSNM|単線/L|1|0|1|0|", "SDNM|複線/L|1|0|2|0|", f"S401|{LEVEL}|6|1|3|0|",
            "S120|50x50|1|1|4|0|", "SSP1|50x50|1|1|5|0|", "S040|SGP|1|1|6|0|",
            "SSCL|/2|1|1|7|0|", "$P01|100|6|0|99|0|", "$P02|1|6|0|99|0|",
            "$P03|L.csv|6|0|99|0|", "$P±|1|6|0|99|0|", "$TCB|COP|6|0|99|0|", "PROG|1|6|0|99|0|"]
    return [f"{len(rows)}|配管部品/ねじ込み|1.00|"] + rows


def reference(doc, block, name, at, rotation, layer, link, rows):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(block.name, at,
                                        dxfattribs={"layer": layer, "rotation": rotation})
    ref.set_xdata("KX_LINK", [(1000, link)])
    ref.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    return ref


def pipe_piece(doc, name, ends, connects, gap=None, note_centre=None):
    """A piece whose length points are ends and whose connection points are connects, its block
    unturned with its origin at the first connection point, as the pipe engines draw them; gap
    (from, to: distances from the first length point) cuts its outline lines."""
    start, end = (Vec2(p) for p in ends)
    origin = Vec2(connects[0])
    length = start.distance(end)
    along = (end - start).normalize()
    side = along.orthogonal()
    angle = along.angle_deg

    def local(point):
        return tuple(Vec2(point) - origin)

    block = doc.blocks.new_anonymous_block("U")
    for offset in (side * HALF_PIPE, -side * HALF_PIPE):
        first, last = Vec2(connects[0]) + offset, Vec2(connects[1]) + offset
        if gap is None:
            block.add_line(local(first), local(last), dxfattribs={"layer": PIPE_LAYER})
            continue
        block.add_line(local(first), local(last), dxfattribs={"layer": RECOVER_LAYER})
        cut = [start + along * distance + offset for distance in gap]
        block.add_line(local(first), local(cut[0]), dxfattribs={"layer": PIPE_LAYER})
        block.add_line(local(cut[1]), local(last), dxfattribs={"layer": PIPE_LAYER})
        for point in cut:
            tick = along * (HIDE_GAP / 2) + side * HIDE_GAP
            block.add_line(local(point - tick), local(point + tick),
                           dxfattribs={"layer": MARK_LAYER})
    block.add_line(local(start), local(end), dxfattribs={"layer": CENTRE_LAYER})
    for point in connects:
        block.add_point(local(point), dxfattribs={"layer": CONNECT})
    for point in (start, end):
        block.add_point(local(point), dxfattribs={"layer": LENGTH})
    # The notes as the pipe palette lays them out: the pair centred on the middle of the
    # connection points (on P3 the middle past the duct, where a user moves them off it), the
    # size ending and the height starting one text height apart, one pipe half and a gap aside.
    first, last = Vec2(connects[0]), Vec2(connects[1])
    centre = first + (last - first) * 0.5 if note_centre is None else Vec2(note_centre)
    size_text, height_text = "50A", f"FL+{LEVEL}"
    count = len(size_text) + len("  " + height_text)
    half = count // 2 + (0.5 if count % 2 else 0.0)
    anchor = centre + along * ((len(size_text) - half) * NOTE_HEIGHT) + side * (HALF_PIPE + NOTE_GAP)
    size = block.add_text(size_text, height=NOTE_HEIGHT,
                          dxfattribs={"layer": SIZE_LAYER, "rotation": angle})
    size.set_placement(local(anchor), align=ezdxf.enums.TextEntityAlignment.BOTTOM_RIGHT)
    block.add_text(height_text, height=NOTE_HEIGHT,
                   dxfattribs={"layer": HEIGHT_LAYER, "rotation": angle,
                               "insert": local(anchor + along * NOTE_HEIGHT)})
    return reference(doc, block, "RTM-" + name, tuple(origin), 0, PIPE_LAYER, PIPE_LINK,
                     piece_rows(length))


def elbow(doc, name, at, rotation):
    """A 90-degree elbow with ports (-250,0) and (0,250) in its block, turned by rotation."""
    block = doc.blocks.new_anonymous_block("U")
    block.add_point((0, 0), dxfattribs={"layer": ORIGIN_LAYER})
    centre = (-RADIUS, RADIUS)
    for layer in (PIPE_LAYER, HIDE_LAYER):
        for radius in (RADIUS + HALF_PIPE, RADIUS - HALF_PIPE):
            block.add_arc(centre, radius, 270, 0, dxfattribs={"layer": layer})
    for port in ((-RADIUS, 0), (0, RADIUS)):
        block.add_point(port, dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_PROG_PARTS", [
        (1000, item) for item in ("D1:60.500000", "D2:60.500000", "L1:0", "L2:0", "B:0",
                                  "R2:250.000000", "A2:90.000000", "複線PG:LJD420", "VsNo:2",
                                  "材質:0")])
    return reference(doc, block, "RBL9-" + name, at, rotation, PIPE_LAYER, ELBOW_LINK,
                     elbow_rows())


def duct(doc, start, end):
    length = math.dist(start, end)
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    block = duct_block(doc, length, DUCT_WIDTH, DUCT_LAYER, HIDE_LAYER)
    rows = ["S016|KAKU|1|0|99|1|", f"S121|{DUCT_WIDTH}|1|0|99|1|", "S122|300|1|0|99|1|",
            f"S304|{length:g}|1|0|99|1|", f"S401|{DUCT_LEVEL}|1|0|99|1|"]
    return reference(doc, block, "RTM-D", start, angle, DUCT_LAYER, DUCT_LINK,
                     [f"{len(rows)}|RTM-D|1|"] + rows)


def main(path):
    doc = ezdxf.new("R2010")
    # The layers as the drawing set-up makes them: the program's working layers frozen.
    for name in (PIPE_LAYER, CENTRE_LAYER, CONNECT, SIZE_LAYER, HEIGHT_LAYER, MARK_LAYER):
        doc.layers.add(name, color=7)
    for name in (LENGTH, HIDE_LAYER, RECOVER_LAYER, ORIGIN_LAYER):
        doc.layers.add(name, color=7).freeze()
    doc.layers.add(DUCT_LAYER, color=3)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_PROG_PARTS", "KX_WAKU"):
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    msp.add_blockref("KX_WAKU", (0, 0)).set_xdata("KX_WAKU", [(1000, str(SCALE)), (1000, "A1")])
    duct_x = 4500
    p1 = pipe_piece(doc, "101", ((0, 0), (3000, 0)), ((0, 0), (3000 - RADIUS, 0)))
    e1 = elbow(doc, "102", (3000, 0), 0)
    p2 = pipe_piece(doc, "103", ((3000, 0), (3000, 2000)), ((3000, RADIUS), (3000, 2000 - RADIUS)))
    e2 = elbow(doc, "104", (3000, 2000), 180)
    cut = duct_x - 3000 - DUCT_WIDTH / 2 - HIDE_GAP, duct_x - 3000 + DUCT_WIDTH / 2 + HIDE_GAP
    beyond_duct = (duct_x + DUCT_WIDTH / 2 + 6000) / 2
    p3 = pipe_piece(doc, "105", ((3000, 2000), (6000, 2000)), ((3000 + RADIUS, 2000), (6000, 2000)),
                    gap=cut, note_centre=(beyond_duct, 2000))
    d = duct(doc, (duct_x, 1000), (duct_x, 3000))
    group = doc.groups.new(selectable=False)
    group.extend([p1, e1, p2, e2, p3])
    stamp_and_save(doc, path)
    print(" ".join(f"{label} {ref.dxf.handle}"
                   for label, ref in (("P1", p1), ("E1", e1), ("P2", p2), ("E2", e2), ("P3", p3),
                                      ("D", d))))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
