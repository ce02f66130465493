#!/usr/bin/python3
"""Writes the drawing the pipe-rework jobs rework from the route-edit menu: one 給水 run of 50A
SGP at 2500, drawn at 1:50 as make_route_rework.py draws its pieces, of PIECES pieces (default
1,000, at least 3) in one route group, with a 90-degree elbow at every joint as the pipe palette
draws a run (the route-edit menu's run goes from piece to piece through the fittings between
them, so a run of that many pieces has one fewer fittings).

The run climbs in steps from (0,0): a piece 1500 long along +x, an elbow turning up, a piece 1000
long going up, an elbow turning right, and so on. Each piece's length points run to the elbows'
places and its connection points to their ports, as in the sample drawing.

Prints the middles of the first piece and of the upward piece in the middle of the run (the ones
the jobs pick) and the drawing's extents.

/usr/bin/python3 bench/make_pipe_rework_drawing.py OUT.dxf [PIECES]
"""
import os
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tarvo", "app",
                                "tests", "data", "drawings"))

import make_route_rework as rr  # noqa: E402
from program_pieces import CONNECT, LENGTH, stamp_and_save  # noqa: E402

ALONG_MM = 1500
UP_MM = 1000


def drawing(path, pieces):
    doc = ezdxf.new("R2010")
    for name in (rr.PIPE_LAYER, rr.CENTRE_LAYER, CONNECT, rr.SIZE_LAYER, rr.HEIGHT_LAYER):
        doc.layers.add(name, color=7)
    for name in (LENGTH, rr.HIDE_LAYER, rr.RECOVER_LAYER, rr.ORIGIN_LAYER):
        doc.layers.add(name, color=7).freeze()
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_PROG_PARTS", "KX_WAKU"):
        doc.appids.add(app)
    doc.blocks.new("KX_WAKU")
    doc.modelspace().add_blockref("KX_WAKU", (0, 0)).set_xdata(
        "KX_WAKU", [(1000, str(rr.SCALE)), (1000, "A1")])
    members = []
    x = y = 0
    middle = (pieces // 2) | 1  # an upward piece
    picks = {}
    for i in range(pieces):
        up = i % 2 == 1
        start = (x, y)
        end = (x, y + UP_MM) if up else (x + ALONG_MM, y)
        step = (0, rr.RADIUS) if up else (rr.RADIUS, 0)
        first = (start[0] + step[0], start[1] + step[1]) if i > 0 else start
        last = (end[0] - step[0], end[1] - step[1]) if i < pieces - 1 else end
        members.append(rr.pipe_piece(doc, f"{i + 1}", (start, end), (first, last)))
        if i in (0, middle):
            picks[i] = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        x, y = end
        if i < pieces - 1:
            # From the left turning up after a piece along x, from below turning right after one
            # going up.
            members.append(rr.elbow(doc, f"E{i + 1}", end, 180 if up else 0))
    doc.groups.new(selectable=False).extend(members)
    stamp_and_save(doc, path)
    print(f"first piece {picks[0][0]:g},{picks[0][1]:g}; middle upward piece "
          f"{picks[middle][0]:g},{picks[middle][1]:g}; extents 0,0 {x:g},{y:g}")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    pieces = int(argv[2]) if len(argv) > 2 else 1000
    if pieces < 3:
        print("make_pipe_rework_drawing: PIECES must be at least 3", file=sys.stderr)
        return 2
    drawing(argv[1], pieces)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
