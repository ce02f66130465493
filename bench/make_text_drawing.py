#!/usr/bin/python3
"""Writes a drawing of Japanese texts and light-weight polylines, one of each in turn, for timing
the open path on a plan's notes and outlines, placed from a fixed seed so every run writes the
same file. Default: 200,000 entities.

    bench/make_text_drawing.py OUT.dxf [ENTITIES]
"""
import random
import sys

import ezdxf

from drawing_arguments import output_and_count

WORDS = ("給気ダクト", "排気ダクト", "冷媒配管", "ドレン管", "照明器具", "分電盤", "天井点検口")


def main() -> int:
    arguments = output_and_count(__doc__)
    if arguments is None:
        return 2
    out, count = arguments
    rnd = random.Random(13)

    doc = ezdxf.new("R2018")
    doc.layers.add("注記")
    doc.layers.add("外形")
    msp = doc.modelspace()
    for i in range(count):
        x = round(rnd.uniform(-1e5, 1e5), 6)
        y = round(rnd.uniform(-1e5, 1e5), 6)
        if i % 2 == 0:
            msp.add_text(f"{WORDS[i % len(WORDS)]} {i}号",
                         dxfattribs={"layer": "注記", "height": 250, "insert": (x, y)})
        else:
            msp.add_lwpolyline([(x + v * 500.0, y + (v % 2) * 300.0) for v in range(5)],
                               dxfattribs={"layer": "外形"})
    doc.saveas(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
