#!/usr/bin/env python3
"""Writes the pump sample parts and the equipment-placement sample drawing.

data/Parts/機器/ポンプ/PUMP-A-01.dxf and PUMP-A-05.dxf: the pump PUMP-A as part drawings, a
600 x 400 box centred on the origin on code layer "2", its outline on "13" and the connection
points (-300,0) and (300,0) on "11". PUMP-A.csv is its part table (CP932, rows
"division|kind|key|value|1|0|1|1|"): SSNM/SDNM PUMP-A, SSCL "1", S401 (height) and SVSS "1,5"
(the views 01 and 05). PUMP-A-03.dxf is its section view: the pump seen from the side, 600 wide
and 500 high, centred on the origin on "2", with the same connection points. PUMP-A.kxf is the same pump as a figure file (a closed run of points per
layer: "3" opens or continues it, "0" ends it; "1" a point), and ポンプ.odr the folder's order
file.

data/Drawings/equipment_place.dxf: pipe piece A (0,0)-(6000,0) and piece B (8000,-3000)-
(8000,-800), both 50A (S120 "50") with S401 1200 and S304 their rounded length, each in a route group of its
own with the link a committed single-line pipe piece carries (PIPE_LINK), and PUMP-A-01 standing at (3000,3000) with the records a library placement writes
(KX_ELEMENT "KK-PUMP-A", KX_LINK "0|||01|機器\\ポンプ|0|", KX_ATTR head "PUMP-A-01" at scale
1.00 and S401 1200); its connection points lie on _KX_CONNECT at (2700,3000) and (3300,3000).

data/Parts/経路部品/配管部材/GV: the gate-valve family of the pipe parts pane, its single-line
drawings GVS-01 to GVS-03 (a bow tie 100 long on "1", 02 with a stem, 03 with a stem and a
handle), the double-line GVD-01 (on "2"), connection points (-50,0) and (50,0) on "11" in each;
GV.siz "50|50A", GV.csv naming its part table "Valves\\GV" and フランジ.siz "なし|" (no flange).
The part table data/Parts/経路部品/配管部品/Valves/GV.csv: rows SSNM GVS, SDNM GVD, FGTP 1.

Run from this folder: /usr/bin/python3 make_equipment_place.py
"""
import math
import os

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_LINK", "KX_ATTR", "KX_ELEMENT")
DATA = os.path.join("..", "..", "..", "..", "..", "data")
PUMPS = os.path.join(DATA, "Parts", "機器", "ポンプ")
# A committed pipe piece's link: kind, route folders, product, material, single-line linetype and
# weight, double-line linetype and weight, line flag (single-line).
PIPE_LINK = "1|配管|給水|KX|SGP|CONTINUOUS|25|CONTINUOUS|50|0|"
BOX = [(-300, -200), (300, -200), (300, 200), (-300, 200)]
SIDE = [(-300, -250), (300, -250), (300, 250), (-300, 250)]


def pump_part(path):
    doc = ezdxf.new("R2000")
    for layer in ("2", "11", "13"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_lwpolyline(BOX, close=True, dxfattribs={"layer": "2"})
    for a, b in zip(BOX, BOX[1:] + BOX[:1]):
        msp.add_line(a, b, dxfattribs={"layer": "13"})
    for x in (-300, 300):
        msp.add_point((x, 0), dxfattribs={"layer": "11"})
    doc.saveas(path)


def pump_section(path):
    doc = ezdxf.new("R2000")
    for layer in ("2", "11"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_lwpolyline(SIDE, close=True, dxfattribs={"layer": "2"})
    msp.add_line((-300, 0), (300, 0), dxfattribs={"layer": "2"})
    for x in (-300, 300):
        msp.add_point((x, 0), dxfattribs={"layer": "11"})
    doc.saveas(path)


def pump_table(path):
    rows = [("SSNM", "PUMP-A"), ("SDNM", "PUMP-A"), ("SSCL", "1"), ("S401", "1200"),
            ("SVSS", "1,5")]
    text = "".join(f"ポンプ|機器|{key}|{value}|1|0|1|1|\r\n" for key, value in rows)
    with open(path, "wb") as out:
        out.write(text.encode("cp932"))


def pump_figure(path):
    corners = BOX + BOX[:1]
    run = "".join(f"{3 if i < len(corners) - 1 else 0} {x} {y} 0\n"
                  for i, (x, y) in enumerate(corners))
    text = ("H -300 -200 300 200\nC 256\nS 256\nW 25\nT 100 1 0 7 0\n"
            f"L 2\n{run}L 13\n{run}L 11\n1 -300 0 0\n1 300 0 0\n")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)


def order_file(path):
    text = "# Display order of the part tables (.csv): name|position\r\nPUMP-A|1\r\n"
    with open(path, "wb") as out:
        out.write(text.encode("cp932"))


def valve_part(path, layer, extras):
    doc = ezdxf.new("R2000")
    for name in (layer, "11"):
        doc.layers.add(name)
    msp = doc.modelspace()
    lines = [((-50, -30), (-50, 30)), ((50, -30), (50, 30)), ((-50, -30), (50, 30)),
             ((-50, 30), (50, -30))] + extras
    for a, b in lines:
        msp.add_line(a, b, dxfattribs={"layer": layer})
    for x in (-50, 50):
        msp.add_point((x, 0), dxfattribs={"layer": "11"})
    doc.saveas(path)


def cp932_file(path, rows):
    with open(path, "wb") as out:
        out.write("".join(row + "\r\n" for row in rows).encode("cp932"))


def valve_family():
    family = os.path.join(DATA, "Parts", "経路部品", "配管部材", "GV")
    os.makedirs(family, exist_ok=True)
    stem = [((0, 0), (0, 45))]
    handle = stem + [((-15, 45), (15, 45))]
    for name, layer, extras in (("GVS-01", "1", []), ("GVS-02", "1", stem),
                                ("GVS-03", "1", handle), ("GVD-01", "2", [])):
        valve_part(os.path.join(family, name + ".dxf"), layer, extras)
    cp932_file(os.path.join(family, "GV.siz"), ["50|50A"])
    cp932_file(os.path.join(family, "GV.csv"), ["Valves\\GV"])
    cp932_file(os.path.join(family, "フランジ.siz"), ["なし|"])
    index = os.path.join(DATA, "Parts", "経路部品", "配管部品", "Valves")
    os.makedirs(index, exist_ok=True)
    # An attribute table as the placement reads it: part, class, ID, value, type, input flag,
    # number, display flag.
    cp932_file(os.path.join(index, "GV.csv"), ["仕切弁|配管部品|%s|%s|1|0|1|1|" % (key, value)
                                               for key, value in (("SSNM", "GVS"),
                                                                  ("SDNM", "GVD"),
                                                                  ("FGTP", "1"))])


def new_doc():
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, LENGTH, "1", "2", "13"):
        doc.layers.add(layer)
    for app in APPS:
        doc.appids.add(app)
    return doc


def pipe(doc, a, b):
    length = math.dist(a, b)
    block = doc.blocks.new_anonymous_block("U")
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": "1"})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "RT-P")])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    ref = doc.modelspace().add_blockref(block.name, a, dxfattribs={"rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, PIPE_LINK), (1000, "link")])
    attributes = [("S120", "50"), ("S401", "1200"), ("S304", str(round(length)))]
    record = [(1000, f"{len(attributes)}|RT-P|1|")]
    record += [(1000, f"{k}|{v}|1|0|99|1|") for k, v in attributes]
    ref.set_xdata("KX_ATTR", record)
    doc.groups.new().extend([ref])
    return ref


def standing_pump(doc, at):
    block = doc.blocks.new_anonymous_block("U")
    for a, b in zip(BOX, BOX[1:] + BOX[:1]):
        block.add_line(a, b, dxfattribs={"layer": "13"})
    block.add_lwpolyline(BOX, close=True, dxfattribs={"layer": "2"})
    for x in (-300, 300):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, "KK-PUMP-A")])
    ref = doc.modelspace().add_blockref(block.name, at)
    ref.set_xdata("KX_LINK", [(1000, "0|||01|機器\\ポンプ|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, "1|PUMP-A-01|1.00|"), (1000, "S401|1200|1|0|99|1|")])
    return ref


def equipment_place():
    doc = new_doc()
    pipe(doc, (0, 0), (6000, 0))
    pipe(doc, (8000, -3000), (8000, -800))
    standing_pump(doc, (3000, 3000))
    doc.saveas(os.path.join(DATA, "Drawings", "equipment_place.dxf"))


if __name__ == "__main__":
    os.makedirs(PUMPS, exist_ok=True)
    for view in ("01", "05"):
        pump_part(os.path.join(PUMPS, f"PUMP-A-{view}.dxf"))
    pump_section(os.path.join(PUMPS, "PUMP-A-03.dxf"))
    pump_table(os.path.join(PUMPS, "PUMP-A.csv"))
    pump_figure(os.path.join(PUMPS, "PUMP-A.kxf"))
    order_file(os.path.join(PUMPS, "ポンプ.odr"))
    valve_family()
    equipment_place()
