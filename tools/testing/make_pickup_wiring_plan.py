#!/usr/bin/python3
"""Writes pickup_wiring_plan.dxf, the wiring plan examples/pickup_wiring.scr picks up with
KX_OUTPUTPICKUP.

Parts are built as in make_pickup_plan.py: a reference to an anonymous block (KX_ELEMENT names
the part) with KX_LINK (route kind first, the part's folder second) and KX_ATTR; route pieces have
a connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end. The frame KX_WAKU
gives the scale 1:100.

  board      KK-BOARD (SBNM 分電盤) at (0,0), its connection point at (300,0): a circuit start
  wiring     kind 3, S401 2800: (300,0)-(3000,0)-(6000,0)-(6000,3000), and a branch
             (3000,0)-(3000,-2500) at the T of (3000,0)
  raceway    kind 1 in the folder 電路\\レースウエイ, S401 3000: (0,5000)-(4000,5000)-(8000,5000)
  riser      KK-RISER (SBNM 立上り引下げ) at (9000,0); an embedded run of wiring leaves it:
             (9000,0)-(12000,0)-(12000,2000)
  pipe       a 50 pipe (SC01 01 給水, S040 SGP, S401 2500) (0,8000)-(4000,8000): its row comes
             first, the wiring rows after it in the same list

Run: /usr/bin/python3 tools/testing/make_pickup_wiring_plan.py data/Drawings/pickup_wiring_plan.dxf
"""
import sys

import ezdxf

import make_pickup_plan
from make_pickup_plan import attribute_records, CONNECT, LENGTH, HIDE, PIPE

APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU", "KX_FLOOR")
LAYERS = {"WIRE": 6, "RACEWAY": 5, "EQUIP": 2, "PIPE": 4}
WIRE_LINK = "3|\\配線\\電力\\電灯コンセント設備|0|"
RACEWAY_LINK = "1|\\電路\\レースウエイ|0|"
PART_LINK = "0|\\機器|0|"


def reference(msp, block, name, at, link, layer, attributes):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    ref.set_xdata("KX_ATTR", attribute_records(name, attributes))
    return ref


def piece(doc, msp, a, b, link, layer, height):
    block = doc.blocks.new_anonymous_block("U")
    far = (b[0] - a[0], b[1] - a[1])
    block.add_line((0, 0), far, dxfattribs={"layer": layer})
    for p in ((0, 0), far):
        block.add_point(p, dxfattribs={"layer": CONNECT})
        block.add_point(p, dxfattribs={"layer": LENGTH})
    length = round((far[0] ** 2 + far[1] ** 2) ** 0.5)
    return reference(msp, block, "RT-WIRE", a, link, layer,
                     [("S401", str(height)), ("S304", str(length))])


def part(doc, msp, name, at, sbnm, connect, half):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-half[0], -half[1]), (half[0], -half[1]), (half[0], half[1]),
                          (-half[0], half[1])], close=True, dxfattribs={"layer": "EQUIP"})
    block.add_point(connect, dxfattribs={"layer": CONNECT})
    return reference(msp, block, name, at, PART_LINK, "EQUIP", [("SBNM", sbnm), ("S401", "0")])


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, HIDE):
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
    for a, b in (((300, 0), (3000, 0)), ((3000, 0), (6000, 0)), ((6000, 0), (6000, 3000)),
                 ((3000, 0), (3000, -2500))):
        piece(doc, msp, a, b, WIRE_LINK, "WIRE", 2800)
    for a, b in (((0, 5000), (4000, 5000)), ((4000, 5000), (8000, 5000))):
        piece(doc, msp, a, b, RACEWAY_LINK, "RACEWAY", 3000)
    part(doc, msp, "KK-RISER", (9000, 0), "立上り引下げ", (0, 0), (100, 100))
    for a, b in (((9000, 0), (12000, 0)), ((12000, 0), (12000, 2000))):
        piece(doc, msp, a, b, WIRE_LINK, "WIRE", 2800)
    make_pickup_plan.piece(doc, msp, "RT-PIPE", (0, 8000), (4000, 8000), 1, "PIPE",
                           [*PIPE, ("S120", "50")])

    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.saveas(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
