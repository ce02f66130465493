#!/usr/bin/python3
"""Writes a drawing of the suite's own parts for timing the open path: block references, each
with the two extended-data records every drawn part carries (its attributes under "KX_ATTR", its
links under "KX_LINK") and three attributes, placed from a fixed seed so every run writes the
same file. The attributes are written as the suite's own writer gives them (owned by their
reference, none of the writer library's justification groups), so the file is what a designer's
saved plan holds. Default: 200,000 references, about 210 MB.

    bench/make_parts_drawing.py OUT.dxf [REFERENCES]
"""
import random
import re
import sys

import ezdxf

from drawing_arguments import output_and_count

TAGS = ("SYSTEM", "SIZE", "NUMBER")


def main() -> int:
    arguments = output_and_count(__doc__)
    if arguments is None:
        return 2
    out, count = arguments
    rnd = random.Random(11)

    doc = ezdxf.new("R2018")
    for app in ("KX_ATTR", "KX_LINK"):
        doc.appids.add(app)
    doc.layers.add("KX_DUCT")
    part = doc.blocks.new("KX_ELBOW")
    part.add_lwpolyline([(-150, -100), (150, -100), (150, 100), (-150, 100)], close=True)
    part.add_line((-150, 0), (150, 0))
    msp = doc.modelspace()

    for i in range(count):
        x = round(rnd.uniform(-1e5, 1e5), 6)
        y = round(rnd.uniform(-1e5, 1e5), 6)
        ref = msp.add_blockref("KX_ELBOW", (x, y), dxfattribs={"layer": "KX_DUCT", "rotation": i % 360})
        values = ("SA-1", f"{200 + i % 7 * 50}x{150 + i % 3 * 50}", f"E{i}")
        for row, (tag, value) in enumerate(zip(TAGS, values)):
            ref.add_attrib(tag, value, (x, y - 130 - row * 40), dxfattribs={"height": 30})
        ref.set_xdata("KX_ATTR", [
            (1000, f"2|EL-{i % 40:02d}|1.0|"),
            (1000, "SNAM|エルボ|0|1|1|1|"),
            (1000, f"S120|{200 + i % 7 * 50}|0|1|2|1|"),
            (1000, f"S401|{150 + i % 3 * 50}|0|1|3|1|"),
            (1000, "S007|1-1|0|1|4|1|"),
            (1000, "S306|SA|0|1|5|1|"),
        ])
        ref.set_xdata("KX_LINK", [(1000, f"{i}|DUCT|{i % 4}|"), (1000, "link")])
    doc.saveas(out)
    with open(out, encoding="utf-8", newline="") as f:
        text = f.read()
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write(as_suite_writes(text))
    return 0


def as_suite_writes(text: str) -> str:
    """Each attribute owned by the reference before it, without the generation and justification
    groups the library adds."""
    parts = []
    last = 0
    reference = None
    for m in re.finditer(r"\n  0\n(INSERT|ATTRIB)\n  5\n([0-9A-F]+)\n", text):
        if m.group(1) == "INSERT":
            reference = m.group(2)
            continue
        parts.append(text[last:m.end()])
        last = m.end()
        owner = text.index("330\n", last) + 4
        end = text.index("\n", owner)
        record_end = text.index("\n  0\n", end)
        record = text[end:record_end + 1].replace("\n 71\n1\n 72\n0\n", "\n")
        parts.append(text[last:owner] + reference + record)
        last = record_end + 1
    parts.append(text[last:])
    return "".join(parts)


if __name__ == "__main__":
    sys.exit(main())
