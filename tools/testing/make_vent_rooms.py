#!/usr/bin/python3
"""Writes data/Drawings/vent_rooms.dxf, the plan the ventilation job works on: two rooms side by
side, an office 4000 x 3000 from (0, 0) and a kitchen 3000 x 3000 beside it, their walls as centre
lines on "A31" (outer walls), "A41_31" (the partition) and "A42", and in each room an "A71" room
tag (block ROOMTAG) whose attribute ROOMNAME names the room.

Usage: make_vent_rooms.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

ROOMS = (("事務室", (0.0, 0.0), (4000.0, 3000.0)), ("厨房", (4000.0, 0.0), (7000.0, 3000.0)))


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
    doc = ezdxf.new("R2010")
    for layer in ("A31", "A41_31", "A42", "A71"):
        doc.layers.add(layer)
    tag = doc.blocks.new("ROOMTAG")
    tag.add_circle((0, 0), 150)
    tag.add_attdef("ROOMNAME", (0, -400), dxfattribs={"height": 250})
    space = doc.modelspace()
    # The partition between the rooms on A41_31 first, then the kitchen's and the office's outer
    # walls on A31 and A42: the tracer takes the first wall in drawing order that continues a
    # room, so the kitchen closes along the partition rather than around both rooms.
    for start, end, layer in (((4000, 0), (4000, 3000), "A41_31"), ((4000, 0), (7000, 0), "A31"),
                              ((7000, 0), (7000, 3000), "A42"), ((7000, 3000), (4000, 3000), "A31"),
                              ((0, 0), (4000, 0), "A31"), ((4000, 3000), (0, 3000), "A31"),
                              ((0, 3000), (0, 0), "A42")):
        space.add_line(start, end, dxfattribs={"layer": layer})
    for name, (x0, y0), (x1, y1) in ROOMS:
        insert = space.add_blockref("ROOMTAG", ((x0 + x1) / 2, (y0 + y1) / 2),
                                    dxfattribs={"layer": "A71"})
        insert.add_auto_attribs({"ROOMNAME": name})
    doc.saveas(root / "data" / "Drawings" / "vent_rooms.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
