#!/usr/bin/python3
"""Writes the double-line drawings the sample equipment lists name by SSDNM where the sample had
none (data/Parts/機器).

Each drawing D<name>-<view>.dxf (FCUD-01.dxf for the fan-coil lists) is the footprint of the
part's single-line drawing <name>-<view>.dxf (the fan-coil one of 空調機器): its outline as a closed box on
layer "2", an inner box 50 in from it on "2" (the second line), the single-line drawing's
connection points (POINT on "11") in their places. A list whose single-line drawing is missing
gets a box 600 by 600 on the origin. The names begin with D because a drawing name beginning
with P is a parametric code to the placement.

Run: /usr/bin/python3 tools/testing/make_double_line_equipment.py data/Parts/機器
"""
import os
import sys

import ezdxf
from ezdxf import bbox

# (folder, single-line drawing from the root, double-line drawing, views)
DRAWINGS = [
    ("ポンプ", "ポンプ/P100", "DP100", ("01", "05")),
    ("ポンプ", "ポンプ/PUMP-A", "DPUMP-A", ("01", "03", "05")),
    ("空調機器/ファン", "空調機器/ファン/FAN", "DFAN", ("01",)),
    ("空調機器/ファン", "空調機器/ファン/PDAMPER", "DPDAMPER", ("01",)),
    ("空調機器/ファン", "空調機器/FCU", "FCUD", ("01",)),
    ("換気機器", "空調機器/FCU", "FCUD", ("01",)),
    ("照明", "照明/LT-A", "DLT-A", ("01",)),
    ("照明", "照明/PLT-B", "DPLT-B", ("01",)),
]
INSET = 50.0
DEFAULT_HALF = 300.0


def single_line_shape(path):
    """The extents and connection points of a single-line drawing; a default box without one."""
    if not os.path.exists(path):
        return (-DEFAULT_HALF, -DEFAULT_HALF, DEFAULT_HALF, DEFAULT_HALF), []
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    points = [e.dxf.location for e in msp.query("POINT")]
    box = bbox.extents(e for e in msp if e.dxftype() != "POINT")
    if not box.has_data or box.size.x <= 2 * INSET or box.size.y <= 2 * INSET:
        return (-DEFAULT_HALF, -DEFAULT_HALF, DEFAULT_HALF, DEFAULT_HALF), points
    return (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y), points


def rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def write_double_line(path, extents, points):
    x0, y0, x1, y1 = extents
    doc = ezdxf.new("R2000")
    for layer in ("2", "11"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_lwpolyline(rectangle(x0, y0, x1, y1), close=True, dxfattribs={"layer": "2"})
    msp.add_lwpolyline(rectangle(x0 + INSET, y0 + INSET, x1 - INSET, y1 - INSET), close=True,
                       dxfattribs={"layer": "2"})
    for point in points:
        msp.add_point(point, dxfattribs={"layer": "11"})
    doc.saveas(path)


def main(root):
    for folder, single, double, views in DRAWINGS:
        for view in views:
            source = os.path.join(root, f"{single}-{view}.dxf")
            extents, points = single_line_shape(source)
            write_double_line(os.path.join(root, folder, f"{double}-{view}.dxf"), extents, points)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
