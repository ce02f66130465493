#!/usr/bin/python3
"""Writes the plan the hand-over jobs draw their routes on (bench/make_handover_job.py): the frame
KX_WAKU at the origin (1:100, A1) on the floor "2F|4000", and a beam 300 x 700 across every tenth
run along x of the pipe's main run, so that the route - structure check has sleeves to draw at
project size. A beam is its two beam lines on "B32", 2000 long, 400 and 700 from the run's start,
with its girder symbol B_SYMBOL1 (B_LEVEL2 "%%P0", B_SIZE2 "300x700", FLOORHEIGHT "4000": bottom
3300, top 4000) on the outer side of its first line.

/usr/bin/python3 bench/make_handover_base.py OUT.dxf RUNS
"""
import os
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_handover_job  # noqa: E402

BEAM_EVERY = 10
BEAM_WIDTH_MM = 300
BEAM_FROM_RUN_START_MM = 400
BEAM_HALF_LENGTH_MM = 1000


def beam_starts(runs):
    """(x, y) of the first beam line's middle, one for every tenth run along x of the pipe."""
    points = make_handover_job.pipe_corners(make_handover_job.pipe_runs(runs))
    starts = []
    for k, ((x0, y0), _) in enumerate(zip(points, points[1:])):
        if k % 2 == 0 and k % BEAM_EVERY == 0:
            starts.append((x0 + BEAM_FROM_RUN_START_MM, y0))
    return starts


def plan(runs):
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 4  # millimetres
    doc.layers.add("B32", color=1)
    for app in ("KX_WAKU", "KX_FLOOR"):
        doc.appids.add(app)
    msp = doc.modelspace()
    frame = msp.add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "2F"), (1000, "4000")])
    symbol = doc.blocks.new("B_SYMBOL1")
    symbol.add_line((-150, 0), (150, 0))
    for tag in ("B_LEVEL2", "B_SIZE2", "FLOORHEIGHT"):
        symbol.add_attdef(tag, (0, 0), dxfattribs={"height": 150})
    for x, y in beam_starts(runs):
        for line_x in (x, x + BEAM_WIDTH_MM):
            msp.add_line((line_x, y - BEAM_HALF_LENGTH_MM), (line_x, y + BEAM_HALF_LENGTH_MM),
                         dxfattribs={"layer": "B32"})
        # Off the pipe, so that a pick on the run never takes the symbol.
        at = (x - 150, y + BEAM_HALF_LENGTH_MM // 2)
        ref = msp.add_blockref("B_SYMBOL1", at, dxfattribs={"rotation": 90})
        for row, (tag, text) in enumerate((("B_LEVEL2", "%%P0"), ("B_SIZE2", "300x700"),
                                           ("FLOORHEIGHT", "4000"))):
            ref.add_attrib(tag, text, (at[0] - 1000, at[1] + 300 + 250 * row),
                           dxfattribs={"height": 150})
    return doc


def main(argv):
    if len(argv) != 3 or not argv[2].isdigit() or int(argv[2]) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    temporary = argv[1] + ".tmp"
    plan(int(argv[2])).saveas(temporary)
    os.replace(temporary, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
