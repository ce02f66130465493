#!/usr/bin/env python3
"""Writes duct_cross.dxf, the drawing examples/hidden_lines.scr hides: two rectangular ducts that
cross, a single-line pipe under both and a wiring pair, each a reference to an anonymous block
(KX_ELEMENT names the part) with KX_LINK and KX_ATTR (S401 level) on the reference:

  RTM-D1  rectangular duct 400 wide at 2800, from (0,0) to (6000,0)
  RTM-D2  rectangular duct 400 wide at 2500, from (3000,-3000) up to (3000,3000)
  RT-P    single-line pipe at 2200, from (0,-2500) to (6000,500)
  RT-W    two wiring pieces at 2600, (500,1500)-(2500,1500) and (500,1700)-(2500,1700)

A duct's block holds its two sides on DUCT, its cover outline on _KX_HIDE (the rectangle of its
sides) and a connection and a length point at each end of its axis.

Run from this folder: /usr/bin/python3 make_duct_cross.py ../../../../../data/Drawings/duct_cross.dxf
"""
import math
import sys

from program_pieces import CONNECT, LENGTH, duct_block, new_drawing, piece, stamp_and_save

DUCT_LAYER = "DUCT"
PIPE_LAYER = "PIPE"
WIRE_LAYER = "WIRE"
HIDE_LAYER = "_KX_HIDE"
DUCT_WIDTH = 400
DUCT_LINK = "2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|"


def duct(doc, msp, name, start, end, level):
    """A double-line rectangular duct piece from start to end, its block along +x from its origin
    and the reference turned to the piece's direction."""
    length = math.dist(start, end)
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    block = duct_block(doc, length, DUCT_WIDTH, DUCT_LAYER, HIDE_LAYER)
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": DUCT_LAYER, "rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, DUCT_LINK), (1000, "link")])
    rows = [f"5|{name}|1|", f"S016|KAKU|1|0|99|1|", f"S121|{DUCT_WIDTH}|1|0|99|1|",
            f"S122|300|1|0|99|1|", f"S304|{length:g}|1|0|99|1|", f"S401|{level}|1|0|99|1|",
            "PMSK|1|1|0|99|1|"]
    ref.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    return ref


def main(path):
    doc = new_drawing(PIPE_LAYER, 4)
    doc.layers.add(DUCT_LAYER, color=3)
    doc.layers.add(WIRE_LAYER, color=6)
    doc.layers.add(HIDE_LAYER)
    msp = doc.modelspace()
    d1 = duct(doc, msp, "RTM-D1", (0, 0), (6000, 0), 2800)
    d2 = duct(doc, msp, "RTM-D2", (3000, -3000), (3000, 3000), 2500)
    pipe = piece(doc, msp, "RT-P", (0, -2500), (6000, 500), PIPE_LAYER, "1|P|0|",
                 lambda length: ["3|RT-P|1|", f"S304|{length:g}|1|0|99|1|",
                                 "S401|2200|1|0|99|1|", "PMSK|1|1|0|99|1|"])
    wires = [piece(doc, msp, "RT-W", (500, y), (2500, y), WIRE_LAYER, "3|0|0|天井内|01|0|",
                   lambda length: ["3|RT-W|1|", f"S304|{length:g}|1|0|99|1|",
                                   "S401|2600|1|0|99|1|", "PMSK|1|1|0|99|1|"])
             for y in (1500, 1700)]
    stamp_and_save(doc, path)
    print(f"D1 {d1.dxf.handle}, D2 {d2.dxf.handle}, P {pipe.dxf.handle}, "
          f"W {wires[0].dxf.handle} {wires[1].dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
