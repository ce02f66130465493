#!/usr/bin/env python3
"""Writes section_plan.dxf, the plan examples/section_with.scr draws a section of: program blocks
(a reference to an anonymous block whose KX_ELEMENT names the part, with KX_LINK and KX_ATTR on
the reference) as the route drawings hold them:

  RT-P    P1 from (0,0) to (6000,0) at 2500 and P4 from (0,600) to (6000,600) at 3200, single-line
          pipe pieces on PIPE with a connection and a length point at each end
  RBL-E   an elbow at the end of each (2500, 3200)
  RT-P    a run from (8000,-1000) to (8000,1000) at 2500
  RBS-R   a riser at (5000,1000) from 1000 up by S304 "+1200"
  KK-001  the pump PUMP-A at (3000,1500), S401 500, drawn in section from its "-03" drawing
  KK-TANK a 3D block (S3DK "1") at (2000,2000)
  DCT-1   a duct piece along y from (-2000,0), route kind 2 (the duct section unit's)

Prints the handles of the parts in that order.

Run from this folder: /usr/bin/python3 make_section_plan.py ../../../../../data/Drawings/section_plan.dxf
"""
import sys

import ezdxf

from program_pieces import CONNECT, LENGTH, stamp_and_save

PIPE = "PIPE"
EQUIPMENT = "EQUIP"


def new_plan():
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, "_KX_細線"):
        doc.layers.add(name)
    doc.layers.add(PIPE, color=4)
    doc.layers.add(EQUIPMENT, color=3)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    return doc


def part(doc, msp, name, at, lines, link, attributes, connects=(), lengths=(), layer=PIPE):
    """A part block at `at`; lines, connects and lengths in drawing coordinates."""
    block = doc.blocks.new_anonymous_block("U")

    def local(p):
        return (p[0] - at[0], p[1] - at[1])

    for a, b in lines:
        block.add_line(local(a), local(b), dxfattribs={"layer": layer})
    for p in connects:
        block.add_point(local(p), dxfattribs={"layer": CONNECT})
    for p in lengths:
        block.add_point(local(p), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, link)])
    if attributes:
        rows = ["PART"] + [f"{key}|{value}|" for key, value in attributes]
        ref.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    return ref


def pipe(doc, msp, start, end, level):
    return part(doc, msp, "RT-P", start, [(start, end)], "1|0|0|0|01|0",
                [("S401", level), ("S402", "0"), ("S040", "SGP"), ("S120", "50A")],
                connects=(start, end), lengths=(start, end))


def elbow(doc, msp, at, level):
    return part(doc, msp, "RBL-E", at, [(at, (at[0] + 10, at[1] + 10))], "1|0|0|0|0|GV",
                [("S401", level), ("SSNM", "ELB"), ("SSCL", "A/1")], connects=(at,))


def main(path):
    doc = new_plan()
    msp = doc.modelspace()
    parts = [
        pipe(doc, msp, (0, 0), (6000, 0), "2500"),
        elbow(doc, msp, (6000, 0), "2500"),
        pipe(doc, msp, (0, 600), (6000, 600), "3200"),
        elbow(doc, msp, (6000, 600), "3200"),
        pipe(doc, msp, (8000, -1000), (8000, 1000), "2500"),
        part(doc, msp, "RBS-R", (5000, 1000), [((5000, 1000), (5010, 1010))], "1|0|0|0|01|0",
             [("S401", "1000"), ("S304", "+1200"), ("S040", "SGP"), ("S120", "50A")],
             connects=((5000, 1000),)),
        part(doc, msp, "KK-001", (3000, 1500), [((3000, 1500), (3100, 1500))],
             "0|x|0|PUMP-A|機器\\ポンプ\\|01",
             [("S401", "500"), ("SSNM", "PUMP-A"), ("SDNM", "PUMP-A")], layer=EQUIPMENT),
        part(doc, msp, "KK-TANK", (2000, 2000), [((2000, 2000), (2100, 2000))], "1|0|0|0|01|0",
             [("S3DK", "1"), ("S401", "0")], layer=EQUIPMENT),
        part(doc, msp, "DCT-1", (-2000, 0), [((-2000, 0), (-2000, 3000))], "2|0|0|0|0|0", []),
    ]
    stamp_and_save(doc, path)
    print(", ".join(ref.dxf.handle for ref in parts))


if __name__ == "__main__":
    main(sys.argv[1])
