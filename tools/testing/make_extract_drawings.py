#!/usr/bin/python3
"""Writes the drawings of the extraction add-in's job and tests, in data/Drawings/ (millimetres,
R2010, stamped as this version's drawings):

- extract_host.dxf, the own drawing: the frame KX_WAKU on WAKU; an origin mark XREF0001 on
  _KX_XREFORG at 1000,2000; equipment EQ-1 (S4011 9999 before S401 2500, SPOS CEIL) and EQ-2
  (S401 1200, SPOS WALL) on 機器; pipes of division 給水 (S401 3000) and 排水 (S401 500) and a
  pipe with $P02 "2" on 配管; a duct (給気) on ダクト, wiring (強電) on 配線, a cable rack (動力)
  on 電路; two pieces of kinds 5 and 6; plain lines on PLAIN-A and PLAIN-B; the references
  extract_xref_a.dxf at 30000,10000 rotated 30 degrees and scaled 2 and extract_xref_b.dxf (never
  written: missing) at 0,40000; the layers the references show, "extract_xref_a|A-LINE" on and
  frozen, "extract_xref_a|A-TEXT" off, "extract_xref_c|C-LINE" on.
- extract_xref_a.dxf: equipment EQ-A1 at 1000,1000 on 機器, a 給水 pipe, a line on A-LINE, a
  text on A-TEXT, a line on a layer whose own name holds "|", its origin mark at 100,200 and the
  nested reference extract_xref_c.dxf at 5000,0 rotated 90 degrees.
- extract_xref_c.dxf: equipment EQ-C1 at 500,500 on 機器 and a line on C-LINE.

Usage: make_extract_drawings.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tarvo" / "app" / "tests" / "data"
                       / "drawings"))

from program_pieces import CONNECT, new_drawing, piece, stamp_and_save  # noqa: E402

MARK_LAYER = "_KX_XREFORG"
MARK_BLOCK = "XREF0001"
EQUIPMENT = "機器"
PIPE = "配管"
ROUTE_LAYERS = [(PIPE, 4), ("ダクト", 3), ("配線", 1), ("電路", 6)]


def layers(doc, names):
    for name, colour in names:
        if not doc.layers.has_entry(name):
            doc.layers.add(name, color=colour)


def origin_mark(doc, at):
    """The mark as the reference manager leaves it: its block's entities ByBlock on the mark
    layer, referenced once on that layer."""
    layers(doc, [(MARK_LAYER, 7)])
    block = doc.blocks.new(MARK_BLOCK)
    block.add_line((-100, 0), (100, 0), dxfattribs={"layer": MARK_LAYER, "color": 0})
    block.add_line((0, -100), (0, 100), dxfattribs={"layer": MARK_LAYER, "color": 0})
    block.add_circle((0, 0), 50, dxfattribs={"layer": MARK_LAYER, "color": 0})
    doc.modelspace().add_blockref(MARK_BLOCK, at, dxfattribs={"layer": MARK_LAYER})


def equipment(doc, name, at, items, link="0|EQ|0|"):
    """A piece of equipment: a circle in an anonymous block with KX_LINK and KX_ATTR (a header row
    counting the items, then "ID|value|..." rows)."""
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), 300, dxfattribs={"layer": EQUIPMENT})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"layer": EQUIPMENT})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    rows = [f"{len(items)}|{name}|1.0|"] + [f"{key}|{value}|0|1|{i + 1}|1|"
                                             for i, (key, value) in enumerate(items)]
    ref.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    return ref


def route(doc, name, y, layer, link, items, x0=5000.0, length=10000.0):
    rows = [f"{len(items)}|{name}|1.0|"] + [f"{key}|{value}|0|1|{i + 1}|1|"
                                             for i, (key, value) in enumerate(items)]
    return piece(doc, doc.modelspace(), name, (x0, y), (x0 + length, y), layer, link,
                 lambda _length: rows)


def host():
    doc = new_drawing(EQUIPMENT, 2)
    layers(doc, ROUTE_LAYERS + [("PLAIN-A", 7), ("PLAIN-B", 8), ("WAKU", 7)])
    doc.appids.add("KX_WAKU")
    shown = doc.layers.add("extract_xref_a|A-LINE", color=5)
    shown.freeze()
    doc.layers.add("extract_xref_a|A-TEXT", color=3).off()
    doc.layers.add("extract_xref_c|C-LINE", color=1)
    msp = doc.modelspace()
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (42000, 0), (42000, 29700), (0, 29700)], close=True)
    msp.add_blockref("KX_WAKU", (0, 0), dxfattribs={"layer": "WAKU"}).set_xdata(
        "KX_WAKU", [(1000, "100"), (1000, "A3")])
    origin_mark(doc, (1000, 2000))
    equipment(doc, "EQ-1", (5000, 20000), [("S4011", "9999"), ("S401", "2500"), ("SPOS", "CEIL")])
    equipment(doc, "EQ-2", (9000, 20000), [("S401", "1200"), ("SPOS", "WALL")])
    route(doc, "P-1", 15000, PIPE, "1|給水|0|", [("S401", "3000")])
    route(doc, "P-2", 13000, PIPE, "1|排水|0|", [("S401", "500")])
    route(doc, "P-3", 11000, PIPE, "1|給水|0|", [("$P02", "2"), ("S401", "3000")])
    route(doc, "D-1", 9000, "ダクト", "2||給気|", [("S401", "2800")])
    route(doc, "W-1", 7000, "配線", "3|||強電|", [("S401", "2600")])
    route(doc, "R-1", 5000, "電路", "4|動力|0|", [("S401", "2700")])
    equipment(doc, "K-5", (13000, 20000), [("S401", "1000")], link="5|X|0|")
    equipment(doc, "K-6", (17000, 20000), [("S401", "1000")], link="6|X|0|")
    msp.add_line((20000, 5000), (25000, 5000), dxfattribs={"layer": "PLAIN-A"})
    msp.add_line((20000, 6000), (25000, 6000), dxfattribs={"layer": "PLAIN-B"})
    doc.add_xref_def("extract_xref_a.dxf", "extract_xref_a")
    msp.add_blockref("extract_xref_a", (30000, 10000),
                     dxfattribs={"rotation": 30, "xscale": 2, "yscale": 2, "zscale": 2})
    doc.add_xref_def("extract_xref_b.dxf", "extract_xref_b")
    msp.add_blockref("extract_xref_b", (0, 40000))
    return doc


def xref_a():
    doc = new_drawing(EQUIPMENT, 2)
    layers(doc, [(PIPE, 4), ("A-LINE", 5), ("A-TEXT", 3), ("OLD|X", 7)])
    msp = doc.modelspace()
    equipment(doc, "EQ-A1", (1000, 1000), [("S401", "2500"), ("SPOS", "SLAB")])
    route(doc, "P-A1", 3000, PIPE, "1|給水|0|", [("S401", "3000")], x0=0.0, length=4000.0)
    msp.add_line((0, 0), (2000, 0), dxfattribs={"layer": "A-LINE"})
    msp.add_text("A", height=200, dxfattribs={"layer": "A-TEXT", "insert": (0, 500)})
    msp.add_line((0, -500), (2000, -500), dxfattribs={"layer": "OLD|X"})
    origin_mark(doc, (100, 200))
    doc.add_xref_def("extract_xref_c.dxf", "extract_xref_c")
    msp.add_blockref("extract_xref_c", (5000, 0), dxfattribs={"rotation": 90})
    return doc


def xref_c():
    doc = new_drawing(EQUIPMENT, 2)
    layers(doc, [("C-LINE", 1)])
    equipment(doc, "EQ-C1", (500, 500), [("S401", "2500")])
    doc.modelspace().add_line((0, 0), (1000, 0), dxfattribs={"layer": "C-LINE"})
    return doc


def main(root: Path) -> None:
    folder = root / "data" / "Drawings"
    for name, make in (("extract_host", host), ("extract_xref_a", xref_a),
                       ("extract_xref_c", xref_c)):
        doc = make()
        doc.units = 4  # millimetres
        stamp_and_save(doc, folder / f"{name}.dxf")


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path.cwd())
