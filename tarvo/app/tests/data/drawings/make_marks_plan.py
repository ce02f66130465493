#!/usr/bin/env python3
"""Writes marks_plan.dxf, the drawing examples/marks.scr marks and edits: a wiring route of two
pieces in one anonymous group, and an air handling unit with a side note. Each part is a
reference to an anonymous block (KX_ELEMENT names the part) with KX_LINK and KX_ATTR records on
the reference:

  RT-301  wiring from (0,0) to (2000,0)      } one route group
  RT-302  wiring from (2000,0) to (4000,0)   }
  KK-401  the unit at (3000,1500): a 600 x 400 rectangle on EQUIP about its origin and the side
          note "AHU" (height 250) at (-300,-550) in its block

Each piece's block holds its line on WIRE and a connection point (_KX_CONNECT) and a length point
(_KX_LENGTH) at each end. Prints the handles of the three references.

Run from this folder: /usr/bin/python3 make_marks_plan.py ../../../../../data/Drawings/marks_plan.dxf
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR")


def wire(doc, msp, name, start, length):
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": "WIRE"})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": "WIRE"})
    ref.set_xdata("KX_LINK", [(1000, "3|W|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|"), (1000, f"S304|{length:g}|1|0|99|1|"),
                              (1000, "S401|2500|1|0|99|1|")])
    return ref


def unit(doc, msp):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-300, -200), (300, -200), (300, 200), (-300, 200)], close=True,
                         dxfattribs={"layer": "EQUIP"})
    block.add_text("AHU", height=250, dxfattribs={"layer": "EQUIP", "insert": (-300, -550)})
    block.add_point((-300, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "KK-401")])
    ref = msp.add_blockref(block.name, (3000, 1500), dxfattribs={"layer": "EQUIP"})
    ref.set_xdata("KX_LINK", [(1000, "0|K|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, "2|KK-401|1|"), (1000, "S401|2500|1|0|99|1|")])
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
    first = wire(doc, msp, "RT-301", (0, 0), 2000)
    second = wire(doc, msp, "RT-302", (2000, 0), 2000)
    route = doc.groups.new()
    route.extend([first, second])
    box = unit(doc, msp)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
    print(f"wires {first.dxf.handle} {second.dxf.handle}, unit {box.dxf.handle}")


if __name__ == "__main__":
    main(sys.argv[1])
