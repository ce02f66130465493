#!/usr/bin/python3
"""Writes a large drawing for timing the open path: lines, light-weight polylines, texts and block
references in turn, each with extended data, placed from a fixed seed so every run writes the same
file. Default: 200,000 entities, about 40 MB.

    bench/make_large_drawing.py OUT.dxf [ENTITIES]
"""
import random
import sys

import ezdxf

from drawing_arguments import output_and_count


def main() -> int:
    arguments = output_and_count(__doc__)
    if arguments is None:
        return 2
    out, count = arguments
    rnd = random.Random(7)

    doc = ezdxf.new("R2018")
    doc.appids.add("KX_BENCH")
    for name in ("DUCT", "PIPE", "TEXT", "FITTING"):
        doc.layers.add(name)
    fitting = doc.blocks.new("FITTING")
    fitting.add_line((-1, 0), (1, 0))
    fitting.add_circle((0, 0), 0.5)
    msp = doc.modelspace()

    def xdata(i: int):
        return [(1000, f"size {200 + i % 7 * 50}x100"), (1040, 1.5 + i % 3), (1070, i % 5)]

    for i in range(count):
        x = round(rnd.uniform(-1e5, 1e5), 6)
        y = round(rnd.uniform(-1e5, 1e5), 6)
        kind = i % 4
        if kind == 0:
            e = msp.add_line((x, y), (x + 100.5, y - 20.25), dxfattribs={"layer": "DUCT"})
        elif kind == 1:
            e = msp.add_lwpolyline(
                [(x + v * 10.0, y + (v % 2) * 5.0) for v in range(4)], dxfattribs={"layer": "PIPE"}
            )
        elif kind == 2:
            e = msp.add_text(f"DUCT-{i}", dxfattribs={"layer": "TEXT", "height": 2.5, "insert": (x, y)})
        else:
            e = msp.add_blockref("FITTING", (x, y), dxfattribs={"layer": "FITTING", "rotation": i % 360})
        e.set_xdata("KX_BENCH", xdata(i))
    doc.saveas(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
