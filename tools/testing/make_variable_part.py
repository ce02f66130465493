#!/usr/bin/python3
"""Writes the drawings of the sample variable part VP-1 (data/Parts/機器/可変機器).

VP-1-01.dxf is the plan drawing the design manager's 機器 tab lists for the part: a box 1600 by
800 centred on the origin (the first model VP-1A) on layer "2", with its diagonals on "13".
VP-1.dxf is the preview drawing its table names (SPNM) and the dimension window shows in its
preview frame: the same box with a smaller inner box 1200 by 400 and a centre line, on "0",
which a preview draws whatever its line mode.
The part is placed as the parametric box P001 from the sizes typed in the window (SSW0 width,
SSL0 depth, SSH0 height); these drawings only show it.

Run: /usr/bin/python3 tools/testing/make_variable_part.py data/Parts/機器/可変機器
"""
import os
import sys

import ezdxf

BOX = [(-800, -400), (800, -400), (800, 400), (-800, 400)]
INNER = [(-600, -200), (600, -200), (600, 200), (-600, 200)]


def plan_drawing(path):
    doc = ezdxf.new("R2000")
    for layer in ("2", "13"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_lwpolyline(BOX, close=True, dxfattribs={"layer": "2"})
    msp.add_line(BOX[0], BOX[2], dxfattribs={"layer": "13"})
    msp.add_line(BOX[1], BOX[3], dxfattribs={"layer": "13"})
    doc.saveas(path)


def preview_drawing(path):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline(BOX, close=True, dxfattribs={"layer": "0"})
    msp.add_lwpolyline(INNER, close=True, dxfattribs={"layer": "0"})
    msp.add_line((-800, 0), (800, 0), dxfattribs={"layer": "0"})
    doc.saveas(path)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    plan_drawing(os.path.join(folder, "VP-1-01.dxf"))
    preview_drawing(os.path.join(folder, "VP-1.dxf"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
