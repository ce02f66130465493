#!/usr/bin/env python3
"""Writes lump_move.dxf, the drawing examples/lump_move.scr moves parts of: a pump between two
duct pieces that run out to elbows. Each part is a reference to an anonymous block (KX_ELEMENT
names the part) with KX_LINK and KX_ATTR records on the reference; the five parts are members of
one unnamed, unselectable route group.

  KK-PUMP  the pump at (0,0): a 600 x 400 box on layer EQUIP, connection points (_KX_CONNECT)
           at (-300,0) and (300,0); KX_LINK "0|..."
  RT-D     duct pieces from (300,0) to (3000,0) and from (-300,0) to (-3000,0), each with its
           axis line on DUCT and a connection point and a length point (_KX_LENGTH) at each end;
           KX_LINK "2|...", S304 their length 2700
  RBL-E    elbows at (3000,0) and (-3000,0), each turning up: an L of a 600-long upright and a
           300-long stroke towards the pump on DUCT, connection points at its corner and at the
           top of its upright

Run from this folder: /usr/bin/python3 make_lump_move.py ../../../../../data/Drawings/lump_move.dxf
"""
import math
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR")


def reference(doc, block, name, at, rotation, link, attributes):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"rotation": rotation})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    record = [(1000, f"{len(attributes)}|{name}|1|")]
    record += [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes]
    ref.set_xdata("KX_ATTR", record)
    return ref


def pump(doc):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-300, -200), (300, -200), (300, 200), (-300, 200)], close=True,
                         dxfattribs={"layer": "EQUIP"})
    block.add_line((-300, -200), (300, 200), dxfattribs={"layer": "EQUIP"})
    for x in (-300, 300):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
    return reference(doc, block, "KK-PUMP", (0, 0), 0, "0|K|0|", [("S401", "2500")])


def duct(doc, start, end):
    length = math.dist(start, end)
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": "DUCT"})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    return reference(doc, block, "RT-D", start, angle, "2|D|0|",
                     [("S304", f"{round(length)}"), ("S401", "2500")])


def elbow(doc, at):
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (0, 600), dxfattribs={"layer": "DUCT"})
    block.add_line((-300 if at[0] > 0 else 300, 0), (0, 0), dxfattribs={"layer": "DUCT"})
    for y in (0, 600):
        block.add_point((0, y), dxfattribs={"layer": CONNECT})
    return reference(doc, block, "RBL-E", at, 0, "2|D|0|", [("S401", "2500")])


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, "EQUIP", "DUCT"):
        doc.layers.add(name)
    for app in APPS:
        doc.appids.add(app)
    left_elbow = elbow(doc, (-3000, 0))
    left = duct(doc, (-300, 0), (-3000, 0))
    middle = pump(doc)
    right = duct(doc, (300, 0), (3000, 0))
    right_elbow = elbow(doc, (3000, 0))
    group = doc.groups.new(selectable=False)
    group.extend([left_elbow, left, middle, right, right_elbow])
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1])
