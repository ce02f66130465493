#!/usr/bin/python3
"""Writes cable_floor.dxf, the floor of the cable-information jobs: six pieces of equipment that
the sample cable list PLANT1/B棟 names, the wiring between them, and one piece of equipment of
another facility.

Parts are built as in make_pickup_plan.py: a reference to an anonymous block (KX_ELEMENT names
the part) with KX_LINK (route kind first) and KX_ATTR; wiring pieces (kind 3) have a connection
point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end and their length in S304 (mm).
Equipment (kind 0) is a rectangle with its connection points, S225 0.5 (m) and its level S401.

  KK-1  分電盤  at (0,0), points (500,0) and (0,-500)
  KK-2  ポンプ  at (10000,0), points (9500,0) and (10500,0)
  KK-3  ファン  at (0,-5000), point (0,-4500), S401 300
  KK-4  制御盤  at (15500,0), points (15000,0), (16000,0) and (15500,-500)
  KK-5  照明盤  at (20500,0), points (20000,0) and (20500,-500)
  KK-6  換気扇  at (18000,-5000), points (15500,-4500) and (20500,-4500)
  KK-1 to KK-2  two parallel chains: (500,0)-(5000,0)-(9500,0), 9 m, and the longer
                (500,0)-(500,3000)-(9500,3000)-(9500,0), 15 m
  KK-1 to KK-3  (0,-500)-(0,-2000), the riser RBS-1 (0,-2000)-(0,-2500) stepping S401 from
                2800 to 1000, then (0,-2500)-(0,-4500)
  KK-2 to KK-4  (10500,0)-(15000,0);  KK-4 to KK-5  (16000,0)-(20000,0)
  KK-4 to KK-6  (15500,-500)-(15500,-4500);  KK-5 to KK-6  (20500,-500)-(20500,-4500)
  KK-2 of C棟   already marked (CB01 KK-2, CB02 ポンプ, CB11 C棟) at (10000,10000), with a piece
                (10500,10000)-(12000,10000)

Run: /usr/bin/python3 tools/testing/make_cable_floor.py data/Drawings/cable_floor.dxf
"""
import sys

import ezdxf

from make_pickup_plan import attribute_records, CONNECT, LENGTH, HIDE

APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR")
LAYERS = {"WIRE": 6, "EQUIP": 2}
WIRE_LINK = "3|\\配線\\電力\\動力設備|0|"
PART_LINK = "0|\\機器|0|"

EQUIPMENT = (
    ("KK-1", "分電盤", (0, 0), ((500, 0), (0, -500)), 2800, ()),
    ("KK-2", "ポンプ", (10000, 0), ((9500, 0), (10500, 0)), 2800, ()),
    ("KK-3", "ファン", (0, -5000), ((0, -4500),), 300, ()),
    ("KK-4", "制御盤", (15500, 0), ((15000, 0), (16000, 0), (15500, -500)), 2800, ()),
    ("KK-5", "照明盤", (20500, 0), ((20000, 0), (20500, -500)), 2800, ()),
    ("KK-6", "換気扇", (18000, -5000), ((15500, -4500), (20500, -4500)), 2800, ()),
    ("KK-2", "ポンプ", (10000, 10000), ((10500, 10000),), 2800,
     (("CB01", "KK-2"), ("CB02", "ポンプ"), ("CB00", ""), ("CB11", "C棟"))),
)

PIECES = (
    ("RT-1", (500, 0), (5000, 0), 2800),
    ("RT-1", (5000, 0), (9500, 0), 2800),
    ("RT-1", (500, 0), (500, 3000), 2800),
    ("RT-1", (500, 3000), (9500, 3000), 2800),
    ("RT-1", (9500, 3000), (9500, 0), 2800),
    ("RT-1", (0, -500), (0, -2000), 2800),
    ("RBS-1", (0, -2000), (0, -2500), 1000),
    ("RT-1", (0, -2500), (0, -4500), 1000),
    ("RT-1", (10500, 0), (15000, 0), 2800),
    ("RT-1", (16000, 0), (20000, 0), 2800),
    ("RT-1", (15500, -500), (15500, -4500), 2800),
    ("RT-1", (20500, -500), (20500, -4500), 2800),
    ("RT-1", (10500, 10000), (12000, 10000), 2800),
)


def reference(msp, block, name, at, link, layer, attributes):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    ref.set_xdata("KX_ATTR", attribute_records(name, attributes))
    return ref


def piece(doc, msp, name, a, b, level):
    block = doc.blocks.new_anonymous_block("U")
    far = (b[0] - a[0], b[1] - a[1])
    block.add_line((0, 0), far, dxfattribs={"layer": "WIRE"})
    for p in ((0, 0), far):
        block.add_point(p, dxfattribs={"layer": CONNECT})
        block.add_point(p, dxfattribs={"layer": LENGTH})
    length = round((far[0] ** 2 + far[1] ** 2) ** 0.5)
    return reference(msp, block, name, a, WIRE_LINK, "WIRE",
                     [("S401", str(level)), ("S304", str(length))])


def equipment(doc, msp, name, title, at, points, level, marks):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-400, -400), (400, -400), (400, 400), (-400, 400)], close=True,
                         dxfattribs={"layer": "EQUIP"})
    block.add_text(title, height=200, dxfattribs={"layer": "EQUIP", "insert": (-300, -100)})
    for p in points:
        block.add_point((p[0] - at[0], p[1] - at[1]), dxfattribs={"layer": CONNECT})
    attributes = [("SBNM", title), ("S225", "0.5"), ("S401", str(level)), *marks]
    return reference(msp, block, name, at, PART_LINK, "EQUIP", attributes)


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, HIDE):
        doc.layers.add(name)
    for name, color in LAYERS.items():
        doc.layers.add(name, color=color)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    for row in EQUIPMENT:
        equipment(doc, msp, *row)
    for row in PIECES:
        piece(doc, msp, *row)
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
