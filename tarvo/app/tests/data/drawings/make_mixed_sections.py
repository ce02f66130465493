#!/usr/bin/env python3
"""Writes mixed_sections.dxf, the plan examples/mixed_sections.scr draws a section of: three
straight pieces along x, one of each route kind the section-with-plan command hands to a builder
of its own (program blocks as the route drawings hold them: a reference to an anonymous block
whose KX_ELEMENT names the part, with its line, a connection and a length point at each end, and
KX_LINK and KX_ATTR on the reference):

  RT-D  a rectangular duct 400 x 300 from (0,0) to (4000,0) at 2500 (route kind 2)
  RT-R  a cable rack 300 x 100 from (0,1500) to (4000,1500) at 3500 (route kind 4)
  RT-F  a round flexible duct 200 from (0,3000) to (4000,3000) at 1500 (route kind 2, marked
        flexible by $P0K 1)

Prints the handles of the parts in that order.

Run from this folder: /usr/bin/python3 make_mixed_sections.py ../../../../../data/Drawings/mixed_sections.dxf
"""
import sys

from program_pieces import new_drawing, piece, stamp_and_save

LAYER = "ROUTE"


def rows(attributes):
    return lambda length: [f"{len(attributes) + 1}|PART|1|"] + [
        f"{key}|{value}|0|1|0|1|" for key, value in attributes + [("S304", f"{length:.0f}")]]


def main(path):
    doc = new_drawing(LAYER, 3)
    msp = doc.modelspace()
    parts = [
        piece(doc, msp, "RT-D", (0, 0), (4000, 0), LAYER, "2|0|0|0|0|0",
              rows([("S016", "KAKU"), ("S121", "400"), ("S122", "300"), ("S401", "2500"),
                    ("S402", "0")])),
        piece(doc, msp, "RT-R", (0, 1500), (4000, 1500), LAYER, "4|0|1|LRDF0|",
              rows([("S121", "300"), ("S122", "100"), ("S401", "3500"), ("S402", "0")])),
        piece(doc, msp, "RT-F", (0, 3000), (4000, 3000), LAYER, "2|0|0|0|0|0",
              rows([("S016", "MARU"), ("S120", "200"), ("S121", "200"), ("S122", "200"),
                    ("S401", "1500"), ("S402", "0"), ("$P0K", "1")])),
    ]
    stamp_and_save(doc, path)
    print(", ".join(ref.dxf.handle for ref in parts))


if __name__ == "__main__":
    main(sys.argv[1])
