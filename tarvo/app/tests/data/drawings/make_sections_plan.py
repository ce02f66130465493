#!/usr/bin/env python3
"""Writes sections_plan.dxf, the plan examples/sections.scr makes a linked section of: three
single-line duct pieces, each a reference on layer DUCT to an anonymous block (KX_ELEMENT names
the part) holding its line on DUCT from the block origin and a connection point (_KX_CONNECT) and
a length point (_KX_LENGTH) at each end, with KX_LINK (route kind 2) and KX_ATTR (its level S401
first, so that it is the attribute bar's first row) on the reference:

  RT-D01  level 2500, from (0,0) to (2000,0)
  RT-D02  level 3200, from (3000,0) to (5000,0)
  RT-D03  level 2000, from (6000,500) to (8000,500)

Prints the handles of the three references, which the example picks.

Run from this folder: /usr/bin/python3 make_sections_plan.py ../../../../../data/Drawings/sections_plan.dxf
"""
import math
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
PIECE_LAYER = "DUCT"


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
    ref.set_xdata("KX_LINK", [(1000, "2|D|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1.0|"),
                              (1000, f"S401|{level}|0|1|1|1|"),
                              (1000, f"S304|{length:g}|0|1|2|0|")])
    return ref


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    doc.layers.add(PIECE_LAYER, color=3)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    msp = doc.modelspace()
    refs = [piece(doc, msp, "RT-D01", (0, 0), (2000, 0), 2500),
            piece(doc, msp, "RT-D02", (3000, 0), (5000, 0), 3200),
            piece(doc, msp, "RT-D03", (6000, 500), (8000, 500), 2000)]
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
    print(", ".join(f"{ref.dxf.handle}" for ref in refs))


if __name__ == "__main__":
    main(sys.argv[1])
