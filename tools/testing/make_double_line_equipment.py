#!/usr/bin/python3
"""Writes the double-line drawings of the sample equipment lists (data/Parts/機器) and names them
in the lists by SSDNM (the add-in placement's drawing in single-line; SDNM, its drawing in
double-line, stays the palette's).

Each drawing D<name>-<view>.dxf (FCUD-01.dxf for the fan-coil lists) serves both displays: the
lines of the part's single-line drawing <name>-<view>.dxf (the fan-coil one of 空調機器) on the
single-line layer "1"; its outline as a closed box on the double-line layer "2" with an inner box
50 in from it on "2" (the second line); the single-line drawing's connection points (POINT on
"11") in their places. A part whose single-line drawing is missing gets a box 600 by 600 on the
origin. SSNM keeps naming the single-line drawing.

Run: /usr/bin/python3 tools/testing/make_double_line_equipment.py data/Parts/機器
"""
import os
import sys
from pathlib import Path

import ezdxf
from ezdxf import bbox

# (folder, single-line drawing from the root, double-line drawing, views)
DRAWINGS = [
    ("ポンプ", "ポンプ/P100", "DP100", ("01", "05")),
    ("ポンプ", "ポンプ/PUMP-A", "DPUMP-A", ("01", "03", "05")),
    ("空調機器/ファン", "空調機器/ファン/FAN", "DFAN", ("01",)),
    ("空調機器/ファン", "空調機器/ファン/PDAMPER", "DPDAMPER", ("01",)),
    ("空調機器", "空調機器/FCU", "FCUD", ("01",)),
    ("空調機器/ファン", "空調機器/FCU", "FCUD", ("01",)),
    ("換気機器", "空調機器/FCU", "FCUD", ("01",)),
    ("照明", "照明/LT-A", "DLT-A", ("01",)),
    ("照明", "照明/PLT-B", "DPLT-B", ("01",)),
]
NAME_KEYS = ("SDNM", "SSDNM")
# (list, its double-line drawing, the keys that name it). SDNM stays the palette's and the design
# manager's double-line drawing (their views, FAN-03 for one).
LISTS = [
    ("ポンプ/P100.csv", "DP100", ("SSDNM",)),
    ("ポンプ/PUMP-A.csv", "DPUMP-A", ("SSDNM",)),
    ("空調機器/ファン/FAN.csv", "DFAN", ("SSDNM",)),
    ("空調機器/ファン/PDAMPER.csv", "DPDAMPER", ("SSDNM",)),
    ("空調機器/ファン/AC-B.csv", "FCUD", ("SSDNM",)),
    ("空調機器/AC-A.csv", "FCUD", ("SSDNM",)),
    ("換気機器/FAN-B.csv", "FCUD", ("SSDNM",)),
    ("照明/LT-A.csv", "DLT-A", ("SSDNM",)),
    ("照明/PLT-B.csv", "DPLT-B", ("SSDNM",)),
]
# Rows a list loses: the damper's parameter drawing PDAMPER.csw, which the sample does not hold;
# without it the damper is a plain part drawn from PDAMPER-<view>.dxf, not a parametric one.
DROPPED = {"空調機器/ファン/PDAMPER.csv": ("SPNM",)}
INSET = 50.0
DEFAULT_HALF = 300.0


def single_line_shape(path):
    """The extents, connection points and lines of a single-line drawing; a default box and no
    lines without one."""
    default = (-DEFAULT_HALF, -DEFAULT_HALF, DEFAULT_HALF, DEFAULT_HALF)
    if not os.path.exists(path):
        return default, [], []
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    points = [e.dxf.location for e in msp.query("POINT")]
    lines = [e for e in msp if e.dxftype() != "POINT"]
    box = bbox.extents(lines)
    if not box.has_data or box.size.x <= 2 * INSET or box.size.y <= 2 * INSET:
        return default, points, lines
    return (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y), points, lines


def rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def write_double_line(path, extents, points, lines):
    x0, y0, x1, y1 = extents
    doc = ezdxf.new("R2000")
    for layer in ("1", "2", "11"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    if lines:
        for line in lines:
            copy = line.copy()
            copy.dxf.layer = "1"
            msp.add_entity(copy)
    else:
        msp.add_lwpolyline(rectangle(x0, y0, x1, y1), close=True, dxfattribs={"layer": "1"})
    msp.add_lwpolyline(rectangle(x0, y0, x1, y1), close=True, dxfattribs={"layer": "2"})
    msp.add_lwpolyline(rectangle(x0 + INSET, y0 + INSET, x1 - INSET, y1 - INSET), close=True,
                       dxfattribs={"layer": "2"})
    for point in points:
        msp.add_point(point, dxfattribs={"layer": "11"})
    doc.saveas(path)


def with_drawing_names(text, name, keys):
    """The list's rows with the keys (SDNM, SSDNM) naming the drawing; a missing one is added
    after SSNM in the form of the SSNM row."""
    rows = text.split("\r\n")
    key_at = lambda fields: 2 if len(fields) > 3 and fields[2] in ("SSNM",) + NAME_KEYS else 0
    found = set()
    for i, row in enumerate(rows):
        fields = row.split("|")
        at = key_at(fields)
        if len(fields) > at + 1 and fields[at] in keys:
            fields[at + 1] = name
            rows[i] = "|".join(fields)
            found.add(fields[at])
    for key in reversed(keys):
        if key in found:
            continue
        for i, row in enumerate(rows):
            fields = row.split("|")
            at = key_at(fields)
            if len(fields) > at + 1 and fields[at] == "SSNM":
                fields[at], fields[at + 1] = key, name
                rows.insert(i + 1, "|".join(fields))
                break
    return "\r\n".join(rows)


def write_list(path, name, keys, dropped=()):
    text = path.read_bytes().decode("cp932")
    text = "\r\n".join(row for row in text.split("\r\n")
                        if not any(row.split("|")[i:i + 1] == [key]
                                   for key in dropped for i in (0, 2)))
    temporary = path.with_suffix(".tmp")
    temporary.write_bytes(with_drawing_names(text, name, keys).encode("cp932"))
    temporary.replace(path)


def main(root):
    for folder, single, double, views in DRAWINGS:
        for view in views:
            source = os.path.join(root, f"{single}-{view}.dxf")
            extents, points, lines = single_line_shape(source)
            write_double_line(os.path.join(root, folder, f"{double}-{view}.dxf"), extents, points,
                              lines)
    for relative, name, keys in LISTS:
        write_list(Path(root) / relative, name, keys, DROPPED.get(relative, ()))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
