#!/usr/bin/env python3
"""Writes panel_numbers.dxf, the plan the panel_numbers job numbers, and the two shape drawings of
the panel-number lists. The plan holds three equipment parts (KX_LINK kind 0) drawn as circles of
radius 400 on layer 機器: the pump KK-001 at (1000, 1000) with S501 E01 and S001 P1-1-2; KK-002 at
(4000, 1000) with S001 "-" and no S501; KK-003 at (7000, 1000) without KX_ATTR; and a pipe piece
from (0, -1000) to (8000, -1000). The shapes, in 機器番号設定/Custom beside 形状.dat: 枠-01.dxf
a plain frame and 枠線-01.dxf the frame with two inner bars.

Run from the repository root:
  /usr/bin/python3 tools/testing/make_panel_numbers_plan.py data
"""
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import new_drawing, piece, stamp_and_save  # noqa: E402

LAYER = "機器"
PIPE_LAYER = "給水"
# name, at, the KX_ATTR values in order (None: no KX_ATTR at all)
PARTS = [("KK-001", (1000, 1000), [("S501", "E01"), ("S001", "P1-1-2"), ("SNAM", "ポンプ")]),
         ("KK-002", (4000, 1000), [("S001", "-"), ("SNAM", "送風機")]),
         ("KK-003", (7000, 1000), None)]


def part(doc, msp, name, at, rows):
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), 400, dxfattribs={"layer": LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|KK|0|"), (1000, "link")])
    if rows is not None:
        ref.set_xdata("KX_ATTR", [(1000, f"{len(rows)}|{name}|1.0|")] +
                      [(1000, f"{key}|{value}|0|1|{i + 1}|1|") for i, (key, value) in
                       enumerate(rows)])
    return ref


def plan(path):
    doc = new_drawing(LAYER, 5)
    doc.layers.add(PIPE_LAYER, color=3)
    msp = doc.modelspace()
    for name, at, rows in PARTS:
        ref = part(doc, msp, name, at, rows)
        print(f"{name}: handle {ref.dxf.handle}")
    pipe = piece(doc, msp, "RT-PIPE", (0, -1000), (8000, -1000), PIPE_LAYER,
                 "1|配管|給水|KX|SGP|CONTINUOUS|25|CONTINUOUS|50|0|",
                 lambda length: ["1|RT-PIPE|1.0|", f"S304|{length:.0f}|0|1|1|1|"])
    print(f"pipe: handle {pipe.dxf.handle}")
    stamp_and_save(doc, path)


def shape(path, bars):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_lwpolyline([(-8, -2.5), (8, -2.5), (8, 2.5), (-8, 2.5)], close=True)
    if bars:
        for x in (-7, 7):
            msp.add_line((x, -2.5), (x, 2.5))
    doc.saveas(path)


def main(root):
    root = Path(root)
    plan(root / "Drawings" / "panel_numbers.dxf")
    custom = root / "System" / "機器番号設定" / "Custom"
    custom.mkdir(parents=True, exist_ok=True)
    shape(custom / "枠-01.dxf", False)
    shape(custom / "枠線-01.dxf", True)


if __name__ == "__main__":
    main(sys.argv[1])
