#!/usr/bin/python3
"""Writes data/Drawings/guidelines.dxf, the plan examples/guidelines.scr draws construction lines
and a text leader on.

The plan (millimetres, R2010) holds the frame KX_WAKU at the origin, its outline (0,0)-(8400,5940)
and its record KX_WAKU "100" (scale 1:100); a base line (0,0)-(1000,0) (A-GRID); a polyline with an
arc segment (A-GRID); two wall lines, x 3000 and x 6000 from y 500 to y 5500 (A-WALL); single-line
texts "EPS", "PS" rotated 90 degrees and one without characters (A-ANNO); and a multi-line text
"機械室" (A-ANNO).

Usage: make_guidelines_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

WIDTH, HEIGHT = 8400.0, 5940.0


def plan():
    doc = ezdxf.new("R2010", setup=True)
    doc.units = ezdxf.units.MM
    for name, colour in (("A-GRID", 8), ("A-WALL", 7), ("A-ANNO", 2)):
        doc.layers.add(name, color=colour)
    doc.appids.add("KX_WAKU")
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], close=True)
    msp = doc.modelspace()
    ref = msp.add_blockref("KX_WAKU", (0, 0, 0))
    ref.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    msp.add_line((0, 0), (1000, 0), dxfattribs={"layer": "A-GRID"})
    msp.add_lwpolyline([(1500, 4500, 0), (2500, 4500, 1.0), (2500, 5000, 0)],
                       format="xyb", dxfattribs={"layer": "A-GRID"})
    for x in (3000.0, 6000.0):
        msp.add_line((x, 500), (x, 5500), dxfattribs={"layer": "A-WALL"})
    msp.add_text("EPS", height=200, dxfattribs={"layer": "A-ANNO", "insert": (4000, 4000)})
    msp.add_text("PS", height=200, rotation=90,
                 dxfattribs={"layer": "A-ANNO", "insert": (7000, 2000)})
    msp.add_text("", height=200, dxfattribs={"layer": "A-ANNO", "insert": (7500, 4500)})
    msp.add_mtext("機械室", dxfattribs={"layer": "A-ANNO", "insert": (4000, 5000),
                                       "char_height": 200})
    return doc


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    out = root / "data" / "Drawings" / "guidelines.dxf"
    plan().saveas(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
