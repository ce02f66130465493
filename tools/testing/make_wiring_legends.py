#!/usr/bin/python3
"""Writes the legend-check drawings of data/Drawings/wiring_legends/ and the wire-count marks
3.dxf, 空配管.dxf, J2.dxf, J3.dxf and J3E.dxf of data/System/配線条数/.

The three drawings are one floor set: each carries the drawing property PICKUP_GID
"PICKUP:20260105-093000", so that KX_WIREHANREI in any of them lists the other two as check
targets. Parts are built as in make_pickup_wiring_plan.py; a wiring piece's wire count is its
strokes, short lines on the wire-size layer "_KX_配線サイズ" inside its block.

  a.dxf   a board (分電盤) with a run of 2 strokes and a run of 3 strokes, a raceway, and a
               stub-out part (突き出し配管) with a run of 2 strokes leaving it (kind "U-2"); the
               legend table at x 20000: sample pieces of 2 and 3 strokes with their texts
               "IV1.6-2C" and "IV2.0-3C" beside them, not yet made legends (凡例化 does that)
  b.dxf   a board with runs of 2 and 4 strokes: the kind 4 has no legend in the set
  c.dxf   a board with a run of 2 strokes

The marks are drawn as the wire-count mark files are (layer "1" for the mark, "15" for the frame
of 1080 x 720 about the origin, AutoCAD 2000 format): 3.dxf three strokes 100 apart, 300 long at
60 degrees; 空配管.dxf the frame and a dashed bar, the empty conduit's mark; J2.dxf and J3.dxf two
and three such strokes, J3E.dxf three and an earth stroke.

Run: /usr/bin/python3 tools/testing/make_wiring_legends.py data
"""
import math
import os
import sys

import ezdxf

from make_pickup_plan import attribute_records, CONNECT, LENGTH, HIDE

APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU", "KX_FLOOR")
LAYERS = {"WIRE": 6, "RACEWAY": 5, "EQUIP": 2, "TEXT": 7}
WIRE_SIZE = "_KX_配線サイズ"
WIRE_LINK = "3|\\配線\\電力\\電灯コンセント設備|0|"
RACEWAY_LINK = "1|\\電路\\レースウエイ|0|"
PART_LINK = "0|\\機器|0|"
GROUP_ID = "PICKUP:20260105-093000"


def reference(msp, block, name, at, link, layer, attributes):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer, "linetype": "Continuous"})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    ref.set_xdata("KX_ATTR", attribute_records(name, attributes))
    return ref


def piece(doc, msp, a, b, strokes, link=WIRE_LINK, layer="WIRE"):
    """A wiring piece from a to b with its strokes at the middle."""
    block = doc.blocks.new_anonymous_block("U")
    far = (b[0] - a[0], b[1] - a[1])
    block.add_line((0, 0), far, dxfattribs={"layer": layer})
    for p in ((0, 0), far):
        block.add_point(p, dxfattribs={"layer": CONNECT})
        block.add_point(p, dxfattribs={"layer": LENGTH})
    middle = (far[0] / 2, far[1] / 2)
    for i in range(strokes):
        x = middle[0] - 50 * (strokes - 1) / 2 + 50 * i
        block.add_line((x - 10, middle[1] - 20), (x + 10, middle[1] + 20),
                       dxfattribs={"layer": WIRE_SIZE})
    length = round(math.hypot(*far))
    return reference(msp, block, "RT-WIRE", a, link, layer,
                     [("S401", "2800"), ("S304", str(length))])


def part(doc, msp, name, at, sbnm, connect, half):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-half[0], -half[1]), (half[0], -half[1]), (half[0], half[1]),
                          (-half[0], half[1])], close=True, dxfattribs={"layer": "EQUIP"})
    block.add_point(connect, dxfattribs={"layer": CONNECT})
    return reference(msp, block, name, at, PART_LINK, "EQUIP", [("SBNM", sbnm), ("S401", "0")])


def legend(doc, msp, y, strokes, text):
    piece(doc, msp, (20000, y), (22000, y), strokes)
    msp.add_text(text, height=300, dxfattribs={"layer": "TEXT", "insert": (22300, y - 150)})


def new_plan():
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, HIDE, WIRE_SIZE):
        doc.layers.add(name)
    for name, color in LAYERS.items():
        doc.layers.add(name, color=color)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    frame = msp.add_blockref("KX_WAKU", (0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "1F"), (1000, "3000")])
    part(doc, msp, "KK-BOARD", (0, 0), "分電盤", (300, 0), (300, 150))
    return doc, msp


def save_plan(doc, path):
    # Drawings saved by this version carry its stamp, and the floor set's group id.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000"), (300, "PICKUP_GID=" + GROUP_ID)])
    doc.saveas(path)


def plans(folder):
    doc, msp = new_plan()
    piece(doc, msp, (300, 0), (5000, 0), 2)
    piece(doc, msp, (300, 0), (300, -3000), 3)
    piece(doc, msp, (0, 5000), (6000, 5000), 0, RACEWAY_LINK, "RACEWAY")
    part(doc, msp, "KK-STUB", (8000, 0), "突き出し配管", (0, 0), (100, 100))
    piece(doc, msp, (8000, 0), (10000, 0), 2)
    legend(doc, msp, 0, 2, "IV1.6-2C")
    legend(doc, msp, -1000, 3, "IV2.0-3C")
    save_plan(doc, os.path.join(folder, "a.dxf"))

    doc, msp = new_plan()
    piece(doc, msp, (300, 0), (5000, 0), 2)
    piece(doc, msp, (300, 0), (300, -3000), 4)
    save_plan(doc, os.path.join(folder, "b.dxf"))

    doc, msp = new_plan()
    piece(doc, msp, (300, 0), (5000, 0), 2)
    save_plan(doc, os.path.join(folder, "c.dxf"))


def mark_frame(msp):
    for a, b in (((-540, -360), (540, -360)), ((540, -360), (540, 360)),
                 ((540, 360), (-540, 360)), ((-540, 360), (-540, -360))):
        msp.add_line(a, b, dxfattribs={"layer": "15"})


def stroke_mark(path, strokes, earth=False):
    """strokes strokes 300 long at 60 degrees, 100 apart; with earth, an upright earth stroke
    with its cap 100 after the last one; all centred on the origin inside the frame."""
    doc = ezdxf.new("R2000")
    for name in ("1", "15"):
        doc.layers.add(name)
    msp = doc.modelspace()
    dx, dy = 300 * math.cos(math.radians(60)), 300 * math.sin(math.radians(60))
    width = 100 * (strokes - 1) + dx + (100 if earth else 0)
    for i in range(strokes):
        x = -width / 2 + 100 * i
        msp.add_line((x, -dy / 2), (x + dx, dy / 2), dxfattribs={"layer": "1"})
    if earth:
        x = width / 2
        msp.add_line((x, -dy / 2), (x, dy / 2), dxfattribs={"layer": "1"})
        msp.add_line((x - 60, dy / 2), (x + 60, dy / 2), dxfattribs={"layer": "1"})
    mark_frame(msp)
    doc.saveas(path)


def stroke_marks(folder):
    """The wire-count marks of the sample symbol library: J2, J3 and J3E (three and earth)."""
    stroke_mark(os.path.join(folder, "J2.dxf"), 2)
    stroke_mark(os.path.join(folder, "J3.dxf"), 3)
    stroke_mark(os.path.join(folder, "J3E.dxf"), 3, earth=True)


def marks(folder):
    stroke_mark(os.path.join(folder, "3.dxf"), 3)

    doc = ezdxf.new("R2000")
    for name in ("1", "15"):
        doc.layers.add(name)
    msp = doc.modelspace()
    for i in range(3):
        msp.add_line((-300 + 220 * i, 0), (-180 + 220 * i, 0), dxfattribs={"layer": "1"})
    mark_frame(msp)
    doc.saveas(os.path.join(folder, "空配管.dxf"))


def main(root):
    drawings = os.path.join(root, "Drawings", "wiring_legends")
    counts = os.path.join(root, "System", "配線条数")
    os.makedirs(drawings, exist_ok=True)
    os.makedirs(counts, exist_ok=True)
    plans(drawings)
    marks(counts)
    stroke_marks(counts)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
