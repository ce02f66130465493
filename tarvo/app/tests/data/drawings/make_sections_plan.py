#!/usr/bin/env python3
"""Writes sections_plan.dxf, the plan examples/sections.scr makes a linked section of: three
single-line duct pieces on layer DUCT, program blocks as program_pieces.py makes them, with
KX_LINK (route kind 2) and KX_ATTR (the level S401 first, so that it is the attribute bar's first
row, then the length S304):

  RT-D01  level 2500, from (0,0) to (2000,0)
  RT-D02  level 3200, from (3000,0) to (5000,0)
  RT-D03  level 2000, from (6000,500) to (8000,500)

Prints the handles of the three references, which the example picks.

Run from this folder: /usr/bin/python3 make_sections_plan.py ../../../../../data/Drawings/sections_plan.dxf
"""
import sys

from program_pieces import new_drawing, piece, stamp_and_save

PIECE_LAYER = "DUCT"


def duct(doc, msp, name, start, end, level):
    return piece(doc, msp, name, start, end, PIECE_LAYER, "2|D|0|",
                 lambda length: [f"2|{name}|1.0|", f"S401|{level}|0|1|1|1|",
                                 f"S304|{length:g}|0|1|2|0|"])


def main(path):
    doc = new_drawing(PIECE_LAYER, 3)
    msp = doc.modelspace()
    refs = [duct(doc, msp, "RT-D01", (0, 0), (2000, 0), 2500),
            duct(doc, msp, "RT-D02", (3000, 0), (5000, 0), 3200),
            duct(doc, msp, "RT-D03", (6000, 500), (8000, 500), 2000)]
    stamp_and_save(doc, path)
    print(", ".join(ref.dxf.handle for ref in refs))


if __name__ == "__main__":
    main(sys.argv[1])
