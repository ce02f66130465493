#!/usr/bin/env python3
"""Writes route_pieces.dxf, the drawing the STRETCH, TRIM and EXTEND runs of route pieces read.

Every piece is a reference to an anonymous block (KX_ELEMENT names the part) on layer PIPE, with
KX_LINK (route kind first) and KX_ATTR (S304 length, S402 slope) on the reference. The block holds
a connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end, the centre line
(_KX_中心線) and the two outline lines on PIPE, 25 units each side. All run along x from 0:

  y = 0      pipe, 1000 long: stretched over its right end
  y = 2000   cable rack (kind 4), 1000 long: stretched too, rebuilt by the rack builder
  y = 4000   sloped pipe (S402 = 5), 1000 long: its stretch is refused
  y = 6000   pipe, 1000 long, with hide-layer lines across both ends; a cutting line at x = 600
  y = 8000   pipe, 600 long; a boundary line at x = 1000 to extend it to

Layer 0 is locked.

With a path, it also writes there the sample pipe run that examples/stretch_route.scr stretches:
three pipe pieces (kind 1, S304 their lengths) joined end to end, from (0,0) to (2000,0), on to
(3500,0) and up to (3500,1500), with a fan-coil stand-in at the start.

Run from this folder: /usr/bin/python3 make_route_pieces.py [../../../../../data/Drawings/pipe_stretch_run.dxf]
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
CENTRE = "_KX_中心線"
HIDE = "_KX_HIDE"
PIECE_LAYER = "PIPE"
HALF_WIDTH = 25


def piece(doc, msp, name, y, length, kind=1, slope="0", hide_lines=False, x=0, angle=0):
    block = doc.blocks.new_anonymous_block("U")
    for end in (0, length):
        block.add_point((end, 0), dxfattribs={"layer": CONNECT})
        block.add_point((end, 0), dxfattribs={"layer": LENGTH})
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": CENTRE})
    for side in (-HALF_WIDTH, HALF_WIDTH):
        block.add_line((0, side), (length, side), dxfattribs={"layer": PIECE_LAYER})
    if hide_lines:
        for end in (0, length):
            block.add_line((end, -50), (end, 50), dxfattribs={"layer": HIDE})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, (x, y),
                           dxfattribs={"layer": PIECE_LAYER, "rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|"),
                              (1000, f"S304|{length}|1|0|99|1|"),
                              (1000, f"S402|{slope}|1|0|99|1|")])
    return ref


def new_drawing():
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, CENTRE, HIDE, PIECE_LAYER):
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    return doc


def pipe_run(path):
    doc = new_drawing()
    msp = doc.modelspace()
    msp.add_lwpolyline([(-800, -400), (0, -400), (0, 400), (-800, 400)], close=True)
    piece(doc, msp, "RT-101", 0, 2000)
    piece(doc, msp, "RT-102", 0, 1500, x=2000)
    piece(doc, msp, "RT-103", 0, 1500, x=3500, angle=90)
    doc.saveas(path)


def main():
    doc = new_drawing()
    # Locked, as users keep it: the commands unlock it while they run and lock it again.
    doc.layers.get("0").lock()
    msp = doc.modelspace()
    piece(doc, msp, "RT-001", 0, 1000)
    piece(doc, msp, "RT-002", 2000, 1000, kind=4)
    piece(doc, msp, "RT-003", 4000, 1000, slope="5")
    piece(doc, msp, "RT-004", 6000, 1000, hide_lines=True)
    msp.add_line((600, 5500), (600, 6500))
    piece(doc, msp, "RT-005", 8000, 600)
    msp.add_line((1000, 7500), (1000, 8500))
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas("route_pieces.dxf")


if __name__ == "__main__":
    main()
    if len(sys.argv) > 1:
        pipe_run(sys.argv[1])
