#!/usr/bin/env python3
"""Writes the sample composite and standard drawings of data/Parts/複合図 and data/Parts/標準図.

複合図/バルブ組.dxf: a valve set to join into a pipe run. A gate-valve part (block KK-GV, its
connection points on _KX_CONNECT at x = -150 and 150) at the origin, carrying KX_LINK (kind 0)
and KX_ATTR with S401 2000, and a strainer part (block KK-ST) 300 above it at S401 2300, with the
drawing's own two connection points at (-150, 0) and (150, 0), in line.
複合図/点検口.dxf: an access panel, a square with its diagonals and no connection points.
複合図/点検口.dwg: a placeholder of the same base name (the host reads the DXF beside it);
複合図/旧図面.dwg: a placeholder with no DXF beside it (it cannot be read).
標準図/標準架台.dxf: a stand, a rectangle on two legs.

Run from this folder: /usr/bin/python3 make_composite_drawings.py ../../../../../data/Parts
"""
import sys
from pathlib import Path

import ezdxf

CONNECT = "_KX_CONNECT"
PART_LAYER = "KIKI"


def part_block(doc, name, half, shape):
    block = doc.blocks.new(name)
    for x in (-half, half):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
    shape(block)
    return block


def gate_valve(block):
    block.add_lwpolyline([(-150, 60), (150, -60), (150, 60), (-150, -60)], close=True,
                         dxfattribs={"layer": PART_LAYER})


def strainer(block):
    block.add_lwpolyline([(-100, -40), (100, -40), (100, 40), (-100, 40)], close=True,
                         dxfattribs={"layer": PART_LAYER})
    block.add_line((-60, 40), (0, -40), dxfattribs={"layer": PART_LAYER})


def add_part(doc, msp, name, at, level):
    ref = msp.add_blockref(name, at, dxfattribs={"layer": PART_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|")])
    ref.set_xdata("KX_ATTR", [(1000, f"1|{name}|1|"), (1000, f"S401|{level}|0|0|0|0|")])


def new_doc():
    doc = ezdxf.new("R2018")
    for app in ("KX_LINK", "KX_ATTR"):
        doc.appids.new(app)
    for layer in (CONNECT, PART_LAYER):
        doc.layers.new(layer)
    return doc


def valve_set(path):
    doc = new_doc()
    msp = doc.modelspace()
    part_block(doc, "KK-GV", 150, gate_valve)
    part_block(doc, "KK-ST", 100, strainer)
    add_part(doc, msp, "KK-GV", (0, 0), 2000)
    add_part(doc, msp, "KK-ST", (0, 300), 2300)
    msp.add_line((0, 60), (0, 260), dxfattribs={"layer": PART_LAYER})
    for x in (-150, 150):
        msp.add_point((x, 0), dxfattribs={"layer": CONNECT})
    doc.saveas(path)


def access_panel(path):
    doc = new_doc()
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (450, 0), (450, 450), (0, 450)], close=True)
    msp.add_line((0, 0), (450, 450))
    msp.add_line((0, 450), (450, 0))
    doc.saveas(path)


def stand(path):
    doc = new_doc()
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 200), (800, 200), (800, 300), (0, 300)], close=True)
    for x in (50, 750):
        msp.add_line((x, 0), (x, 200))
    doc.saveas(path)


def main(parts):
    composite = parts / "複合図"
    standard = parts / "標準図"
    composite.mkdir(parents=True, exist_ok=True)
    standard.mkdir(parents=True, exist_ok=True)
    valve_set(composite / "バルブ組.dxf")
    access_panel(composite / "点検口.dxf")
    (composite / "点検口.dwg").write_text("placeholder: the drawing is 点検口.dxf beside it\n")
    (composite / "旧図面.dwg").write_text("placeholder: no drawing of this name can be read\n")
    stand(standard / "標準架台.dxf")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
