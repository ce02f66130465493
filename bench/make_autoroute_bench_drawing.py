#!/usr/bin/env python3
"""Writes the drawing bench/autoroute_bench.cpp routes in: a 給水 run whose last piece, "RTM-201",
is 100 m long from (0,0) to (100000,0) at 2800 and free at (100000,0), joined at (0,0) to an
elbow and through it to 48 more pieces going down (50 members in one route group), PUMPS pumps
along the piece, in turn 2000 above and below it, and BACKGROUND lines of 200 drawn from 10 m
above the run, none of them in the window over the pumps.

/usr/bin/python3 make_autoroute_bench_drawing.py OUT.dxf PUMPS BACKGROUND
"""
import os
import random
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tarvo", "app",
                                "tests", "data", "drawings"))

import make_autoroute as ar  # noqa: E402
import make_route_rework as rr  # noqa: E402
from program_pieces import CONNECT, LENGTH, stamp_and_save  # noqa: E402

LENGTH_MM = 100000
UPSTREAM_PIECES = 48
UPSTREAM_STEP = 1000


def drawing(path, pumps, background):
    doc = ezdxf.new("R2010")
    for name in (rr.PIPE_LAYER, rr.CENTRE_LAYER, CONNECT, rr.SIZE_LAYER, rr.HEIGHT_LAYER,
                 ar.PUMP_LAYER):
        doc.layers.add(name, color=7)
    for name in (LENGTH, rr.HIDE_LAYER, rr.ORIGIN_LAYER):
        doc.layers.add(name, color=7).freeze()
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_PROG_PARTS", "KX_WAKU"):
        doc.appids.add(app)
    doc.blocks.new("KX_WAKU")
    doc.modelspace().add_blockref("KX_WAKU", (0, 0)).set_xdata(
        "KX_WAKU", [(1000, str(rr.SCALE)), (1000, "A1")])
    members = [rr.pipe_piece(doc, "201", ((0, 0), (LENGTH_MM, 0)), ((0, 0), (LENGTH_MM, 0))),
               rr.elbow(doc, "202", (-250, 0), 180)]
    # The run before the elbow: pieces end to end going down from the elbow's other port.
    top = -250
    for i in range(UPSTREAM_PIECES):
        ends = ((-250, top), (-250, top - UPSTREAM_STEP))
        members.append(rr.pipe_piece(doc, str(300 + i), ends, ends))
        top -= UPSTREAM_STEP
    spacing = (LENGTH_MM - 2000) / max(pumps, 1)
    for i in range(pumps):
        at = (1000 + spacing * (i + 0.5), 2000 if i % 2 == 0 else -2000)
        ar.pump(doc, f"KK-P{i + 1}", at, {"SPP1": ar.MATCHING_PORT})
    doc.groups.new(selectable=False).extend(members)
    space = doc.modelspace()
    lines = random.Random(7)
    for _ in range(background):
        x, y = lines.uniform(0, LENGTH_MM), lines.uniform(10000, 110000)
        space.add_line((x, y), (x + 200, y))
    stamp_and_save(doc, path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    drawing(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
