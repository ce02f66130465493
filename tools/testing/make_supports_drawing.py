#!/usr/bin/python3
"""Writes data/Drawings/supports.dxf, the plan of the supports' jobs.

Parts are made as make_structure_plan.py makes them (connection points on _KX_CONNECT, KX_LINK,
KX_ATTR, one group per route); each block also holds the part's plan outline on layer DUCT, so
that the job's picture shows the routes the supports stand on. Every run lies along +x, as the
supports read a piece's ends from its connection points moved by the insertion point alone.

supports.dxf (millimetres) holds:
- a rectangular duct 400 x 200 (S016 KAKU, S401 2500, SELV 2700) from (2000,3000) to (6000,3000);
- a round duct 250 (S016 MARU, S120 250, S401 2500) from (2000,5000) to (6000,5000);
- a duct riser RBS-001 400 x 200 at (8000,3000): two connection points at one plan position,
  S401 0 and SELV 3000;
- a pipe SGP 50 (kind 1, $P40 50, S401 2800) from (2000,7000) to (6000,7000).
Nothing lies on the axes, where the main plug-in puts the drawing frame KX_WAKU it adds.

Usage: make_supports_drawing.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

from make_structure_plan import new_doc, part_at, piece, route

OUTLINE = "DUCT"


def outline(doc, reference, corners):
    """The part's plan outline (block coordinates), closed, on the outline layer."""
    block = doc.blocks.get(reference.dxf.name)
    block.add_lwpolyline(corners, close=True, dxfattribs={"layer": OUTLINE})


def run(doc, name, a, b, kind, width, attributes):
    reference = piece(doc, name, a, b, kind, attributes)
    length = b[0] - a[0]
    half = width / 2
    outline(doc, reference, [(0, -half), (length, -half), (length, half), (0, half)])
    route(doc, [reference])
    return reference


def plan():
    doc = new_doc()
    doc.layers.add(OUTLINE, color=5)
    run(doc, "RT-001", (2000, 3000), (6000, 3000), 2, 400,
        [("S016", "KAKU"), ("S121", "400"), ("S122", "200"), ("S401", "2500"), ("SELV", "2700"),
         ("SBNM", "SA")])
    run(doc, "RT-002", (2000, 5000), (6000, 5000), 2, 250,
        [("S016", "MARU"), ("S120", "250"), ("S401", "2500"), ("SBNM", "SA")])
    riser = part_at(doc, "RBS-001", (8000, 3000), [(8000, 3000, 0), (8000, 3000, 3000)], 2,
                    [("S016", "KAKU"), ("S121", "400"), ("S122", "200"), ("S401", "0"),
                     ("SELV", "3000"), ("SBNM", "SA")])
    outline(doc, riser, [(-200, -100), (200, -100), (200, 100), (-200, 100)])
    route(doc, [riser])
    run(doc, "PT-001", (2000, 7000), (6000, 7000), 1, 60,
        [("$P40", "50"), ("S120", "50"), ("S401", "2800"), ("SBNM", "SGP")])
    return doc


def main(root: Path) -> int:
    target = root / "data" / "Drawings" / "supports.dxf"
    plan().saveas(target)
    print(f"make_supports_drawing: wrote {target}")
    return 0


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
