#!/usr/bin/python3
"""Writes data/Drawings/structure.dxf, the plan of the interference checks' jobs, and the
structural drawing data/Drawings/structure_kutai.dxf that it references.

Parts are placed as the route drawing builder of the tests places them: a reference to an
anonymous block whose KX_ELEMENT record keeps the part name, the connection points on
_KX_CONNECT, KX_LINK "<kind>|P|0|" and KX_ATTR; the pieces of one route share a group.

structure.dxf (millimetres) holds:
- the frame KX_WAKU at the origin with KX_FLOOR "2F|4000" and KX_XREF naming the structural
  drawing (its first element);
- a pipe route (SGP 50, S401 2800): straight (0,1000)-(3000,1000), a valve to (3200,1000),
  straight to (6000,1000);
- a rectangular duct 400 x 200 (S016 KAKU, S401 2600) from (0,2500) to (6000,2500);
- a round duct 250 (S016 MARU, S401 2900) from (0,3500) to (6000,3500);
- a cable rack 300 x 100 (S401 3000) from (0,4500) to (6000,4500);
- a pipe riser at (1500,5500): two connection points at one plan position, S304 3000;
- a box part (SSL0 600, SSW0 400, SSH0 300, SLEV 1) at (4500,5500);
- a point on layer _KX_干渉チェック at (3000,2500);
- the structural drawing attached as the external reference KUTAI at the origin.
structure_kutai.dxf holds the beam lines of two beams across the routes, each 300 wide on
"B32" (x 1850/2150 and x 4350/4650, y 0 to 6000), an "A21" wall line at y 6200, and one girder
symbol B_SYMBOL1 per beam (B_LEVEL2 "%%P0", B_SIZE2 "300x700", FLOORHEIGHT "4000").

Usage: make_structure_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import math
import sys
from pathlib import Path

import ezdxf

CONNECT = "_KX_CONNECT"
CHECK_LAYER = "_KX_干渉チェック"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_FLOOR", "KX_XREF")
XREF_NAME = "KUTAI"
XREF_FILE = "structure_kutai.dwg"  # read from the .dxf beside it


def new_doc():
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 4  # millimetres
    for layer in (CONNECT, "1", "2"):
        doc.layers.add(layer)
    for app in APPS:
        doc.appids.add(app)
    return doc


def records(reference, name, kind, attributes):
    reference.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    rows = [f"{len(attributes)}|{name}|1|"]
    rows += [f"{key}|{value}|1|0|99|1|" for key, value in attributes]
    reference.set_xdata("KX_ATTR", [(1000, row) for row in rows])


def part_at(doc, name, at, marks, kind, attributes):
    """A part at `at` with its connection marks at the world points (x, y, z)."""
    block = doc.blocks.new_anonymous_block("U")
    for x, y, z in marks:
        block.add_point((x - at[0], y - at[1], z), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    reference = doc.modelspace().add_blockref(block.name, (at[0], at[1], 0))
    records(reference, name, kind, attributes)
    return reference


def piece(doc, name, a, b, kind, attributes):
    """A straight route piece from a to b: marks at both ends, lines on "1" and "2"."""
    length = math.dist(a, b)
    block = doc.blocks.new_anonymous_block("U")
    for x in (0, length):
        block.add_point((x, 0, 0), dxfattribs={"layer": CONNECT})
    for layer in ("1", "2"):
        block.add_line((0, 0), (length, 0), dxfattribs={"layer": layer})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    reference = doc.modelspace().add_blockref(block.name, (a[0], a[1], 0),
                                              dxfattribs={"rotation": angle})
    records(reference, name, kind, attributes)
    return reference


def route(doc, members):
    group = doc.groups.new()
    group.extend(members)


def plan():
    doc = new_doc()
    doc.layers.add(CHECK_LAYER)
    msp = doc.modelspace()
    frame = msp.add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    frame.set_xdata("KX_FLOOR", [(1000, "2F"), (1000, "4000")])
    frame.set_xdata("KX_XREF", [(1000, XREF_FILE)])

    pipe = [("S040", "SGP"), ("S120", "50"), ("S401", "2800"), ("S402", "0"), ("SBNM", "SGP"),
            ("S501", "WATER")]
    route(doc, [piece(doc, "RT-P01", (0, 1000), (3000, 1000), 1, pipe),
                part_at(doc, "RBV-01", (3000, 1000), [(3000, 1000, 0), (3200, 1000, 0)], 1,
                        [("S040", "SGP"), ("S120", "50"), ("S401", "2800")]),
                piece(doc, "RT-P02", (3200, 1000), (6000, 1000), 1, pipe)])
    route(doc, [piece(doc, "RT-D01", (0, 2500), (6000, 2500), 2,
                      [("S016", "KAKU"), ("S121", "400"), ("S122", "200"), ("S401", "2600"),
                       ("SBNM", "SA")])])
    route(doc, [piece(doc, "RT-D02", (0, 3500), (6000, 3500), 2,
                      [("S016", "MARU"), ("S120", "250"), ("S401", "2900"), ("SBNM", "SA")])])
    route(doc, [piece(doc, "RT-R01", (0, 4500), (6000, 4500), 4,
                      [("S121", "300"), ("S122", "100"), ("S401", "3000")])])
    route(doc, [part_at(doc, "RT-V01", (1500, 5500), [(1500, 5500, 0), (1500, 5500, 3000)], 1,
                        [("S040", "SGP"), ("S120", "50"), ("S304", "3000"), ("S401", "1500")])])
    part_at(doc, "KK-BOX", (4500, 5500), [(4500, 5500, 0)], 0,
            [("SSL0", "600"), ("SSW0", "400"), ("SSH0", "300"), ("SLEV", "1")])
    msp.add_point((3000, 2500), dxfattribs={"layer": CHECK_LAYER})

    doc.add_xref_def(XREF_FILE, XREF_NAME)
    msp.add_blockref(XREF_NAME, (0, 0))
    return doc


def structure():
    doc = new_doc()
    for name, colour in (("B32", 1), ("A21", 3)):
        doc.layers.add(name, color=colour)
    msp = doc.modelspace()
    symbol = doc.blocks.new("B_SYMBOL1")
    symbol.add_line((-150, 0), (150, 0))
    for tag in ("B_LEVEL2", "B_SIZE2", "FLOORHEIGHT"):
        symbol.add_attdef(tag, (0, 0), dxfattribs={"height": 150})
    for centre in (2000, 4500):
        for side in (-150, 150):
            msp.add_line((centre + side, 0), (centre + side, 6000), dxfattribs={"layer": "B32"})
        ref = msp.add_blockref("B_SYMBOL1", (centre, 3000), dxfattribs={"rotation": 90})
        for tag, text in (("B_LEVEL2", "%%P0"), ("B_SIZE2", "300x700"), ("FLOORHEIGHT", "4000")):
            ref.add_attrib(tag, text, (centre, 3000), dxfattribs={"height": 150})
    msp.add_line((0, 6200), (6000, 6200), dxfattribs={"layer": "A21"})
    return doc


def main(root: Path) -> int:
    drawings = root / "data" / "Drawings"
    plan().saveas(drawings / "structure.dxf")
    structure().saveas(drawings / "structure_kutai.dxf")
    print(f"make_structure_plan: wrote {drawings / 'structure.dxf'} and "
          f"{drawings / 'structure_kutai.dxf'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
