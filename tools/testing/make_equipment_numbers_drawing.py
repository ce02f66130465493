#!/usr/bin/env python3
"""Writes equipment_numbers.dxf, the plan the equipment_numbers job numbers: three equipment items
(KX_LINK kind 0) drawn as circles of radius 400 on layer 機器 (blue): the pump KK-001 at (1000, 1000) with
S501 P01 (給水), S001 PAC-3, SPEC 100L/min and SNAM ポンプ; the item KK-002 at (4000, 1000) that
the placed number symbol goes to, its S501, S001, SPEC and SNAM unset ("-"); and the motor KK-003
at (7000, 1000) with the electrical work item E02 (動力) and S001 M-1.

Run from the repository root:
  /usr/bin/python3 tools/testing/make_equipment_numbers_drawing.py data/Drawings/equipment_numbers.dxf
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import new_drawing, stamp_and_save  # noqa: E402

LAYER = "機器"
# name, at, the KX_ATTR values in order
ITEMS = [("KK-001", (1000, 1000), [("S501", "P01"), ("S001", "PAC-3"), ("SPEC", "100L/min"),
                                   ("SNAM", "ポンプ")]),
         ("KK-002", (4000, 1000), [("S501", "-"), ("S001", "-"), ("SPEC", "-"), ("SNAM", "-")]),
         ("KK-003", (7000, 1000), [("S501", "E02"), ("S001", "M-1"), ("SPEC", "3.7kW"),
                                   ("SNAM", "電動機")])]


def item(doc, msp, name, at, rows):
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), 400, dxfattribs={"layer": LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|KK|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"{len(rows)}|{name}|1.0|")] +
                  [(1000, f"{key}|{value}|0|1|{i + 1}|1|") for i, (key, value) in enumerate(rows)])
    return ref


def main(path):
    doc = new_drawing(LAYER, 5)
    msp = doc.modelspace()
    for name, at, rows in ITEMS:
        ref = item(doc, msp, name, at, rows)
        print(f"{name}: handle {ref.dxf.handle}")
    stamp_and_save(doc, path)


if __name__ == "__main__":
    main(sys.argv[1])
