#!/usr/bin/python3
"""Writes data/Drawings/handover_plan.dxf: an architect's plan of two rooms as such plans come from
outside this suite, lying far from the origin.

The plan (millimetres, R2010) is an office 12000 x 8000 and a meeting room 6000 x 8000 beside it,
their lower-left corner at (100000, 50000): outer walls 200 thick as two closed polylines and the
partition as two lines (A-WALL), a door swing (A-DOOR), the room names as texts (A-ANNO) and the
architect's furniture blocks (DESK, TABLE) inserted a few times (A-FURN). Nothing carries this
suite's records; the drawing has no frame of ours, so the set-up adds one on opening.

Usage: make_handover_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

X0, Y0 = 100000.0, 50000.0
OFFICE, MEETING, DEPTH, WALL = 12000.0, 6000.0, 8000.0, 200.0
WIDTH = OFFICE + MEETING


def at(x, y):
    return (X0 + x, Y0 + y)


def layers(doc):
    for name, colour in (("A-WALL", 7), ("A-DOOR", 3), ("A-ANNO", 2), ("A-FURN", 4)):
        doc.layers.add(name, color=colour)


def blocks(doc):
    desk = doc.blocks.new("DESK")
    desk.add_lwpolyline([(0, 0), (1400, 0), (1400, 700), (0, 700)], close=True)
    desk.add_circle((700, -300), 225)
    table = doc.blocks.new("TABLE")
    table.add_lwpolyline([(-1500, -600), (1500, -600), (1500, 600), (-1500, 600)], close=True)


def walls(msp):
    outer = [at(0, 0), at(WIDTH, 0), at(WIDTH, DEPTH), at(0, DEPTH)]
    inner = [at(WALL, WALL), at(WIDTH - WALL, WALL), at(WIDTH - WALL, DEPTH - WALL),
             at(WALL, DEPTH - WALL)]
    msp.add_lwpolyline(outer, close=True, dxfattribs={"layer": "A-WALL"})
    msp.add_lwpolyline(inner, close=True, dxfattribs={"layer": "A-WALL"})
    for x in (OFFICE, OFFICE + 120):
        msp.add_line(at(x, WALL), at(x, 3000), dxfattribs={"layer": "A-WALL"})
        msp.add_line(at(x, 4000), at(x, DEPTH - WALL), dxfattribs={"layer": "A-WALL"})
    msp.add_arc(at(OFFICE, 3000), 900, 90, 180, dxfattribs={"layer": "A-DOOR"})
    msp.add_line(at(OFFICE, 3000), at(OFFICE - 900, 3000), dxfattribs={"layer": "A-DOOR"})


def annotation(msp):
    for text, (x, y) in (("事務室", (OFFICE / 2, DEPTH / 2)),
                         ("会議室", (OFFICE + MEETING / 2, DEPTH / 2))):
        msp.add_text(text, height=350, dxfattribs={"layer": "A-ANNO"}).set_placement(
            at(x, y), align=TextEntityAlignment.MIDDLE_CENTER)


def furniture(msp):
    for x in (1500.0, 4000.0, 7500.0):
        msp.add_blockref("DESK", at(x, 5500), dxfattribs={"layer": "A-FURN"})
    msp.add_blockref("TABLE", at(OFFICE + MEETING / 2, 2000), dxfattribs={"layer": "A-FURN"})


def plan(path):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    doc.header["$EXTMIN"] = (X0, Y0, 0)
    doc.header["$EXTMAX"] = (X0 + WIDTH, Y0 + DEPTH, 0)
    layers(doc)
    blocks(doc)
    msp = doc.modelspace()
    walls(msp)
    annotation(msp)
    furniture(msp)
    doc.saveas(path)


def main(root):
    plan(Path(root) / "data" / "Drawings" / "handover_plan.dxf")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
