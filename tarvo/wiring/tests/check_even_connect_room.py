#!/usr/bin/python3
"""Describes the evenly connected wiring of a saved wiring_room drawing, one fact per line: the
facts check_wiring_room.py gives, then each wiring piece by its two connection points (lower x
first, to one decimal) and the heights of the marked (extended) connection points in the panel's
block.

Usage: check_even_connect_room.py DRAWING.dxf
"""
import os
import sys

import ezdxf
from ezdxf.math import Vec3

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_wiring_room  # noqa: E402

PANEL = "4A"


def point_text(point):
    return f"{point.x:.1f},{point.y:.1f}"


def describe(doc):
    facts = check_wiring_room.describe(doc)
    for insert in doc.modelspace().query("INSERT"):
        link = check_wiring_room.xdata(insert, "KX_LINK")
        if not link or not link[0].startswith("3|"):
            continue
        if not check_wiring_room.part_name(doc, insert).startswith("RT"):
            continue
        ends = sorted(check_wiring_room.connect_points(doc, insert), key=lambda p: (p.x, p.y))
        facts.append("piece " + " - ".join(point_text(end) for end in ends))
    panel = doc.entitydb.get(PANEL)
    if panel is not None:
        matrix = panel.matrix44()
        marked = sorted(matrix.transform(Vec3(point.dxf.location)).y
                        for point in doc.blocks.get(panel.dxf.name)
                        if point.dxftype() == "POINT"
                        and check_wiring_room.xdata(point, "KX_EXTEND_CPOINT"))
        facts.append("marked points at " + (" ".join(f"{y:.1f}" for y in marked) or "none"))
    return facts


def main():
    for fact in describe(ezdxf.readfile(sys.argv[1])):
        print(fact)
    return 0


if __name__ == "__main__":
    sys.exit(main())
