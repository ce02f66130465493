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
import sys

from program_pieces import new_drawing, piece, stamp_and_save

PIECE_LAYER = "PIPE"


def pipe(doc, msp, name, start, end, level):
    return piece(doc, msp, name, start, end, PIECE_LAYER, "1|P|0|",
                 lambda length: [f"2|{name}|1|", f"S304|{length:g}|1|0|99|1|",
                                 f"S401|{level}|1|0|99|1|"])


def main(path):
    doc = new_drawing(PIECE_LAYER, 4)
    msp = doc.modelspace()
    lower = pipe(doc, msp, "RT-101", (0, 0), (2000, 0), 2500)
    upper = pipe(doc, msp, "RT-102", (1000, -1000), (1000, 1000), 2800)
    stamp_and_save(doc, path)
    print(f"lower {lower.dxf.handle}, upper {upper.dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
