#!/usr/bin/python3
"""Writes data/System/KXiso.dxf, the template of an isometric drawing with a parts list
("KXiso.dwt" read as the DXF beside it): the plan template Kxce.dxf with the text style DimStyle
of the isometric dimensions, and in paper space a viewport on layer _KX_ISO_VPORT beside a parts
list table of 4 columns and 5 rows whose lines lie on _KX_TABLE_HORZ and _KX_TABLE_VERT.

Usage: make_iso_template.py [CHECKOUT]   (the checkout defaults to the folder two above this file)
"""
import sys
from pathlib import Path

import ezdxf

TOP = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent.parent
SOURCE = TOP / "data" / "System" / "Kxce.dxf"
TARGET = TOP / "data" / "System" / "KXiso.dxf"

# The sheet (A3, millimetres) and the table at its right edge.
SHEET_W, SHEET_H = 420.0, 297.0
TABLE_X, TABLE_TOP = 300.0, 287.0
COLUMN_W = [20.0, 40.0, 30.0, 20.0]
ROW_H = 8.0
ROWS = 5


def main() -> int:
    doc = ezdxf.readfile(SOURCE)
    for name, colour in (("_KX_ISO_VPORT", 8), ("_KX_TABLE_HORZ", 7), ("_KX_TABLE_VERT", 7)):
        if name not in doc.layers:
            doc.layers.add(name, color=colour)
    if "DimStyle" not in doc.styles:
        doc.styles.add("DimStyle", font="simplex.shx").dxf.width = 0.8
    layout = doc.layouts.active_layout()
    layout.add_viewport(center=(150.0, 148.5), size=(280.0, 277.0), view_center_point=(0, 0),
                        view_height=10000.0, dxfattribs={"layer": "_KX_ISO_VPORT"})
    right = TABLE_X + sum(COLUMN_W)
    bottom = TABLE_TOP - ROWS * ROW_H
    for row in range(ROWS + 1):
        y = TABLE_TOP - row * ROW_H
        layout.add_line((TABLE_X, y), (right, y), dxfattribs={"layer": "_KX_TABLE_HORZ"})
    x = TABLE_X
    for width in [0.0] + COLUMN_W:
        x += width
        layout.add_line((x, TABLE_TOP), (x, bottom), dxfattribs={"layer": "_KX_TABLE_VERT"})
    tmp = TARGET.with_suffix(".tmp")
    doc.saveas(tmp)
    tmp.replace(TARGET)
    return 0


if __name__ == "__main__":
    sys.exit(main())
