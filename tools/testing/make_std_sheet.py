#!/usr/bin/python3
"""Writes data/Drawings/std_sheet.dxf, a sheet of standard drawings for the standard-drawing add-in
KXOStdInfo.arx: the default grid of its settings (3 x 3 frames of 28000 x 19800 from 0,0), whose
bottom row holds three standard drawings, each framed by a rectangle on WAKU with a title and a
pump symbol, and named by its sheet-number text on layer 5: "A-1" carries two information groups
(KX_STDINF01 and KX_STDINF02, two header records and item records each, 25 fields) and a size
table of two rows (symbol, name, size, unit count) with its placement point on layer 4;
"Ａ－２" (full-width) carries no information; "A-3" neither. The texts are 1000 high, readable in a picture of one frame.

Usage: make_std_sheet.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

WIDTH, HEIGHT = 28000.0, 19800.0
FIELDS = 25
HEADERS = [
    ["記号/台数", "機器名称", "工事項目", "A材/別途", "図記号", "部材", "寸法1", " ", "寸法2", "",
     "寸法3", "", "材質", "仕様", "数量", "呼称", "", "備考"],
    ["", "", "", "", "", "", "mm", "", "mm", "", "mm", "", "", "", "", "", "", ""],
]
GROUPS = [
    [["P-1/1", "給水ポンプ", "機器据付", "A", "P", "ポンプ", "", "", "", "", "", "", "", "", "1", "台"],
     ["1", "", "配管", "", "", "鋼管", "50", "A", "", "", "", "", "SGP", "白", "6", "m"]],
    [["P-2/1", "排水ポンプ", "機器据付", "1", "P", "ポンプ", "", "", "", "", "", "", "", "", "1", "台"]],
]
TABLE_X = 13500.0  # the placement point: the size table's top-left corner
SIZE_ROWS = [("P-1", "給水ポンプ", "50", "1"), ("P-2", "排水ポンプ", "40", "1")]


def record(fields):
    return ",".join((fields + [""] * FIELDS)[:FIELDS])


def add_frame(space, column, sheet_no, title):
    left = column * WIDTH
    inset = 500.0
    space.add_lwpolyline([(left + inset, inset), (left + WIDTH - inset, inset),
                          (left + WIDTH - inset, HEIGHT - inset), (left + inset, HEIGHT - inset)],
                         close=True, dxfattribs={"layer": "WAKU"})
    space.add_text(title, height=1000, dxfattribs={"layer": "0", "insert": (left + 2000, 17500)})
    # A pump symbol: a circle with its outlet.
    space.add_circle((left + 8000, 9000), 2000, dxfattribs={"layer": "0"})
    space.add_line((left + 10000, 9000), (left + 14000, 9000), dxfattribs={"layer": "0"})
    return space.add_text(sheet_no, height=1000,
                          dxfattribs={"layer": "5", "insert": (left + 22000, 1500)})


def add_size_table(space, left):
    space.add_point((left + TABLE_X, 14000), dxfattribs={"layer": "4"})
    top, row_height, widths = 14000.0, 1500.0, (2500.0, 7500.0, 1500.0, 1500.0)
    right = left + TABLE_X + sum(widths)
    for row in range(len(SIZE_ROWS) + 1):
        y = top - row * row_height
        space.add_line((left + TABLE_X, y), (right, y), dxfattribs={"layer": "0"})
    x = left + TABLE_X
    for width in (0.0,) + widths:
        x += width
        space.add_line((x, top), (x, top - len(SIZE_ROWS) * row_height), dxfattribs={"layer": "0"})
    for row, cells in enumerate(SIZE_ROWS):
        x = left + TABLE_X
        for cell, width in zip(cells, widths):
            space.add_text(cell, height=1000, dxfattribs={
                "layer": "0", "insert": (x + 200, top - (row + 1) * row_height + 250)})
            x += width


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    doc = ezdxf.new("R2010")
    for layer in ("WAKU", "4", "5"):
        doc.layers.add(layer)
    space = doc.modelspace()
    informed = add_frame(space, 0, "A-1", "給水ポンプ廻り標準図")
    add_size_table(space, 0.0)
    add_frame(space, 1, "Ａ－２", "排水ポンプ廻り標準図")
    add_frame(space, 2, "A-3", "送風機廻り標準図")
    for number, items in enumerate(GROUPS, start=1):
        app = f"KX_STDINF{number:02d}"
        doc.appids.new(app)
        texts = [record(HEADERS[0]), record(HEADERS[1])] + [record(item) for item in items]
        informed.set_xdata(app, [(1000, text) for text in texts])
    doc.saveas(root / "data/Drawings/std_sheet.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
