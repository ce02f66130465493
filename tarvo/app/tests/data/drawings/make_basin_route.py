#!/usr/bin/env python3
"""Writes basin_route.dxf, the drainage run examples/basin_section.scr draws the longitudinal
section of: three catch basins KK-001 to KK-003 (equipment, KX_LINK kind 0) 6000 apart along x,
each a 600 x 600 outline around its connection point at its centre, with KX_ATTR S001 and SM01
"1号桝" to "3号桝", ground level SM05 0, invert SM06 and level S401 -800, -860 and -920, 600 long
(SSL0) and wide (SSW0), 1100 deep (SSH0) and the marks SM10 1, 2 and 0; joined by two VU 150 pipe
pieces (kind 1) at level -750 and -810 falling 1/100 (S402 -0.01) over their plan length S304; and
a side branch at the middle basin, a pipe to (6000, 3000) that reaches no basin. The drawing frame
KX_WAKU (scale 100, A1) carries KX_LEVEL ("0", "35000", "0").

Prints the handles of the basins, the first of which the example picks.

Run from this folder: /usr/bin/python3 make_basin_route.py ../../../../../data/Drawings/basin_route.dxf
"""
import sys

from program_pieces import CONNECT, new_drawing, piece, stamp_and_save

PIPE_LAYER = "雨水"
BASIN_LAYER = "桝"
HIDE = "_KX_HIDE"
BASINS = [("KK-001", "1号桝", (0, 0), -800, "1"),
          ("KK-002", "2号桝", (6000, 0), -860, "2"),
          ("KK-003", "3号桝", (12000, 0), -920, "0")]
PIPES = [("RT-001", (0, 0), (6000, 0), -750),
         ("RT-002", (6000, 0), (12000, 0), -810),
         ("RT-003", (6000, 0), (6000, 3000), -810)]


def basin(doc, msp, name, title, at, invert, mark):
    block = doc.blocks.new_anonymous_block("U")
    corners = [(-300, -300), (300, -300), (300, 300), (-300, 300)]
    block.add_lwpolyline(corners, close=True, dxfattribs={"layer": BASIN_LAYER})
    block.add_lwpolyline(corners, close=True, dxfattribs={"layer": HIDE})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": BASIN_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|KK|0|"), (1000, "link")])
    rows = [("S001", title), ("SM01", title), ("SM05", "0"), ("SM06", str(invert)),
            ("S401", str(invert)), ("SSL0", "600"), ("SSW0", "600"), ("SSH0", "1100"),
            ("SM10", mark)]
    ref.set_xdata("KX_ATTR", [(1000, f"{len(rows)}|{name}|1.0|")] +
                  [(1000, f"{key}|{value}|0|1|{i + 1}|1|") for i, (key, value) in enumerate(rows)])
    return ref


def main(path):
    doc = new_drawing(PIPE_LAYER, 5)
    doc.layers.add(BASIN_LAYER, color=3)
    doc.layers.add(HIDE).freeze()
    for app in ("KX_WAKU", "KX_LEVEL"):
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    frame = msp.add_blockref("KX_WAKU", (0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_LEVEL", [(1000, "0"), (1000, "35000"), (1000, "0")])
    refs = [basin(doc, msp, *spec) for spec in BASINS]
    for name, start, end, level in PIPES:
        piece(doc, msp, name, start, end, PIPE_LAYER, "1|VU|0|",
              lambda length, level=level: [
                  "5|RT|1.0|", f"S401|{level}|0|1|1|1|", "S402|-0.01|0|1|2|1|",
                  f"S304|{length:g}|0|1|3|0|", "S120|150|0|1|4|1|", "S040|VU|0|1|5|1|"])
    stamp_and_save(doc, path)
    print(", ".join(ref.dxf.handle for ref in refs))


if __name__ == "__main__":
    main(sys.argv[1])
