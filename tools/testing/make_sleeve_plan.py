#!/usr/bin/python3
"""Writes data/Drawings/make_sleeve.dxf, the plan of the make-sleeve example, and the arrow mark
drawing data/System/干渉チェック/スリーブ矢印.dxf of the sleeve spacing check.

Parts are made as make_structure_plan.py makes them (connection points on _KX_CONNECT, KX_LINK,
KX_ATTR).

make_sleeve.dxf (millimetres) holds:
- the frame KX_WAKU (scale 1:100, A1) at the origin with KX_FLOOR "2F|4000";
- a beam 300 wide along x drawn as its two beam lines on "B32", y 2850 and y 3150, x 400 to 2800;
- a pipe SGP 50 (S401 2800, S011 "給水") from (400,3000) to (2800,3000), inside the beam between
  its lines, as a pipe runs along a beam that it passes through in sleeves;
- a pipe SGP 50 (S401 2600) across the beam, from (2500,2500) to (2500,3500);
- the grid line X1, a line on "通り芯" from (1000,2500) to (1000,3500), across the beam: the
  reference line the sleeves are measured from.
The plan is small beside the sleeves of 100 and their tags, so that a picture of it whole shows
them large.
スリーブ矢印.dxf is the arrow: a shaft from the origin to (200,0) and a head of two strokes back
to (150,±40), on layer 0, so that a reference turned by an angle points that way.

Usage: make_sleeve_plan.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

from make_structure_plan import new_doc, piece, route

GRID_LAYER = "通り芯"


def plan():
    doc = new_doc()
    doc.layers.add("B32", color=1)
    doc.layers.add(GRID_LAYER, color=4)
    msp = doc.modelspace()
    doc.appids.add("KX_WAKU")
    frame = msp.add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "2F"), (1000, "4000")])
    for y in (2850, 3150):
        msp.add_line((400, y), (2800, y), dxfattribs={"layer": "B32"})
    along = [("S040", "SGP"), ("S120", "50"), ("S401", "2800"), ("S402", "0"),
             ("SBNM", "SGP"), ("S011", "給水"), ("S501", "WATER")]
    route(doc, [piece(doc, "RT-P01", (400, 3000), (2800, 3000), 1, along)])
    across = [("S040", "SGP"), ("S120", "50"), ("S401", "2600"), ("S402", "0"),
              ("SBNM", "SGP"), ("S501", "WATER")]
    route(doc, [piece(doc, "RT-P02", (2500, 2500), (2500, 3500), 1, across)])
    msp.add_line((1000, 2500), (1000, 3500), dxfattribs={"layer": GRID_LAYER})
    return doc


def arrow():
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 4
    msp = doc.modelspace()
    msp.add_line((0, 0), (200, 0))
    msp.add_line((200, 0), (150, 40))
    msp.add_line((200, 0), (150, -40))
    return doc


def main(root: Path) -> int:
    plan_file = root / "data" / "Drawings" / "make_sleeve.dxf"
    arrow_file = root / "data" / "System" / "干渉チェック" / "スリーブ矢印.dxf"
    plan().saveas(plan_file)
    arrow().saveas(arrow_file)
    print(f"make_sleeve_plan: wrote {plan_file} and {arrow_file}")
    return 0


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
