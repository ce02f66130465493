#!/usr/bin/python3
"""Writes data/Drawings/pipe_routes.dxf, the drawing the route-attribute notes are written on.

Pipe pieces on layer PIPE, each a reference to an anonymous block (KX_ELEMENT names the part)
with KX_LINK (route kind 1 first) and KX_ATTR on the reference; the block holds a connection
point (_KX_CONNECT) at each end and its lines on PIPE. Sizes S120, materials S403 (S040 the
same, which the double-line pipe's outer diameter is read by), system S501, kind $P02:
  RT-301, RT-302, RT-303: three parallel pipes 50, 40 and 32 SGP, system 給水, $P02 1, along x
    from (0,y) to (6000,y) for y = 0, 600 and 1200;
  RT-304: a flexible pipe 20 PF, $P02 2, (0,2400)-(6000,2400);
  RT-305: a conduit 22 PF, $P02 3, (0,3000)-(6000,3000);
  RTM-306: a double-line pipe 80 SGP, $P02 1, (0,3600)-(6000,3600), its two lines 89.1 apart;
  RT-307: a short pipe 50 SGP, $P02 1, (0,4400)-(100,4400), shorter than its note.
The note layer _KX_経路注記 is there. No sheet is drawn: the frame reference KX_WAKU is of an
empty block and only carries the drawing's scale, 1:100.

Usage: make_pipe_routes.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

CONNECT = "_KX_CONNECT"
PIECE_LAYER = "PIPE"
NOTE_LAYER = "_KX_経路注記"
LENGTH = 6000
SYSTEM = "給水"
# name, y, length, size, material, $P02, half the distance between a double line's lines
PIPES = (("RT-301", 0, LENGTH, "50", "SGP", "1", None),
         ("RT-302", 600, LENGTH, "40", "SGP", "1", None),
         ("RT-303", 1200, LENGTH, "32", "SGP", "1", None),
         ("RT-304", 2400, LENGTH, "20", "PF", "2", None),
         ("RT-305", 3000, LENGTH, "22", "PF", "3", None),
         ("RTM-306", 3600, LENGTH, "80", "SGP", "1", 89.1 / 2),
         ("RT-307", 4400, 100, "50", "SGP", "1", None))


def pipe(doc, msp, name, y, length, size, material, kind, half):
    block = doc.blocks.new_anonymous_block("U")
    for end in (0, length):
        block.add_point((end, 0), dxfattribs={"layer": CONNECT})
    for offset in ((-half, half) if half else (0,)):
        block.add_line((0, offset), (length, offset), dxfattribs={"layer": PIECE_LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, (0, y), dxfattribs={"layer": PIECE_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "1|P|0||"), (1000, "link")])
    attributes = [("S120", size), ("S403", material), ("S040", material), ("S501", SYSTEM),
                  ("$P02", kind)]
    ref.set_xdata("KX_ATTR", [(1000, f"{len(attributes)}|{name}|1|")] +
                  [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes])


def main(root: Path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, PIECE_LAYER, NOTE_LAYER):
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU"):
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    msp.add_blockref("KX_WAKU", (0, 0)).set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    for row in PIPES:
        pipe(doc, msp, *row)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    out = root / "data" / "Drawings" / "pipe_routes.dxf"
    written = out.with_name(out.name + ".tmp")
    doc.saveas(written)
    written.replace(out)


if __name__ == "__main__":
    if len(sys.argv) > 2:
        print(__doc__)
        sys.exit(2)
    main(Path(sys.argv[1] if len(sys.argv) == 2 else "."))
