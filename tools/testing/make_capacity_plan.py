#!/usr/bin/env python3
"""Writes capacity.dxf, the lighting plan the capacity job works on: twelve appliances EQ-01 to
EQ-12 (equipment, KX_LINK kind 0) in two rows, each carrying in KX_ATTR its name SNAM, capacity
S728, circuit number S007, voltage S308 and power kind S306. EQ-01 to EQ-03 share circuit 1-1
with the capacities 100, 60 and 60; EQ-04 and EQ-05 carry circuit 1-2; EQ-06 has the number "－"
(left out of tables); EQ-07 to EQ-10 (the upper row's right half) have no circuit information
yet; EQ-11 and EQ-12 are 200 V power outlets of circuit 2-1. Two wiring pieces (kind 1) lie
below: WR-01 with a circuit number S007, WR-02 without one.

Run from the repository root: /usr/bin/python3 tools/testing/make_capacity_plan.py data/Drawings/capacity.dxf
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import CONNECT, new_drawing, piece, stamp_and_save  # noqa: E402

LAYER = "電灯"
WIRING = "配線"
# name, at, appliance name, capacity, number, voltage, kind code
APPLIANCES = [("EQ-01", (0, 0), "照明", "100", "1-1", "100", "A"),
              ("EQ-02", (3000, 0), "照明", "60", "1-1", "100", "A"),
              ("EQ-03", (6000, 0), "照明", "60", "1-1", "100", "A"),
              ("EQ-04", (9000, 0), "コンセント", "150", "1-2", "100", "A"),
              ("EQ-05", (12000, 0), "コンセント", "150", "1-2", "100", "A"),
              ("EQ-06", (15000, 0), "非常照明", "40", "－", "100", "A"),
              ("EQ-07", (0, 4000), "照明", "", "", "", ""),
              ("EQ-08", (3000, 4000), "照明", "", "", "", ""),
              ("EQ-09", (6000, 4000), "照明", "", "", "", ""),
              ("EQ-10", (9000, 4000), "照明", "", "", "", ""),
              ("EQ-11", (12000, 4000), "動力コンセント", "1500", "2-1", "200", "B"),
              ("EQ-12", (15000, 4000), "動力コンセント", "1500", "2-1", "200", "B")]


def appliance(doc, msp, name, at, title, capacity, number, voltage, kind):
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), 300, dxfattribs={"layer": LAYER})
    block.add_line((-300, 0), (300, 0), dxfattribs={"layer": LAYER})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|EQ|0|"), (1000, "link")])
    rows = [("SNAM", title), ("S728", capacity), ("S007", number), ("S308", voltage),
            ("S306", kind)]
    ref.set_xdata("KX_ATTR", [(1000, f"{len(rows)}|{name}|1.0|")] +
                  [(1000, f"{key}|{value}|0|1|{i + 1}|1|") for i, (key, value) in enumerate(rows)])
    return ref


def main(path):
    doc = new_drawing(LAYER, 2)
    doc.layers.add(WIRING, color=1)
    msp = doc.modelspace()
    for spec in APPLIANCES:
        appliance(doc, msp, *spec)
    piece(doc, msp, "WR-01", (0, -2000), (6000, -2000), WIRING, "1|WR|0|",
          lambda length: ["2|WR|1.0|", "S007|1-1|0|1|1|1|", f"S304|{length:g}|0|1|2|0|"])
    piece(doc, msp, "WR-02", (9000, -2000), (15000, -2000), WIRING, "1|WR|0|",
          lambda length: ["1|WR|1.0|", f"S304|{length:g}|0|1|1|0|"])
    stamp_and_save(doc, path)


if __name__ == "__main__":
    main(sys.argv[1])
