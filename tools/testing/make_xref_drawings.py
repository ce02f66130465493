#!/usr/bin/python3
"""Writes the drawings of the external-reference add-in: data/System/Custom/xreforg.dxf, the
symbol drawing its origin marks are made from (KX_XREFMARK reads it as "Custom\\xreforg.dwg" of
the system folder), and the plan and architectural drawings of data/Drawings/xref/ that the
overlay job lays over each other and extracts from.

The symbol (millimetres, R2010, layer 0, colour ByLayer) is a cross of two lines of 200 through the
origin and a circle of radius 50 round it. The drawings (millimetres, R2010):
- plan.dxf: the frame KX_WAKU on WAKU at the origin, outline (0,0)-(84100,59400) (A1), record
  KX_WAKU "100" (scale 1:100); its origin mark, block XREF0001 on _KX_XREFORG, at (1000,2000);
  three duct lines on M-DUCT; the walls of a shaft, a square of 2000 at (42000,30000), on WALL
  and the shaft's door on DOOR (the architect's layers the plan carries itself).
- arch.dxf: its origin mark at (100,200); the outer walls of a building of 36000 x 24000 from
  (2100,2200) and a partition at x 14100 (WALL), two doors of 1800, each a leaf and its swing
  (DOOR), the grid line text "X1" (A-GRID) and a reference "grid" to grid.dxf at (2100,2200).
- equip.dxf: no origin mark; two units of 3000 x 2000 with their names (EQUIP).
- grid.dxf: the grid lines X1 to X4, 12000 apart from x 0, from y -2000 to y 26000 (A-GRID).

Usage: make_xref_drawings.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

MARK_LAYER = "_KX_XREFORG"
MARK_BLOCK = "XREF0001"
FRAME_WIDTH, FRAME_HEIGHT = 84100.0, 59400.0


def add_symbol(layout):
    layout.add_line((-100, 0), (100, 0))
    layout.add_line((0, -100), (0, 100))
    layout.add_circle((0, 0), 50)


def origin_symbol():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    add_symbol(doc.modelspace())
    return doc


def new_drawing(layers):
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    for name, colour in layers:
        doc.layers.add(name, color=colour)
    return doc


def add_origin_mark(doc, at):
    """The mark as KX_XREFMARK leaves it: the symbol's block, its entities ByBlock on the mark
    layer, referenced once on that layer, ByLayer."""
    doc.layers.add(MARK_LAYER)
    block = doc.blocks.new(MARK_BLOCK)
    add_symbol(block)
    for entity in block:
        entity.dxf.layer = MARK_LAYER
        entity.dxf.color = 0
    doc.modelspace().add_blockref(MARK_BLOCK, at, dxfattribs={"layer": MARK_LAYER})


def plan():
    doc = new_drawing([("M-DUCT", 4), ("WAKU", 7), ("WALL", 7), ("DOOR", 3)])
    doc.appids.add("KX_WAKU")
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (FRAME_WIDTH, 0), (FRAME_WIDTH, FRAME_HEIGHT),
                          (0, FRAME_HEIGHT)], close=True)
    msp = doc.modelspace()
    frame_ref = msp.add_blockref("KX_WAKU", (0, 0, 0), dxfattribs={"layer": "WAKU"})
    frame_ref.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    add_origin_mark(doc, (1000, 2000))
    for start, end in (((6000, 45000), (36000, 45000)), ((12000, 45000), (12000, 30000)),
                       ((30000, 45000), (30000, 30000))):
        msp.add_line(start, end, dxfattribs={"layer": "M-DUCT"})
    msp.add_lwpolyline([(42000, 30000), (44000, 30000), (44000, 32000), (42000, 32000)],
                       close=True, dxfattribs={"layer": "WALL"})
    msp.add_line((42500, 30000), (42500, 29200), dxfattribs={"layer": "DOOR"})
    return doc


def arch():
    doc = new_drawing([("WALL", 7), ("DOOR", 3), ("A-GRID", 8)])
    msp = doc.modelspace()
    add_origin_mark(doc, (100, 200))
    x0, y0, width, depth, door = 2100.0, 2200.0, 36000.0, 24000.0, 1800.0
    msp.add_lwpolyline([(x0, y0), (x0 + width, y0), (x0 + width, y0 + depth), (x0, y0 + depth)],
                       close=True, dxfattribs={"layer": "WALL"})
    partition = x0 + 12000
    msp.add_line((partition, y0), (partition, y0 + 10000), dxfattribs={"layer": "WALL"})
    msp.add_line((partition, y0 + 10000 + door), (partition, y0 + depth),
                 dxfattribs={"layer": "WALL"})
    # Two doors: the leaf standing open and its swing, in the partition and the front wall.
    for (x, y), (leaf_x, leaf_y) in (((partition, y0 + 10000), (door, 0)),
                                     ((x0 + 24000, y0), (0, door))):
        msp.add_line((x, y), (x + leaf_x, y + leaf_y), dxfattribs={"layer": "DOOR"})
        msp.add_arc((x, y), door, 0, 90, dxfattribs={"layer": "DOOR"})
    msp.add_text("X1", height=800, dxfattribs={"layer": "A-GRID", "insert": (x0 - 400, y0 + 26500)})
    doc.add_xref_def("grid.dxf", "grid")
    msp.add_blockref("grid", (x0, y0, 0))
    return doc


def equip():
    doc = new_drawing([("EQUIP", 1)])
    msp = doc.modelspace()
    for name, x, y in (("AHU-1", 8000, 36000), ("AHU-2", 26000, 36000)):
        msp.add_lwpolyline([(x, y), (x + 3000, y), (x + 3000, y + 2000), (x, y + 2000)],
                           close=True, dxfattribs={"layer": "EQUIP"})
        msp.add_text(name, height=500, dxfattribs={"layer": "EQUIP", "insert": (x + 500, y + 750)})
    return doc


def grid():
    doc = new_drawing([("A-GRID", 8)])
    for x in (0.0, 12000.0, 24000.0, 36000.0):
        doc.modelspace().add_line((x, -2000), (x, 26000), dxfattribs={"layer": "A-GRID"})
    return doc


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
    targets = {root / "data" / "System" / "Custom" / "xreforg.dxf": origin_symbol}
    folder = root / "data" / "Drawings" / "xref"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in (("plan", plan), ("arch", arch), ("equip", equip), ("grid", grid)):
        targets[folder / f"{name}.dxf"] = make
    for target, make in targets.items():
        make().saveas(target)
        print(target)


if __name__ == "__main__":
    main()
