#!/usr/bin/python3
"""Writes data/Drawings/loads.dxf, the plan of the load-symbol job (millimetres, R2010, stamped as
this version's drawings): eight pieces of equipment (KX_LINK kind 0), each a reference to a block
with a connection point on _KX_CONNECT at its right and the items S001, SNAM and S206 in KX_ATTR:
- EQ-M1 (S001 M-1) at 0,0, EQ-M2 (M-2) at 0,3000 and EQ-m1 (m-1, the lower-case twin of M-1) at
  0,6000, each a circle of radius 300 with a wiring piece (kind 3, S002) from its connection point
  to the right, the two in a route group;
- EQ-F1 and EQ-F1B (both F-1) at 6000,0 and 6000,3000, two references of one definition, which
  holds a load-symbol note "旧" on _KX_傍記文字 already;
- EQ-P2 (P-2) at 6000,6000 with its wiring piece in a route group;
- EQ-N (M-2) at 12000,0 drawn as a square polyline only (no circle, line or arc);
- EQ-A at 12000,3000 without an S001 item, a circle of radius 300 and an arc of radius 400 from
  350 to 10 degrees.
The handles of EQ-M2, EQ-A and EQ-F1 are printed; examples/loads.scr picks them.

Usage: make_loads_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import CONNECT, new_drawing, piece, stamp_and_save  # noqa: E402

EQUIPMENT = "機器"
WIRING = "配線"
NOTE_LAYER = "_KX_傍記文字"


def definition(doc, drawing):
    """An anonymous equipment block drawn by drawing(block), its connection point at 300,0."""
    block = doc.blocks.new_anonymous_block("U")
    drawing(block)
    block.add_point((300, 0), dxfattribs={"layer": CONNECT})
    return block


def circle(block):
    block.add_circle((0, 0), 300, dxfattribs={"layer": EQUIPMENT})


def equipment(doc, block, name, at, items):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"layer": EQUIPMENT})
    ref.set_xdata("KX_LINK", [(1000, "0|KK|0|"), (1000, "link")])
    rows = [f"{len(items)}|{name}|1.0|"] + [f"{key}|{value}|0|1|{i + 1}|1|"
                                             for i, (key, value) in enumerate(items)]
    ref.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    return ref


def wired(doc, ref, name):
    """A wiring piece from the equipment's connection point 2700 to the right, with it in one
    route group."""
    x, y = ref.dxf.insert.x + 300, ref.dxf.insert.y
    wire = piece(doc, doc.modelspace(), name, (x, y), (x + 2700, y), WIRING, "3|WR|0|",
                 lambda length: [f"2|{name}|1.0|", "S002|旧配線|0|1|1|1|",
                                 f"S304|{length:g}|0|1|2|0|"])
    doc.groups.new().extend([ref, wire])
    return wire


def items(symbol):
    head = [("S001", symbol)] if symbol is not None else []
    return head + [("SNAM", "未設定"), ("S206", " \t0 ")]


def main(root: Path) -> None:
    doc = new_drawing(EQUIPMENT, 2)
    for name, colour in ((WIRING, 1), (NOTE_LAYER, 7)):
        doc.layers.add(name, color=colour)
    handles = {}
    for name, symbol, at in (("EQ-M1", "M-1", (0, 0)), ("EQ-M2", "M-2", (0, 3000)),
                             ("EQ-m1", "m-1", (0, 6000)), ("EQ-P2", "P-2", (6000, 6000))):
        ref = equipment(doc, definition(doc, circle), name, at, items(symbol))
        wired(doc, ref, "W" + name[2:])
        handles[name] = ref.dxf.handle
    shared = definition(doc, circle)
    shared.add_text("旧", height=200, dxfattribs={"layer": NOTE_LAYER, "insert": (500, 140)})
    handles["EQ-F1"] = equipment(doc, shared, "EQ-F1", (6000, 0), items("F-1")).dxf.handle
    equipment(doc, shared, "EQ-F1B", (6000, 3000), items("F-1"))
    square = definition(doc, lambda b: b.add_lwpolyline(
        [(-300, -300), (300, -300), (300, 300), (-300, 300)], close=True,
        dxfattribs={"layer": EQUIPMENT}))
    equipment(doc, square, "EQ-N", (12000, 0), items("M-2"))

    def arc_drawing(block):
        circle(block)
        block.add_arc((0, 0), 400, 350, 10, dxfattribs={"layer": EQUIPMENT})

    handles["EQ-A"] = equipment(doc, definition(doc, arc_drawing), "EQ-A", (12000, 3000),
                                items(None)).dxf.handle
    doc.units = 4
    stamp_and_save(doc, root / "data" / "Drawings" / "loads.dxf")
    for name, handle in handles.items():
        print(name, handle)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path.cwd())
