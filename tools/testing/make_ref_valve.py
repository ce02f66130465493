#!/usr/bin/python3
"""Writes data/Drawings/ref_valve.dxf, the reference drawing of the user-part example: a maker's
plan of a gate valve, 200 long and 100 wide about (0,0), in its drawing frame.

- the frame: block KX_WAKU, a rectangle (-300,-200)-(300,200), inserted at (0,0);
- the body: four lines on the maker layer "DETAIL" (two diagonals crossing at (0,0) and the two
  flange ends at x = -100 and x = 100), the figure a placed part shows;
- its simplified figure: the rectangle (-100,-50)-(100,50) as four lines on "OUTLINE";
- the stem: a line on "CENTER" from (0,0) to (0,80);
- the hand wheel: block HANDWHEEL, a circle of radius 20, inserted at (0,80).

The wizard's preparation erases the frame and every block reference and moves OUTLINE and DETAIL
onto the code layers "1" and "2". Run: /usr/bin/python3 tools/testing/make_ref_valve.py
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def main() -> int:
    doc = ezdxf.new("R2000")
    for name in ("OUTLINE", "DETAIL", "CENTER"):
        doc.layers.add(name)
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(-300, -200), (300, -200), (300, 200), (-300, 200)], close=True)
    wheel = doc.blocks.new("HANDWHEEL")
    wheel.add_circle((0, 0), 20)
    msp = doc.modelspace()
    msp.add_blockref("KX_WAKU", (0, 0))
    for start, end in (((-100, -50), (100, 50)), ((-100, 50), (100, -50)),
                       ((-100, -50), (-100, 50)), ((100, -50), (100, 50))):
        msp.add_line(start, end, dxfattribs={"layer": "DETAIL"})
    for start, end in (((-100, -50), (100, -50)), ((100, -50), (100, 50)),
                       ((100, 50), (-100, 50)), ((-100, 50), (-100, -50))):
        msp.add_line(start, end, dxfattribs={"layer": "OUTLINE"})
    msp.add_line((0, 0), (0, 80), dxfattribs={"layer": "CENTER"})
    msp.add_blockref("HANDWHEEL", (0, 80))
    target = os.path.join(DATA, "Drawings", "ref_valve.dxf")
    doc.saveas(target)
    print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
