#!/usr/bin/python3
"""Writes the drawings hostcad's open-and-save tests start from, with ezdxf (an independent
writer): two_line_angular.dxf (two lines and the angle between them, with its block) and
paper_space_and_picture.dxf (entities of a layout's paper space, and entities that carry the
picture a reader without their kind shows).

usage: make_kept_drawings.py OUTPUT_FOLDER
"""
import sys
from pathlib import Path

import ezdxf


def two_line_angular(path: Path) -> None:
    doc = ezdxf.new("R2010", setup=True)
    msp = doc.modelspace()
    msp.add_line((10, 0), (60, 0))
    msp.add_line((5, 5), (40, 40))
    dim = msp.add_angular_dim_2l(base=(30, 15), line1=((10, 0), (60, 0)),
                                 line2=((5, 5), (40, 40)), dimstyle="EZ_CURVED")
    dim.render()
    msp.add_circle((80, 20), 5)
    doc.saveas(path)


def paper_space_and_picture(path: Path) -> None:
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    # A picture of one line: any bytes do, a reader keeps them as they are.
    picture = bytes(range(256)) + bytes(range(200))
    line = msp.add_line((0, 0), (10, 0))
    line.proxy_graphic = picture
    circle = msp.add_circle((5, 5), 2)
    circle.proxy_graphic = bytes(range(7, 47))
    paper = doc.layouts.get("Layout1")
    paper.add_line((1, 1), (20, 1))
    paper.add_text("Title", dxfattribs={"height": 2.5, "insert": (1, 3)})
    paper.add_circle((10, 10), 3)
    doc.saveas(path)
    # ezdxf leaves out the layout name (410) of paper-space entities, which other writers give
    # after the paper-space flag (67).
    text = path.read_text()
    path.write_text(text.replace(" 67\n1\n", " 67\n1\n410\nLayout1\n"))


def main(folder: str) -> int:
    out = Path(folder)
    two_line_angular(out / "two_line_angular.dxf")
    paper_space_and_picture(out / "paper_space_and_picture.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
