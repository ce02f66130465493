#!/usr/bin/python3
"""Writes the section-mark drawings below data/System/断面生成: the letters the section dialog
offers (断面記号.csv), the two mark drawings placed at the ends of a section line (断面記号左.dxf
at its first point, 断面記号右.dxf at its second) and the section title (断面表記.dxf). Each mark
is drawn with its end of the section line at the origin: a stem along the line, an arrow pointing
to the viewing side (+y), one TEXT that takes the section letter and one POINT on the connection
layer "11" at the origin. The title holds the letter text "A" and the caption "A-A 1:50".

It also writes the section view of the sample plan's elbows (SSNM "ELB", view "03" by the row
"GV|0|0|03|0|1" of 断面連動.csv), ELB-03.dxf in the route-part index folder
data/Parts/経路部品/配管部品: the elbow seen along its outgoing leg, a short stub of the incoming
pipe ending in the circle of the leg turning away, its centre at the origin, with one connection
point on "11" there.

Usage: make_section_mark_drawings.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

CONNECT_LAYER = "11"
MARK_LAYER = "0"


def mark(path, stem_direction):
    """One mark; stem_direction -1 draws the stem to the left of the origin, +1 to the right."""
    doc = ezdxf.new("R2010")
    doc.layers.add(CONNECT_LAYER)
    msp = doc.modelspace()
    tip = (stem_direction * 300, 0)
    msp.add_line((0, 0), tip, dxfattribs={"layer": MARK_LAYER})
    # The arrow at the stem's outer end points to the viewing side.
    msp.add_line(tip, (tip[0], 250), dxfattribs={"layer": MARK_LAYER})
    msp.add_line((tip[0], 250), (tip[0] - 50, 150), dxfattribs={"layer": MARK_LAYER})
    msp.add_line((tip[0], 250), (tip[0] + 50, 150), dxfattribs={"layer": MARK_LAYER})
    text = msp.add_text("A", height=250, dxfattribs={"layer": MARK_LAYER})
    text.dxf.insert = (tip[0] + stem_direction * 100, 50)
    msp.add_point((0, 0), dxfattribs={"layer": CONNECT_LAYER})
    doc.saveas(path)


def title(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    letter = msp.add_text("A", height=300)
    letter.dxf.insert = (0, 400)
    caption = msp.add_text("A-A 1:50", height=250)
    caption.dxf.insert = (0, 0)
    doc.saveas(path)


def elbow_section(path):
    doc = ezdxf.new("R2000")
    for layer in ("2", CONNECT_LAYER):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_line((-60, 30), (0, 30), dxfattribs={"layer": "2"})
    msp.add_line((-60, -30), (0, -30), dxfattribs={"layer": "2"})
    msp.add_circle((0, 0), 30, dxfattribs={"layer": "2"})
    msp.add_point((0, 0), dxfattribs={"layer": CONNECT_LAYER})
    doc.saveas(path)


def main(root):
    folder = Path(root) / "data" / "System" / "断面生成"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "断面記号.csv").write_text("A|B|C\n", encoding="ascii")
    mark(folder / "断面記号左.dxf", -1)
    mark(folder / "断面記号右.dxf", 1)
    title(folder / "断面表記.dxf")
    parts = Path(root) / "data" / "Parts" / "経路部品" / "配管部品"
    elbow_section(parts / "ELB-03.dxf")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
