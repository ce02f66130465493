#!/usr/bin/python3
"""Writes the double-line gasket and flange drawings of the sample installation: one drawing
"その他部品/RBSD<size>x<size>-01.dxf" below the route-parts index (配管部品) for each size of the
sample material tables. The gasket and flange part tables (GSK-RF, FLG-RF) both name it. Like
RBSD-01.dxf it is drawn on layer "2" with its connection points on "11"; it is a disc seen from
the side: a band GASKET_THICKNESS thick across the pipe, as wide as the flange of that size, its
connection points on both faces (the origin on one of them), so that the parts placed at a port
take up their thickness along the route.

Usage: make_flange_drawings.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

# The thickness GSK-RF.csv gives in GSKT.
GASKET_THICKNESS = 3.0
# Size (A) and outer diameter of a 10K flange of that size.
FLANGE_DIAMETERS = {15: 95, 20: 100, 25: 125, 32: 135, 40: 140, 50: 155, 65: 175, 80: 185,
                    100: 210}


def write_drawing(path: Path, diameter: float, thickness: float):
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    for layer in ("2", "11"):
        doc.layers.add(layer)
    half = diameter / 2.0
    space.add_lwpolyline([(0, -half), (thickness, -half), (thickness, half), (0, half)],
                         close=True, dxfattribs={"layer": "2"})
    space.add_point((0, 0), dxfattribs={"layer": "11"})
    space.add_point((thickness, 0), dxfattribs={"layer": "11"})
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder = root / "data" / "Parts" / "経路部品" / "配管部品" / "その他部品"
    for size, diameter in FLANGE_DIAMETERS.items():
        write_drawing(folder / f"RBSD{size}x{size}-01.dxf", diameter, GASKET_THICKNESS)


if __name__ == "__main__":
    main()
