#!/usr/bin/env python3
"""Writes hide_crossing.dxf, the drawing examples/hide.scr cuts: two single-line pipe pieces that
cross, each a reference on layer PIPE to an anonymous block (KX_ELEMENT names the part) holding
its line on PIPE from the block origin and a connection point (_KX_CONNECT) and a length point
(_KX_LENGTH) at each end, with KX_LINK (route kind 1) and KX_ATTR (S401 level) on the reference:

  RT-101  level 2500, from (0,0) to (2000,0): the lower piece
  RT-102  level 2800, from (1000,-1000) up to (1000,1000): the upper piece

Prints the handles of the two references, which the example picks.

Run from this folder: /usr/bin/python3 make_hide_crossing.py ../../../../../data/Drawings/hide_crossing.dxf
"""
import math
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
PIECE_LAYER = "PIPE"


def piece(doc, msp, name, start, end, level):
    length = math.dist(start, end)
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": PIECE_LAYER})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": PIECE_LAYER, "rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, "1|P|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|"),
                              (1000, f"S304|{length:g}|1|0|99|1|"),
                              (1000, f"S401|{level}|1|0|99|1|")])
    return ref


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    doc.layers.add(PIECE_LAYER, color=4)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    msp = doc.modelspace()
    lower = piece(doc, msp, "RT-101", (0, 0), (2000, 0), 2500)
    upper = piece(doc, msp, "RT-102", (1000, -1000), (1000, 1000), 2800)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
    print(f"lower {lower.dxf.handle}, upper {upper.dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
