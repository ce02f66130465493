#!/usr/bin/env python3
"""Writes the drawings the host-command repair tests and the erase example read.

pipe_run.dxf: pipe runs for ERASE. Every part is a reference of its own anonymous block whose
KX_ELEMENT record names the part; connection points sit on _KX_CONNECT, length points on
_KX_LENGTH, and the pipe's line on code layer 1. Pieces carry KX_LINK "1|P|0|" and KX_ATTR with
S402 (their slope). Runs, from the bottom up:
  y=0     two collinear pipes with an elbow between them (RBL-E)
  y=1000  a straight run through a tee (RBT-T) with a branch upwards
  y=3000  two collinear sloped pipes (S402 5) with an elbow between them
  y=4000  three collinear pieces around a fitting (RBV-M): the outer ones meet it, the middle
          one starts at it
  y=5000  a duct-support group: three lines on KX_DUCTSUPPORT2D in one group

program_pair.dxf: two program blocks sharing one anonymous definition (KX_ELEMENT "KK-12",
KX_PROG_PARTS) with KX_KKWIRING data, a block with scale factors (1.0000001, 1, 1), an
unreferenced and a referenced temporary element block ("$_$_$KXCE").

Run from this folder: /usr/bin/python3 make_erase_drawings.py
The sample job's copy: data/Drawings/pipe_run.dxf is the same drawing.
"""
import math
import shutil

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_LINK", "KX_ATTR", "KX_ELEMENT", "KX_PROG_PARTS", "KX_KKWIRING")


def new_doc():
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, LENGTH, "1", "2", "KX_DUCTSUPPORT2D"):
        doc.layers.add(layer)
    for app in APPS:
        doc.appids.add(app)
    return doc


def part_block(doc, name, connect, lines):
    block = doc.blocks.new_anonymous_block("U")
    for p in connect:
        block.add_point(p, dxfattribs={"layer": CONNECT})
    for a, b, layer in lines:
        block.add_line(a, b, dxfattribs={"layer": layer})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    return block


def program_ref(doc, block, at, rotation, name, kind, attributes):
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"rotation": rotation})
    if kind is not None:
        ref.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    record = [(1000, f"{len(attributes)}|{name}|1|")]
    record += [(1000, f"{k}|{v}|1|0|99|1|") for k, v in attributes]
    ref.set_xdata("KX_ATTR", record)
    return ref


def pipe(doc, a, b, slope="0"):
    length = math.dist(a, b)
    block = part_block(doc, "RT-P", [(0, 0), (length, 0)],
                       [((0, 0), (length, 0), "1"), ((0, 0), (length, 0), "2")])
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return program_ref(doc, block, a, angle, "RT-P", 1, [("S402", slope), ("S401", "2500")])


def fitting(doc, name, marks):
    at = marks[0]
    local = [(x - at[0], y - at[1]) for x, y in marks]
    lines = [(local[0], p, "1") for p in local[1:]]
    block = part_block(doc, name, local, lines)
    return program_ref(doc, block, at, 0, name, 1, [("S401", "2500")])


def pipe_run():
    doc = new_doc()
    pipe(doc, (0, 0), (1000, 0))
    fitting(doc, "RBL-E", [(1000, 0), (1100, 0)])
    pipe(doc, (1100, 0), (2000, 0))

    pipe(doc, (0, 1000), (1000, 1000))
    fitting(doc, "RBT-T", [(1000, 1000), (1100, 1000), (1050, 1100)])
    pipe(doc, (1100, 1000), (2000, 1000))
    pipe(doc, (1050, 1100), (1050, 2000))

    pipe(doc, (0, 3000), (1000, 3000), "5")
    fitting(doc, "RBL-S", [(1000, 3000), (1100, 3000)])
    pipe(doc, (1100, 3000), (2000, 3000), "5")

    pipe(doc, (0, 4000), (1000, 4000))
    fitting(doc, "RBV-M", [(1000, 4000), (1100, 4000)])
    pipe(doc, (1100, 4000), (1500, 4000))
    pipe(doc, (2000, 4000), (1100, 4000))

    msp = doc.modelspace()
    supports = [msp.add_line((0, 5000 + 50 * i), (400, 5000 + 50 * i),
                             dxfattribs={"layer": "KX_DUCTSUPPORT2D"}) for i in range(3)]
    group = doc.groups.new()
    group.extend(supports)
    doc.saveas("pipe_run.dxf")
    shutil.copyfile("pipe_run.dxf", "../../../../../data/Drawings/pipe_run.dxf")


def program_pair():
    doc = new_doc()
    shared = part_block(doc, "KK-12", [(0, 0)], [((0, 0), (200, 0), "1"), ((0, 0), (0, 200), "1")])
    shared.block_record.set_xdata("KX_PROG_PARTS", [(1000, "P1"), (1000, "P2")])
    for x in (0, 500):
        ref = program_ref(doc, shared, (x, 0), 0, "KK-12", 0, [("S401", "2500")])
        ref.set_xdata("KX_KKWIRING", [(1000, "W-1")])
    noisy = part_block(doc, "KK-3", [(0, 0)], [((0, 0), (100, 100), "1")])
    ref = program_ref(doc, noisy, (0, 1000), 0, "KK-3", 0, [("S401", "0")])
    ref.dxf.xscale = 1.0000001
    doc.blocks.new("P$_$_$KXCE1").add_line((0, 0), (10, 0))
    doc.blocks.new("P$_$_$KXCE2").add_line((0, 0), (10, 0))
    doc.modelspace().add_blockref("P$_$_$KXCE2", (3000, 0))
    doc.saveas("program_pair.dxf")


if __name__ == "__main__":
    pipe_run()
    program_pair()
