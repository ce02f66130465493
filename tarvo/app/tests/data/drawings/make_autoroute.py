#!/usr/bin/env python3
"""Writes autoroute.dxf, the drawing examples/autoroute.scr connects three pumps in: a 給水 run of
one 50A SGP piece at 2800, drawn at 1:50 as make_route_rework.py draws its pieces, and three pumps.

  P   pipe piece "RTM-201", length and connection points (0,0)-(12000,0), S401 2800, $P02 1,
      connected at (0,0) to the elbow E "RBL9-202" (ports (0,0) and (-250,-250)) and free at
      (12000,0); P and E are one route group
  K1  pump "KK-P1" at (3000,2000), SPP1 "x,給水,鋼管,,25,+150"
  K2  pump "KK-P2" at (7000,-1500), SPP1 "x,OTHER,鋼管,,32,0" and SPPX "x,給水,鋼管,,20,0"
  K3  pump "KK-P3" at (14000,1800), SPP1 as K1

Each pump is a 600 x 400 box centred on its insertion point with two connection points on
_KX_CONNECT, 200 towards the route from its centre and 300 aside of it, its KX_LINK of kind 0 and
KX_ATTR with S401 600. The tests write variants of it (VARIANT): "both-ends", P also connected
at (12000,0), to a second elbow; "no-ports", the pumps without connection points; "not-a-run",
P's $P02 0.

Run from this folder:
/usr/bin/python3 make_autoroute.py ../../../../../data/Drawings/autoroute.dxf
/usr/bin/python3 make_autoroute.py OUT.dxf VARIANT
"""
import sys

import ezdxf

import make_route_rework as rr
from program_pieces import CONNECT, LENGTH, stamp_and_save

rr.LEVEL = "2800"
PUMP_LAYER = "_KX_機器"
PUMP_LINK = "0|||01|機器\\ポンプ|0|"
MATCHING_PORT = "x,給水,鋼管,,25,+150"
PUMPS = (
    ("KK-P1", (3000, 2000), {"SPP1": MATCHING_PORT}),
    ("KK-P2", (7000, -1500), {"SPP1": "x,OTHER,鋼管,,32,0", "SPPX": "x,給水,鋼管,,20,0"}),
    ("KK-P3", (14000, 1800), {"SPP1": MATCHING_PORT}),
)


def pump(doc, name, at, ports, with_points=True):
    toward = -1 if at[1] > 0 else 1
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-300, -200), (300, -200), (300, 200), (-300, 200)], close=True,
                         dxfattribs={"layer": PUMP_LAYER})
    for point in ((0, 200 * toward), (300, 0)) if with_points else ():
        block.add_point(point, dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    rows = [f"SPP{key[3:]}|{value}|1|0|{i + 2}|0|" if key != "SPPX" else f"SPPX|{value}|1|0|{i + 2}|0|"
            for i, (key, value) in enumerate(ports.items())]
    rows = ["S401|600|6|1|1|0|"] + rows
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"layer": PUMP_LAYER})
    ref.set_xdata("KX_LINK", [(1000, PUMP_LINK)])
    ref.set_xdata("KX_ATTR", [(1000, row) for row in [f"{len(rows)}|{name[3:]}|1.00|"] + rows])
    return ref


def drawing(path, variant=None):
    doc = ezdxf.new("R2010")
    for name in (rr.PIPE_LAYER, rr.CENTRE_LAYER, CONNECT, rr.SIZE_LAYER, rr.HEIGHT_LAYER,
                 PUMP_LAYER):
        doc.layers.add(name, color=7)
    for name in (LENGTH, rr.HIDE_LAYER, rr.ORIGIN_LAYER):
        doc.layers.add(name, color=7).freeze()
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_PROG_PARTS", "KX_WAKU"):
        doc.appids.add(app)
    doc.blocks.new("KX_WAKU")
    doc.modelspace().add_blockref("KX_WAKU", (0, 0)).set_xdata(
        "KX_WAKU", [(1000, str(rr.SCALE)), (1000, "A1")])
    piece = rr.pipe_piece(doc, "201", ((0, 0), (12000, 0)), ((0, 0), (12000, 0)))
    if variant == "not-a-run":
        piece.set_xdata("KX_ATTR", [(1000, str(t.value).replace("$P02|1|", "$P02|0|"))
                                    for t in piece.get_xdata("KX_ATTR")])
    members = [piece, rr.elbow(doc, "202", (-250, 0), 180)]
    if variant == "both-ends":
        members.append(rr.elbow(doc, "203", (12250, 0), 0))
    for name, at, ports in PUMPS:
        pump(doc, name, at, ports, with_points=variant != "no-ports")
    doc.groups.new(selectable=False).extend(members)
    stamp_and_save(doc, path)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["both-ends"], ["no-ports"],
                                                            ["not-a-run"]):
        print(__doc__)
        sys.exit(2)
    drawing(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None)
