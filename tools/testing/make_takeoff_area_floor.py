#!/usr/bin/python3
"""Writes takeoff_area_floor.dxf and the architectural plan takeoff_area_plan.dxf it references,
the floor on which take-off areas are drawn, traced, applied and checked; with --zones it writes
takeoff_zone_floor.dxf instead, the same floor whose parts carry only the empty S966 item, the
attribute the area kind 事務エリア gives and the take-off's エリア level reads.

The floor: the frame KX_WAKU (scale 1:100, A1) with the floor record KX_FLOOR "1F", "3000", and
the plan attached as the external reference PLAN at (1000, 10000), turned by 90 degrees. Its
parts are made as make_takeoff_floor.py makes them (a reference to an anonymous block named by
KX_ELEMENT, with KX_LINK and KX_ATTR; route pieces with connection and length points at both
ends); every part carries empty S966 and KUKU items, the attributes the sample area kinds give:
  RT-DUCT   square 600 x 400, S401 2700, from (-5000, 12000) along x for 8000
  RT-DUCTR  round 300, S401 2700, from (-5000, 13500) along x for 6000, ending on a wall
  RT-PIPE   50, S401 2500, from (-5000, 14800) along x for 8000
  RT-WIRE   IV2.0, S401 3200 (above the band of 倉庫), from (-5000, 15750) along x for 8000
  RT-DUCT   600 x 400 at (9000, 2000), turned by 30 degrees, length 3000 (outside the plan)
  KK-PUMP   S401 500 (below the band of 事務室) at (-2500, 14200)
In drawing coordinates the plan's room 事務室 covers x -3000 to 1000 and y 10000 to 16000, and
its room 会議室 x -3000 to 1000 and y 17000 to 22000; the route pieces along x run into
事務室 across its wall x = -3000, and all but the round duct, which ends on it, out across its
wall x = 1000.

The plan: walls on A31, room 事務室 the rectangle (0,0)-(6000,4000) whose right wall is split
into two collinear lines at y = 1500, room 会議室 (7000,0)-(12000,4000); each room's label is a
reference to block ROOMTAG (a circle of radius 150 on A71 and the attribute ROOMNAME) on A71 in
the middle of the room.

Run: /usr/bin/python3 tools/testing/make_takeoff_area_floor.py data/Drawings [--zones]
"""
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_takeoff_floor import APPS, CONNECT, LAYERS, LENGTH, place  # noqa: E402

PLAN_FILE = "takeoff_area_plan.dxf"
PLAN_NAME = "PLAN"
PLAN_AT = (1000.0, 10000.0)
PLAN_TURN = 90.0
STAMP = "KXD-30000"


def stamp(doc):
    """Drawings saved by this version carry its stamp; without it the set-up converts them."""
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, STAMP)])


def room(doc, msp, name, x0, y0, x1, y1, split_right_at=None):
    walls = [((x0, y0), (x1, y0)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]
    if split_right_at is None:
        walls.append(((x1, y0), (x1, y1)))
    else:
        walls += [((x1, y0), (x1, split_right_at)), ((x1, split_right_at), (x1, y1))]
    for start, end in walls:
        msp.add_line(start, end, dxfattribs={"layer": "A31"})
    at = ((x0 + x1) / 2, (y0 + y1) / 2)
    ref = msp.add_blockref("ROOMTAG", at, dxfattribs={"layer": "A71"})
    ref.add_attrib("ROOMNAME", name, at, dxfattribs={"height": 300, "layer": "A71"})


def plan():
    doc = ezdxf.new("R2010")
    doc.layers.add("A31", color=7)
    doc.layers.add("A71", color=2)
    tag = doc.blocks.new("ROOMTAG")
    tag.add_circle((0, 0), 150, dxfattribs={"layer": "A71"})
    tag.add_attdef("ROOMNAME", (0, 0), dxfattribs={"height": 300, "layer": "A71"})
    msp = doc.modelspace()
    room(doc, msp, "事務室", 0, 0, 6000, 4000, split_right_at=1500)
    room(doc, msp, "会議室", 7000, 0, 12000, 4000)
    stamp(doc)
    return doc


def floor(area_ids=("S966", "KUKU")):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    for name, color in LAYERS.items():
        doc.layers.add(name, color=color)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    frame = msp.add_blockref("KX_WAKU", (0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "1F"), (1000, "3000")])

    area = tuple((item, "") for item in area_ids)
    duct = (*area, ("S501", "A01"), ("S502", "D010"))
    place(doc, msp, "RT-DUCT", (-5000, 12000), 2, "DUCT", [
        *duct, ("SNAM", "角ダクト"), ("S016", "KAKU"), ("S121", "600"), ("S122", "400"),
        ("S304", "8000"), ("S401", "2700")], run=8000)
    place(doc, msp, "RT-DUCTR", (-5000, 13500), 2, "DUCT", [
        *duct, ("SNAM", "丸ダクト"), ("S016", "MARU"), ("S120", "300"), ("S304", "6000"),
        ("S401", "2700")], run=6000)
    place(doc, msp, "RT-PIPE", (-5000, 14800), 1, "PIPE", [
        *area, ("S501", "P01"), ("S502", "P010"), ("SNAM", "配管"), ("S120", "50"),
        ("S304", "8000"), ("S401", "2500")], run=8000)
    place(doc, msp, "RT-WIRE", (-5000, 15750), 3, "WIRE", [
        *area, ("S501", "E01"), ("S502", "E010"), ("S002", "IV2.0"), ("S304", "8000"),
        ("S401", "3200")], run=8000)
    turned = place(doc, msp, "RT-DUCT", (9000, 2000), 2, "DUCT", [
        *duct, ("SNAM", "角ダクト"), ("S016", "KAKU"), ("S121", "600"), ("S122", "400"),
        ("S304", "3000"), ("S401", "2700")], run=3000)
    turned.dxf.rotation = 30.0
    place(doc, msp, "KK-PUMP", (-2500, 14200), 0, "EQUIP", [
        *area, ("S501", "P01"), ("S502", "K010"), ("SNAM", "ポンプ"), ("S401", "500")],
        outline=[(-300, -300), (300, -300), (300, 300), (-300, 300)])

    doc.add_xref_def(PLAN_FILE, PLAN_NAME)
    msp.add_blockref(PLAN_NAME, PLAN_AT, dxfattribs={"rotation": PLAN_TURN})
    stamp(doc)
    return doc


def main(folder, zones=False):
    folder = Path(folder)
    if zones:
        floor(("S966",)).saveas(folder / "takeoff_zone_floor.dxf")
        return
    plan().saveas(folder / PLAN_FILE)
    floor().saveas(folder / "takeoff_area_floor.dxf")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--zones"]):
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1], zones=sys.argv[2:] == ["--zones"])
