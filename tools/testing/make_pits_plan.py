#!/usr/bin/env python3
"""Writes pits.dxf, the drainage plan the pit-list and pit-number jobs work on: six pits KK-001
to KK-006 (equipment, KX_LINK kind 0) of the kinds 2, 2, 3, 1, 3, 1 on a drainage route, with one
branching tee RBT-001 at (10000, 0) whose branch runs up to KK-005 and KK-006. Each pit carries
in KX_ATTR its number S001, the items SM01 to SM10, its size SSL0 / SSW0 / SSH0 (circular pits
have SSW0 0) and a remark S315; KK-004 has no odour-trap item SM07 and KK-006 no ground level
SM05. Three ground-level texts 1200, 1250.5 and 1300 lie beside the route for the depth study,
with a fourth, GL=1300, that reads as no number. The pits, the tee and the
pipes are the members of one anonymous route group.

Run from the repository root: /usr/bin/python3 tools/testing/make_pits_plan.py data/Drawings/pits.dxf
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import CONNECT, new_drawing, piece, stamp_and_save  # noqa: E402

PIPE_LAYER = "排水"
PIT_LAYER = "桝"
TEXT_LAYER = "地盤高"
# name, at, kind, width, depth in plan, depth, ground level, invert, odour trap, remark
PITS = [("KK-001", (0, 0), "2", 600, 600, 900, 120, -600, "1", "起点"),
        ("KK-002", (5000, 0), "2", 450, 0, 1000, 100, -650, "2", ""),
        ("KK-003", (15000, 0), "3", 600, 600, 1100, 80, -750, "1", "側溝接続"),
        ("KK-004", (20000, 0), "1", 300, 0, 600, 40, -800, None, "最終桝"),
        ("KK-005", (10000, 5000), "3", 450, 450, 800, 90, -620, "2", ""),
        ("KK-006", (10000, 10000), "1", 300, 0, 700, None, -560, "1", "")]
PIPES = [("RT-001", (0, 0), (5000, 0)), ("RT-002", (5000, 0), (10000, 0)),
         ("RT-003", (10000, 0), (15000, 0)), ("RT-004", (15000, 0), (20000, 0)),
         ("RT-005", (10000, 0), (10000, 5000)), ("RT-006", (10000, 5000), (10000, 10000))]
GROUND_TEXTS = [("1200", (2500, 1500)), ("1250.5", (12500, 1500)), ("1300", (17500, -1500)),
                ("GL=1300", (7500, -1500))]


def pit(doc, msp, name, at, kind, width, depth_in_plan, depth, ground, invert, trap, remark,
        number):
    block = doc.blocks.new_anonymous_block("U")
    half = width / 2
    if depth_in_plan == 0:
        block.add_circle((0, 0), half, dxfattribs={"layer": PIT_LAYER})
    else:
        block.add_lwpolyline([(-half, -half), (half, -half), (half, half), (-half, half)],
                             close=True, dxfattribs={"layer": PIT_LAYER})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": PIT_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "0|KK|0|"), (1000, "link")])
    rows = [("S001", str(number)), ("SM01", kind), ("SM02", "1" if number % 2 else "2"),
            ("SM03", "T-25" if kind == "2" else "T-14"), ("SM04", "2" if kind == "1" else "1"),
            ("SM06", str(invert))]
    if ground is not None:
        rows.insert(5, ("SM05", str(ground)))
    if trap is not None:
        rows.append(("SM07", trap))
    rows += [("SM08", "-"), ("SM09", "-"), ("SM10", "1" if number % 2 else "2"),
             ("SSL0", str(width)), ("SSW0", str(depth_in_plan)), ("SSH0", str(depth)),
             ("S315", remark or "-")]
    ref.set_xdata("KX_ATTR", [(1000, f"{len(rows)}|{name}|1.0|")] +
                  [(1000, f"{key}|{value}|0|1|{i + 1}|1|") for i, (key, value) in enumerate(rows)])
    return ref


def tee(doc, msp, at):
    """The branching tee where the branch leaves the main run: three connection points."""
    block = doc.blocks.new_anonymous_block("U")
    for end in ((-150, 0), (150, 0), (0, 150)):
        block.add_line((0, 0), end, dxfattribs={"layer": PIPE_LAYER})
        block.add_point(end, dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "RBT-001")])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": PIPE_LAYER})
    ref.set_xdata("KX_LINK", [(1000, "1|RBT|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, "1|RBT-001|1.0|"), (1000, "S120|150|0|1|1|1|")])
    return ref


def main(path):
    doc = new_drawing(PIPE_LAYER, 4)
    doc.layers.add(PIT_LAYER, color=3)
    doc.layers.add(TEXT_LAYER, color=2)
    msp = doc.modelspace()
    members = [pit(doc, msp, *spec, number) for number, spec in enumerate(PITS, start=1)]
    members.append(tee(doc, msp, (10000, 0)))
    for name, start, end in PIPES:
        members.append(piece(doc, msp, name, start, end, PIPE_LAYER, "1|VU|0|",
                             lambda length: ["3|RT|1.0|", "S401|-700|0|1|1|1|",
                                             f"S304|{length:g}|0|1|2|0|", "S120|150|0|1|3|1|"]))
    # The drainage route's group: the program finds a route's parts through it.
    doc.groups.new().extend(members)
    for text, at in GROUND_TEXTS:
        msp.add_text(text, dxfattribs={"layer": TEXT_LAYER, "height": 250, "insert": at})
    stamp_and_save(doc, path)


if __name__ == "__main__":
    main(sys.argv[1])
