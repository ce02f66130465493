#!/usr/bin/python3
"""Writes data/Drawings/block3d_box.dxf, the drawing examples/block3d_make.scr turns into a 3D
equipment block.

The drawing (millimetres, R2010) holds the frame KX_WAKU at the origin, its outline
(0,0)-(8400,5940) and its records KX_PROJECT "P1" and KX_FLOOR "1F" (the sample project, floor 1F at
level 0); and a box of six 3D faces on layer EQUIP from (2000,2000,0) to (3000,2600,800): its left
face x 2000 takes a pipe connection point, its right face x 3000 a duct connection point.

Usage: make_block3d_box.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

WIDTH, HEIGHT = 8400.0, 5940.0
LOW = (2000.0, 2000.0, 0.0)
HIGH = (3000.0, 2600.0, 800.0)


def box_faces():
    (x0, y0, z0), (x1, y1, z1) = LOW, HIGH
    return [
        [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)],  # bottom
        [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],  # top
        [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],  # front
        [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)],  # back
        [(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)],  # left
        [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)],  # right
    ]


def drawing():
    doc = ezdxf.new("R2010", setup=True)
    doc.units = ezdxf.units.MM
    doc.layers.add("EQUIP", color=4)
    for app in ("KX_WAKU", "KX_PROJECT", "KX_FLOOR"):
        doc.appids.add(app)
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], close=True)
    msp = doc.modelspace()
    ref = msp.add_blockref("KX_WAKU", (0, 0, 0))
    ref.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    ref.set_xdata("KX_PROJECT", [(1000, "P1")])
    ref.set_xdata("KX_FLOOR", [(1000, "1F")])
    for face in box_faces():
        msp.add_3dface(face, dxfattribs={"layer": "EQUIP"})
    return doc


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    out = root / "data" / "Drawings" / "block3d_box.dxf"
    drawing().saveas(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
