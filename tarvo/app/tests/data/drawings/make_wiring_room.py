#!/usr/bin/env python3
"""Writes wiring_room.dxf, a 1:100 room without sheet frame that wiring routes are drawn in: two
lights and a panel. Each part is a reference to an anonymous block (KX_ELEMENT names the part)
with KX_LINK and KX_ATTR records on the reference:

  KK-L1  light at (0,0): a circle of radius 150 on E-照明, connection point (_KX_CONNECT) at
         the centre; S401 2700, S501 E11
  KK-L2  the same light at (0,3000)
  KK-P   panel at (6000,1500): a 600 x 200 outline on the hidden-line layer (_KX_HIDE) and on
         E-盤, connection point at (5700,1500); S401 1500, S501 E11, SBAN L-1

Prints the handles of the three references.

Run from this folder: /usr/bin/python3 make_wiring_room.py ../../../../../data/Drawings/wiring_room.dxf
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
HIDE = "_KX_HIDE"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR")


def part(doc, msp, name, at, layer, draw, attributes):
    block = doc.blocks.new_anonymous_block("U")
    draw(block)
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, "0|電灯コンセント|電灯|照明|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|")] +
                  [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes])
    return ref


def light(doc, msp, name, at):
    def draw(block):
        block.add_circle((0, 0), 150, dxfattribs={"layer": "E-照明"})
        block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    return part(doc, msp, name, at, "E-照明", draw, [("S401", "2700"), ("S501", "E11")])


def panel(doc, msp):
    def draw(block):
        corners = [(-300, -100), (300, -100), (300, 100), (-300, 100)]
        block.add_lwpolyline(corners, close=True, dxfattribs={"layer": "E-盤"})
        block.add_lwpolyline(corners, close=True, dxfattribs={"layer": HIDE})
        block.add_point((-300, 0), dxfattribs={"layer": CONNECT})
    return part(doc, msp, "KK-P", (6000, 1500), "E-盤", draw,
                [("S401", "1500"), ("S501", "E11"), ("SBAN", "L-1")])


def main(path):
    doc = ezdxf.new("R2010")
    doc.header["$DIMSCALE"] = 100
    for name in (CONNECT, HIDE):
        doc.layers.add(name)
    doc.layers.add("E-照明", color=2)
    doc.layers.add("E-盤", color=4)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    first = light(doc, msp, "KK-L1", (0, 0))
    second = light(doc, msp, "KK-L2", (0, 3000))
    box = panel(doc, msp)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
    print(f"lights {first.dxf.handle} {second.dxf.handle}, panel {box.dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
