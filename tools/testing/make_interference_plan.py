#!/usr/bin/python3
"""Writes data/Drawings/interference.dxf, the plan of the route - route and route - equipment
checks' jobs, the drawing data/Drawings/interference_routes.dxf that it references, and the
mark drawing data/System/干渉チェック/干渉マーク.dxf.

Parts are made as make_structure_plan.py makes them (connection points on _KX_CONNECT, KX_LINK,
KX_ATTR); every piece is a route of its own, so no two pieces are linked.

interference.dxf (millimetres) holds:
- the frame KX_WAKU at the origin with KX_FLOOR "2F|4000";
- a pipe SGP 80 at S401 2500 from (0,1000) to (6000,1000);
- two pipes SGP 50 across it, at x 1000 with S401 2700 and at x 3000 with S401 2600, from y 0
  to y 3000 (outer diameters 89.2 and 60.5 with the sample tables' insulation of 45 on each
  side: half sizes 89.6 and 75.25; the first clears the big pipe, the second hits it);
- a pipe SGP 50 at S401 2500 on the big pipe's line, from (7000,1000) to (8000,1000);
- a pipe riser SGP 50 at (5000,1040) with S304 0 (the whole floor) and S401 1500;
- a wiring piece (kind 3, S401 2500) across the big pipe at x 2000, from y 0 to y 3000, which the
  route - route check leaves out;
- a box part (SSL0 600, SSW0 400, SSH0 300, SLEV 1, S401 2800) at (4500,1000), drawn as its
  outline, through which the big pipe runs;
- a rectangular duct 400 x 200 (S016 KAKU, S401 2600) from (0,8000) to (6000,8000);
- the drawing interference_routes.dxf attached as the external reference ROUTES at (0,5000).
interference_routes.dxf holds two pipes SGP 50 crossing at (1000,1000), at S401 2500 from
(0,1000) to (2000,1000) and at S401 2550 from (1000,0) to (1000,2000).
干渉マーク.dxf is the mark: a circle of radius 250 and a cross through its centre, on layer 0.

Usage: make_interference_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

from make_structure_plan import new_doc, part_at, piece, route

XREF_NAME = "ROUTES"
XREF_FILE = "interference_routes.dwg"  # read from the .dxf beside it


def sgp(size, s401, extra=()):
    return [("S040", "SGP"), ("S120", str(size)), ("S401", str(s401)), ("S402", "0"),
            ("SBNM", "SGP"), ("S501", "WATER")] + list(extra)


def box_part(doc, name, at, length, depth, attributes):
    """A part drawn as its plan outline round the insertion point."""
    reference = part_at(doc, name, at, [(at[0], at[1], 0)], 0, attributes)
    block = doc.blocks.get(reference.dxf.name)
    hx, hy = length / 2, depth / 2
    block.add_lwpolyline([(-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy)], close=True)
    return reference


def plan():
    doc = new_doc()
    msp = doc.modelspace()
    frame = msp.add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    frame.set_xdata("KX_FLOOR", [(1000, "2F"), (1000, "4000")])

    route(doc, [piece(doc, "RT-P01", (0, 1000), (6000, 1000), 1, sgp(80, 2500))])
    route(doc, [piece(doc, "RT-P02", (1000, 0), (1000, 3000), 1, sgp(50, 2700))])
    route(doc, [piece(doc, "RT-P03", (3000, 0), (3000, 3000), 1, sgp(50, 2600))])
    route(doc, [piece(doc, "RT-P04", (7000, 1000), (8000, 1000), 1, sgp(50, 2500))])
    route(doc, [piece(doc, "RT-W01", (2000, 0), (2000, 3000), 3,
                      [("S401", "2500"), ("SBNM", "VVF")])])
    route(doc, [part_at(doc, "RT-V01", (5000, 1040), [(5000, 1040, 0), (5000, 1040, 3000)], 1,
                        sgp(50, 1500, [("S304", "0")]))])
    box_part(doc, "KK-BOX", (4500, 1000), 600, 400,
             [("SSL0", "600"), ("SSW0", "400"), ("SSH0", "300"), ("SLEV", "1"),
              ("S401", "2800")])
    route(doc, [piece(doc, "RT-D01", (0, 8000), (6000, 8000), 2,
                      [("S016", "KAKU"), ("S121", "400"), ("S122", "200"), ("S401", "2600"),
                       ("SBNM", "SA")])])

    doc.add_xref_def(XREF_FILE, XREF_NAME)
    msp.add_blockref(XREF_NAME, (0, 5000))
    return doc


def routes():
    doc = new_doc()
    route(doc, [piece(doc, "RT-Q01", (0, 1000), (2000, 1000), 1, sgp(50, 2500))])
    route(doc, [piece(doc, "RT-Q02", (1000, 0), (1000, 2000), 1, sgp(50, 2550))])
    return doc


def mark():
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 4
    msp = doc.modelspace()
    msp.add_circle((0, 0), 250)
    msp.add_line((-250, 0), (250, 0))
    msp.add_line((0, -250), (0, 250))
    return doc


def main(root: Path) -> int:
    drawings = root / "data" / "Drawings"
    plan().saveas(drawings / "interference.dxf")
    routes().saveas(drawings / "interference_routes.dxf")
    mark_file = root / "data" / "System" / "干渉チェック" / "干渉マーク.dxf"
    mark().saveas(mark_file)
    print(f"make_interference_plan: wrote {drawings / 'interference.dxf'}, "
          f"{drawings / 'interference_routes.dxf'} and {mark_file}")
    return 0


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
