#!/usr/bin/env python3
"""Writes wiring_links.dxf, the drawing examples/wiring_links.scr edits: a panel with two wiring
pieces linked to it both ways through KX_KKWIRING. Each part is a reference to an anonymous block
(KX_ELEMENT names the part) with KX_LINK and KX_ATTR records on the reference:

  KK-101  the panel at (2000,0): a 300 x 800 rectangle on layer EQUIP from the origin, connection
          points (_KX_CONNECT) 1 at (0,0) and 2 at (0,500); level 2500
  RT-201  wiring from (0,0) to (1600,0), linked to point 1: S304 = 1600 + 400 = 2000
  RT-202  wiring from (0,500) to (1200,500), linked to point 2: S304 = 1200 + 800 = 2000

Each piece's block holds its line on WIRE and a connection point (_KX_CONNECT) and a length point
(_KX_LENGTH) at each end. Prints the handles of the three references, which the example picks.

Run from this folder: /usr/bin/python3 make_wiring_links.py ../../../../../data/Drawings/wiring_links.dxf
"""
import math
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_KKWIRING")


def wire(doc, msp, name, start, end, length_to_panel):
    length = math.dist(start, end)
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": "WIRE"})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": "WIRE"})
    ref.set_xdata("KX_LINK", [(1000, "3|W|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|"),
                              (1000, f"S304|{length + length_to_panel:g}|1|0|99|1|"),
                              (1000, "S390|0|1|0|99|1|"),
                              (1000, "S225|0|1|0|99|1|"),
                              (1000, "S401|2500|1|0|99|1|")])
    return ref


def panel(doc, msp):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(0, -150), (300, -150), (300, 650), (0, 650)], close=True,
                         dxfattribs={"layer": "EQUIP"})
    for y in (0, 500):
        block.add_point((0, y), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "KK-101")])
    ref = msp.add_blockref(block.name, (2000, 0), dxfattribs={"layer": "EQUIP"})
    ref.set_xdata("KX_LINK", [(1000, "0|K|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, "2|KK-101|1|"), (1000, "S401|2500|1|0|99|1|")])
    return ref


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    doc.layers.add("WIRE", color=1)
    doc.layers.add("EQUIP", color=3)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    box = panel(doc, msp)
    first = wire(doc, msp, "RT-201", (0, 0), (1600, 0), 400)
    second = wire(doc, msp, "RT-202", (0, 500), (1200, 500), 800)
    box.set_xdata("KX_KKWIRING", [(1000, first.dxf.handle), (1000, "1"),
                                  (1000, second.dxf.handle), (1000, "2")])
    first.set_xdata("KX_KKWIRING", [(1000, box.dxf.handle), (1000, "1")])
    second.set_xdata("KX_KKWIRING", [(1000, box.dxf.handle), (1000, "2")])
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
    print(f"panel {box.dxf.handle}, wires {first.dxf.handle} {second.dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
