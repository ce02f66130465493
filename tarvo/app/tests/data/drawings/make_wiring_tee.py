#!/usr/bin/env python3
"""Writes wiring_tee.dxf: drawn wiring (route kind 3) with R-branch symbols. Every part is a
reference to an anonymous block (KX_ELEMENT names the part) with KX_LINK and KX_ATTR (S401 2400)
on the reference; connection points sit on _KX_CONNECT, length points on _KX_LENGTH. Each run is
one anonymous group.

  y=0     a run (-1000,0)-(0,0) and (100,0)-(1000,0) through the symbol RBT-1 at (0,0), whose arc
          (centre (100,100), radius 100) bends the branch (0,100)-(0,1000) into the run towards
          +x, with a stub from (100,0) to the base
  y=3000  the same symbol at the end of a run: only the run piece (-1000,3000)-(0,3000) and the
          branch (0,3100)-(0,4000) are joined to it

Also writes wiring_tee_crossing.dxf: the y=0 run, symbol and branch alone, and under them a
lower straight wire (S401 2000, joined to nothing) from (-500,5) to (500,5) crossing the arc at
x 68.8, with its hidden-line gap of 50 either side of that crossing (x 18.8 to 118.8).

Run from this folder: /usr/bin/python3 make_wiring_tee.py
"""
import math

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
WIRE = "E-配線"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR")
LINK = "3|電灯コンセント|電灯|天井隠ぺい|VVF|"


def placed(doc, block, at, rotation, name, level="2400"):
    ref = doc.modelspace().add_blockref(block.name, at,
                                        dxfattribs={"rotation": rotation, "layer": WIRE})
    ref.set_xdata("KX_LINK", [(1000, LINK), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"1|{name}|1|"), (1000, f"S401|{level}|1|0|99|1|")])
    return ref


def piece(doc, a, b, level="2400", gap=None):
    """gap: (from, to) along the piece where its body line is left out."""
    length = math.dist(a, b)
    block = doc.blocks.new_anonymous_block("U")
    spans = [(0, length)] if gap is None else [(0, gap[0]), (gap[1], length)]
    # A gapped wire's body lines are on its own layer, as the hidden-line mend looks for them.
    body = "0" if gap is None else WIRE
    for x0, x1 in spans:
        block.add_line((x0, 0), (x1, 0), dxfattribs={"layer": body})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "RT-W")])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return placed(doc, block, a, angle, "RT-W", level)


def tee(doc, at, r):
    block = doc.blocks.new_anonymous_block("U")
    for p in ((0, 0), (r, 0), (0, r)):
        block.add_point(p, dxfattribs={"layer": CONNECT})
    block.add_arc((r, r), r, 180, 270, dxfattribs={"layer": "0"})
    block.add_line((r, 0), (0, 0), dxfattribs={"layer": "0"})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "RBT-1")])
    return placed(doc, block, at, 0, "RBT-1")


def new_drawing():
    doc = ezdxf.new("R2010")
    doc.header["$DIMSCALE"] = 100
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    doc.layers.add(WIRE, color=3)
    for app in APPS:
        doc.appids.add(app)
    return doc


def stamped(doc):
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    return doc


def crossing():
    doc = new_drawing()
    doc.groups.new().extend([piece(doc, (-1000, 0), (0, 0)), tee(doc, (0, 0), 100),
                             piece(doc, (100, 0), (1000, 0)), piece(doc, (0, 100), (0, 1000))])
    at = 500 + 100 - math.sqrt(100 * 100 - 95 * 95)
    piece(doc, (-500, 5), (500, 5), "2000", (at - 50, at + 50))
    stamped(doc).saveas("wiring_tee_crossing.dxf")


def main():
    doc = new_drawing()
    doc.groups.new().extend([piece(doc, (-1000, 0), (0, 0)), tee(doc, (0, 0), 100),
                             piece(doc, (100, 0), (1000, 0)), piece(doc, (0, 100), (0, 1000))])
    doc.groups.new().extend([piece(doc, (-1000, 3000), (0, 3000)), tee(doc, (0, 3000), 100),
                             piece(doc, (0, 3100), (0, 4000))])
    stamped(doc).saveas("wiring_tee.dxf")
    crossing()


if __name__ == "__main__":
    main()
