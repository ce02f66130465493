#!/usr/bin/python3
"""Writes an architect's floor plan as it comes from outside this suite: data/Drawings/
office_floor.dxf and the HVAC symbol drawing data/Drawings/ceiling_diffuser.dxf a designer
inserts on it.

The plan (millimetres, R2010) is an office floor 24000 x 14000 drawn in plain entities on the
architect's own layers: outer walls 200 thick as two closed polylines (A-WALL), inner walls as
lines, door leaves and swings (A-DOOR), 600 x 600 columns on an 8000 grid, solid hatched
(A-COLS), grid lines on a dashed line type with their bubbles (A-GRID), room names as texts and
one multi-line note (A-ANNO), and furniture as blocks of the architect's (DESK with its CHAIR
nested, MEETING-TABLE, WC-PAN) inserted several times, turned and mirrored. None of it carries
this suite's records: the check of examples/designers-day.scr compares these entities before
and after the day's work.

Usage: make_outside_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

WIDTH, DEPTH, WALL = 24000.0, 14000.0, 200.0
GRID = 8000.0


def layers(doc):
    for name, colour in (("A-WALL", 7), ("A-DOOR", 3), ("A-COLS", 8), ("A-GRID", 1),
                         ("A-ANNO", 2), ("A-FURN", 4)):
        doc.layers.add(name, color=colour)
    doc.layers.get("A-GRID").dxf.linetype = "DASHED"


def furniture_blocks(doc):
    chair = doc.blocks.new("CHAIR")
    chair.add_lwpolyline([(-225, -225), (225, -225), (225, 225), (-225, 225)], close=True)
    chair.add_arc((0, 225), 225, 0, 180)
    desk = doc.blocks.new("DESK")
    desk.add_lwpolyline([(0, 0), (1400, 0), (1400, 700), (0, 700)], close=True)
    desk.add_line((0, 650), (1400, 650))
    desk.add_blockref("CHAIR", (700, -300))
    table = doc.blocks.new("MEETING-TABLE")
    table.add_lwpolyline([(-1800, -600), (1800, -600), (1800, 600), (-1800, 600)], close=True)
    for x in (-1200, 0, 1200):
        table.add_blockref("CHAIR", (x, -900))
        table.add_blockref("CHAIR", (x, 900), dxfattribs={"rotation": 180})
    pan = doc.blocks.new("WC-PAN")
    pan.add_lwpolyline([(-250, 0), (250, 0), (250, 200), (-250, 200)], close=True)
    pan.add_ellipse((0, 450), major_axis=(0, 250), ratio=0.72)


def walls(msp):
    outer = [(0, 0), (WIDTH, 0), (WIDTH, DEPTH), (0, DEPTH)]
    inner = [(WALL, WALL), (WIDTH - WALL, WALL), (WIDTH - WALL, DEPTH - WALL), (WALL, DEPTH - WALL)]
    msp.add_lwpolyline(outer, close=True, dxfattribs={"layer": "A-WALL"})
    msp.add_lwpolyline(inner, close=True, dxfattribs={"layer": "A-WALL"})
    # The meeting room and the toilets on the east side, off a corridor along x 16000.
    for x in (16000.0, 16120.0):
        msp.add_line((x, WALL), (x, 3000), dxfattribs={"layer": "A-WALL"})
        msp.add_line((x, 4000), (x, DEPTH - WALL), dxfattribs={"layer": "A-WALL"})
    for y in (8000.0, 8120.0):
        msp.add_line((16120, y), (WIDTH - WALL, y), dxfattribs={"layer": "A-WALL"})


def doors(msp):
    for hinge, start, end in (((16000, 3000), 90, 180), ((WIDTH - WALL, 9000), 180, 270)):
        x, y = hinge
        msp.add_arc(hinge, 900, start, end, dxfattribs={"layer": "A-DOOR"})
        tip = (x - 900, y) if start == 90 else (x, y - 900)
        msp.add_line(hinge, tip, dxfattribs={"layer": "A-DOOR"})


def columns(msp):
    half = 300.0
    for gx in (0.0, GRID, 2 * GRID, 3 * GRID):
        for gy in (0.0, DEPTH):
            cx = min(max(gx, half), WIDTH - half)
            cy = min(max(gy, half), DEPTH - half)
            square = [(cx - half, cy - half), (cx + half, cy - half), (cx + half, cy + half),
                      (cx - half, cy + half)]
            msp.add_lwpolyline(square, close=True, dxfattribs={"layer": "A-COLS"})
            hatch = msp.add_hatch(color=8, dxfattribs={"layer": "A-COLS"})
            hatch.paths.add_polyline_path(square, is_closed=True)


def grid(msp):
    for index, gx in enumerate((0.0, GRID, 2 * GRID, 3 * GRID)):
        msp.add_line((gx, -1500), (gx, DEPTH + 1500), dxfattribs={"layer": "A-GRID"})
        msp.add_circle((gx, DEPTH + 2000), 500, dxfattribs={"layer": "A-GRID"})
        msp.add_text(f"X{index + 1}", height=400, dxfattribs={"layer": "A-GRID"}).set_placement(
            (gx, DEPTH + 2000), align=TextEntityAlignment.MIDDLE_CENTER)


def annotation(msp):
    for text, at in (("事務室", (8000, 7000)), ("会議室", (20000, 11000)), ("便所", (20000, 4000)),
                     ("廊下", (16060, 6000))):
        msp.add_text(text, height=350, dxfattribs={"layer": "A-ANNO"}).set_placement(
            at, align=TextEntityAlignment.MIDDLE_CENTER)
    note = msp.add_mtext("天井高 CH=2800\\P床 OAフロア H=100", dxfattribs={"layer": "A-ANNO"})
    note.dxf.insert = (1000, -800)
    note.dxf.char_height = 250


def furniture(msp):
    for row, y in enumerate((3000.0, 5500.0)):
        for x in (2000.0, 4400.0, 9000.0, 11400.0):
            attribs = {"layer": "A-FURN"}
            if row == 1:
                # The second row faces the first: mirrored about its own axis.
                attribs["yscale"] = -1
            msp.add_blockref("DESK", (x, y), dxfattribs=attribs)
    msp.add_blockref("MEETING-TABLE", (20000, 11000), dxfattribs={"layer": "A-FURN"})
    for x in (18000.0, 19500.0, 21000.0):
        msp.add_blockref("WC-PAN", (x, WALL), dxfattribs={"layer": "A-FURN"})


def plan(path):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    doc.header["$LIMMIN"] = (-2000, -3000)
    doc.header["$LIMMAX"] = (WIDTH + 2000, DEPTH + 3000)
    layers(doc)
    furniture_blocks(doc)
    msp = doc.modelspace()
    walls(msp)
    doors(msp)
    columns(msp)
    grid(msp)
    annotation(msp)
    furniture(msp)
    doc.saveas(path)


def diffuser(path):
    """A square ceiling diffuser 600 x 600 centred on the origin, on layer M-SYMB."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    doc.layers.add("M-SYMB", color=5)
    msp = doc.modelspace()
    for half in (300, 200):
        msp.add_lwpolyline([(-half, -half), (half, -half), (half, half), (-half, half)],
                           close=True, dxfattribs={"layer": "M-SYMB"})
    msp.add_line((-300, -300), (300, 300), dxfattribs={"layer": "M-SYMB"})
    msp.add_line((-300, 300), (300, -300), dxfattribs={"layer": "M-SYMB"})
    doc.saveas(path)


def main(root):
    drawings = Path(root) / "data" / "Drawings"
    plan(drawings / "office_floor.dxf")
    diffuser(drawings / "ceiling_diffuser.dxf")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
