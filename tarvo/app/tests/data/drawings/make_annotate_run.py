#!/usr/bin/env python3
"""Writes annotate_run.dxf, the drawing examples/annotate-sizes.scr writes size and elevation
notes on.

Three pipe pieces "RT-201" to "RT-203" (route kind 1, material SGP) run along x from (0,y) to
(6000,y) for y = 0, 600 and 1200, sizes S120 100, 125 and 150, heights S401 2500, 2600 and 2700.
Each is a reference to an anonymous block (KX_ELEMENT names the part) on layer PIPE, with KX_LINK
(route kind first) and KX_ATTR on the reference; the block holds a connection point
(_KX_CONNECT) at each end and the centre line on PIPE. The annotation layers the notes go on
(_KX_経路サイズ, _KX_高さ, _KX_引出線) are there. No sheet is drawn: the frame reference KX_WAKU is
of an empty block and only carries the drawing's scale, 1:100.

Run from this folder: /usr/bin/python3 make_annotate_run.py ../../../../../data/Drawings/annotate_run.dxf
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
PIECE_LAYER = "PIPE"
NOTE_LAYERS = ("_KX_経路サイズ", "_KX_高さ", "_KX_引出線")
PIPES = (("RT-201", 0, "100", "2500"), ("RT-202", 600, "125", "2600"),
         ("RT-203", 1200, "150", "2700"))
LENGTH = 6000


def pipe(doc, msp, name, y, size, level):
    block = doc.blocks.new_anonymous_block("U")
    for end in (0, LENGTH):
        block.add_point((end, 0), dxfattribs={"layer": CONNECT})
    block.add_line((0, 0), (LENGTH, 0), dxfattribs={"layer": PIECE_LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, (0, y), dxfattribs={"layer": PIECE_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "1|P|0||"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"4|{name}|1|"),
                              (1000, f"S120|{size}|1|0|99|1|"),
                              (1000, f"S401|{level}|1|0|99|1|"),
                              (1000, "S040|SGP|1|0|99|1|")])


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, PIECE_LAYER) + NOTE_LAYERS:
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU"):
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    msp.add_blockref("KX_WAKU", (0, 0)).set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    for name, y, size, level in PIPES:
        pipe(doc, msp, name, y, size, level)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.saveas(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
