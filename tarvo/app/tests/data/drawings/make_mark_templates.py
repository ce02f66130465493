#!/usr/bin/env python3
"""Writes the number-mark templates of the sample mark folder (data/System/番号記入), the symbols
KX_ANNO_MARK places; the digit after the underscore is the number of texts a symbol holds:

  Mark101_1.dxf  a circle of radius 5 about the origin
  Mark102_2.dxf  the circle with a horizontal divider through its centre (two texts)
  Mark105_3.dxf  a circle of radius 7.5 with dividers at y = 2.5 and y = -2.5 (three texts)
  Mark201_1.dxf  a square of side 10 about the origin (a circuit number)

Run from this folder: /usr/bin/python3 make_mark_templates.py ../../../../../data/System/番号記入
"""
import sys
from pathlib import Path

import ezdxf


def template(folder, name, draw):
    doc = ezdxf.new("R2010")
    draw(doc.modelspace())
    doc.saveas(Path(folder) / name)


def main(folder):
    template(folder, "Mark101_1.dxf", lambda msp: msp.add_circle((0, 0), 5))

    def divided(msp):
        msp.add_circle((0, 0), 5)
        msp.add_line((-5, 0), (5, 0))
    template(folder, "Mark102_2.dxf", divided)

    def three(msp):
        msp.add_circle((0, 0), 7.5)
        for y in (2.5, -2.5):
            half = (7.5 ** 2 - y ** 2) ** 0.5
            msp.add_line((-half, y), (half, y))
    template(folder, "Mark105_3.dxf", three)

    template(folder, "Mark201_1.dxf",
             lambda msp: msp.add_lwpolyline([(-5, -5), (5, -5), (5, 5), (-5, 5)], close=True))


if __name__ == "__main__":
    main(sys.argv[1])
