#!/usr/bin/python3
"""Writes data/System/KX3D/DRT-01.dxf and PRT-01.dxf: the straight-piece templates of the 3D route
editing add-in's preview, each one straight piece of length 1 along the X axis (x from 0 to 1),
its section centred on the axis: DRT-01 a square of side 1 (the square duct), PRT-01 a
twelve-sided ring of radius 0.5 (pipes and round ducts). The sides are 3D faces and the two end
rings closed 3D polylines, all in colour ByBlock so that a piece takes its reference's colour;
the two ends are points on KXCONECT_LAYER. The preview scales a piece by (length, first size,
second size).

Usage: make_kx3d_templates.py [DATA_DIR]   (default: data beside tools/)
"""
import math
import sys
from pathlib import Path

import ezdxf

BYBLOCK = 0


def write_template(path: Path, section: list) -> None:
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 4
    doc.layers.add("KXCONECT_LAYER")
    msp = doc.modelspace()
    n = len(section)
    for i in range(n):
        (y0, z0), (y1, z1) = section[i], section[(i + 1) % n]
        msp.add_3dface([(0, y0, z0), (1, y0, z0), (1, y1, z1), (0, y1, z1)],
                       dxfattribs={"color": BYBLOCK})
    for x in (0, 1):
        msp.add_polyline3d([(x, y, z) for y, z in section], close=True,
                           dxfattribs={"color": BYBLOCK})
    for x in (0, 1):
        msp.add_point((x, 0, 0), dxfattribs={"layer": "KXCONECT_LAYER"})
    doc.saveas(path)


def main() -> int:
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    folder = data / "System" / "KX3D"
    square = [(0.5, 0.5), (-0.5, 0.5), (-0.5, -0.5), (0.5, -0.5)]
    ring = [(0.5 * math.cos(2 * math.pi * i / 12), 0.5 * math.sin(2 * math.pi * i / 12))
            for i in range(12)]
    write_template(folder / "DRT-01.dxf", square)
    write_template(folder / "PRT-01.dxf", ring)
    return 0


if __name__ == "__main__":
    sys.exit(main())
