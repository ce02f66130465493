#!/usr/bin/python3
"""Writes the two shape drawings of the equipment-number symbols, 丸.dxf (a circle of radius 3)
and 角.dxf (a 10 x 4 rectangle, wide enough for a one-line number), both about the origin, into data/System/機器番号設定.
Run from the repository root: /usr/bin/python3 tools/testing/make_number_shapes.py"""
from pathlib import Path

import ezdxf

FOLDER = Path("data/System/機器番号設定")


def main():
    shapes = {
        "丸.dxf": lambda space: space.add_circle((0, 0), 3.0),
        "角.dxf": lambda space: space.add_lwpolyline(
            [(-5, -2), (5, -2), (5, 2), (-5, 2)], close=True),
    }
    for name, draw in shapes.items():
        doc = ezdxf.new("R2000")
        draw(doc.modelspace())
        temporary = FOLDER / (name + ".tmp")
        doc.saveas(temporary)
        temporary.replace(FOLDER / name)


if __name__ == "__main__":
    main()
