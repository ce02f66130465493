#!/usr/bin/python3
"""Writes data/Drawings/structure_sleeves.dxf, the plan of the route - structure check and the
slab sleeves with the beams drawn in it, data/Drawings/structure_sleeves_frame.dxf, the same
plan without them, and the structural drawing data/Drawings/structure_sleeves_kutai.dxf that
both frames name, which holds the beams; data/Drawings/structure_sleeves_xref.dxf holds only the
plan without beams attached at (10000, 5000).

Parts are made as make_structure_plan.py makes them. Both plans (millimetres) hold the frame
KX_WAKU (scale 1:100, A1) with KX_FLOOR "2F|4000" and KX_XREF naming structure_sleeves_kutai.dwg,
and the pieces
(pipes SGP 50, outside 60.5, whose sleeve is 60.5):
- beam A (x 1850/2150): RT-A1 at y 1000, S401 3650 (room of 200 below and above: result 1);
  RT-A2 at y 2000, S401 3530 (less room below: 2); RT-A3 at y 20, S401 3650 (within half its
  width of the beam's end: 2); RT-A4 at y 5980, S401 2000 (near the end, below the beam: 0);
  the riser RT-V1 inside the beam at (2000,4000), S401 3500 (2) and RT-V2 beside it at
  (1500,4000) (0), both with S304 1000; each pipe runs from x 0 to 3000;
- beam B (x 4350/4650): RT-B1 at y 3000 from x 3000 to 4500, ending on the beam's centre line
  (edge 1 only: 1, at the centre line); RT-B2 at y 1000, S401 -500 (at 3500 on the floor of
  4000: 2); RT-B3 at y 2000, S401 2800 (0); the duct RT-D1 400 x 200 (KAKU, S401 3600) at
  y 5000 (2); each from x 3500 to 6000;
- RT-C1 along x 5500 from y 500 to 2500 at S401 2800, crossing RT-B3 (a route - route mark);
- the slab risers RT-S1 at (1000,5500), S401 2500, S304 -3000 (through the floor: a slab
  sleeve) and RT-S2 at (3000,5500), S401 2500, S304 -2000 (none).
The beams are beam lines on "B32" (x 1850/2150 and 4350/4650, y 0 to 6000) and
one girder symbol B_SYMBOL1 per beam on the outer side of its first line (x 1700 and 4200,
y 3000; B_LEVEL2 "%%P0", B_SIZE2 "300x700", FLOORHEIGHT "4000": bottom 3300, top 4000).

Usage: make_structure_sleeves_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

from make_structure_plan import new_doc, part_at, piece, route

XREF_FILE = "structure_sleeves_kutai.dwg"  # read from the .dxf beside it
REFERENCED_FILE = "structure_sleeves_frame.dwg"


def sgp(s401, extra=()):
    return [("S040", "SGP"), ("S120", "50"), ("S401", str(s401)), ("S402", "0"),
            ("SBNM", "SGP"), ("S501", "WATER")] + list(extra)


def pipe(doc, name, a, b, s401):
    route(doc, [piece(doc, name, a, b, 1, sgp(s401))])


def riser(doc, name, at, s401, s304):
    route(doc, [part_at(doc, name, at, [(at[0], at[1], 0), (at[0], at[1], 1000)], 1,
                        sgp(s401, [("S304", str(s304))]))])


def plan(with_beams):
    doc = new_doc()
    msp = doc.modelspace()
    doc.appids.add("KX_WAKU")
    frame = msp.add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "2F"), (1000, "4000")])
    frame.set_xdata("KX_XREF", [(1000, XREF_FILE)])

    for name, y, s401 in (("RT-A1", 1000, 3650), ("RT-A2", 2000, 3530), ("RT-A3", 20, 3650),
                          ("RT-A4", 5980, 2000)):
        pipe(doc, name, (0, y), (3000, y), s401)
    riser(doc, "RT-V1", (2000, 4000), 3500, 1000)
    riser(doc, "RT-V2", (1500, 4000), 3500, 1000)
    pipe(doc, "RT-B1", (3000, 3000), (4500, 3000), 3650)
    pipe(doc, "RT-B2", (3500, 1000), (6000, 1000), -500)
    pipe(doc, "RT-B3", (3500, 2000), (6000, 2000), 2800)
    route(doc, [piece(doc, "RT-D1", (3500, 5000), (6000, 5000), 2,
                      [("S016", "KAKU"), ("S121", "400"), ("S122", "200"), ("S401", "3600"),
                       ("SBNM", "SA")])])
    pipe(doc, "RT-C1", (5500, 500), (5500, 2500), 2800)
    riser(doc, "RT-S1", (1000, 5500), 2500, -3000)
    riser(doc, "RT-S2", (3000, 5500), 2500, -2000)

    if with_beams:
        beams(doc)
    return doc


def beams(doc):
    """The beam lines and girder symbols of the two beams."""
    doc.layers.add("B32", color=1)
    msp = doc.modelspace()
    symbol = doc.blocks.new("B_SYMBOL1")
    symbol.add_line((-150, 0), (150, 0))
    for tag in ("B_LEVEL2", "B_SIZE2", "FLOORHEIGHT"):
        symbol.add_attdef(tag, (0, 0), dxfattribs={"height": 150})
    for first in (1850, 4350):
        for x in (first, first + 300):
            msp.add_line((x, 0), (x, 6000), dxfattribs={"layer": "B32"})
        at = (first - 150, 3000)
        ref = msp.add_blockref("B_SYMBOL1", at, dxfattribs={"rotation": 90})
        # The three texts one above the other, left of the symbol, so that each reads whole.
        for row, (tag, text) in enumerate((("B_LEVEL2", "%%P0"), ("B_SIZE2", "300x700"),
                                           ("FLOORHEIGHT", "4000"))):
            ref.add_attrib(tag, text, (at[0] - 1000, at[1] + 300 + 250 * row),
                           dxfattribs={"height": 150})


def structure():
    doc = new_doc()
    beams(doc)
    return doc


def referencing():
    """A drawing of nothing but structure_sleeves_frame.dxf attached at (10000, 5000)."""
    doc = new_doc()
    doc.add_xref_def(REFERENCED_FILE, "RISERS")
    doc.modelspace().add_blockref("RISERS", (10000, 5000))
    return doc


def main(root: Path) -> int:
    drawings = root / "data" / "Drawings"
    plan(True).saveas(drawings / "structure_sleeves.dxf")
    plan(False).saveas(drawings / "structure_sleeves_frame.dxf")
    structure().saveas(drawings / "structure_sleeves_kutai.dxf")
    referencing().saveas(drawings / "structure_sleeves_xref.dxf")
    print(f"make_structure_sleeves_plan: wrote structure_sleeves.dxf, structure_sleeves_frame.dxf, "
          f"structure_sleeves_kutai.dxf and structure_sleeves_xref.dxf in {drawings}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
