#!/usr/bin/python3
"""Writes takeoff_floor.dxf, the floor examples/takeoff.scr takes off.

The frame KX_WAKU (scale 1:100, A1) carries the floor record KX_FLOOR "1F", "3000". Every part
is a reference to an anonymous block (KX_ELEMENT names the part) with KX_LINK (route kind first)
and KX_ATTR (a header "count|part name|1", then "id|value|type|0|99|1" per attribute; type 6 reads
as a real, 9 as a code of 属性IDパラメータ.csv, 1 as text) on the reference; route pieces have a
connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end. Building A (S966
"A棟") lies at x < 9000, building B ("B棟") from x = 10000 on.

Building A, construction category E01 (電灯):
  RT-WIRE  W1  S002 "VVF2.0-3C(E19)" (also MW01), MW02 "IV1.6x2", S304 5000 + S390 500
  RT-WIRE  W2  no wire text, S304 3000                       a line "電線又はケーブル"
  RT-WIRE  W3  S002 "IV2.0", MW02 empty, MW03 "VVF1.6-2C"     the empty MW02 ends the list
  RT-WIRE  W4  S002 "(E25)", S304 1500                        a conduit only
  RB-BEND  two bends "(E31)" (counted) and one "(E25)" (too small to count)
  RT-RACK  300 x 100, S304 4000, SZAI "GI" (type 9)
category A01 (給気):
  RT-DUCT  square 500 x 300, S304 2000, remark "天井内,保温なし" (a comma: the report quotes it);
  RT-DUCTR round 300, S304 3000, insulation GW25
category P01 (給水):
  RT-PIPE  50, stock length S403 5500, S304 5500; 40 sloped S402 1, S304 3000, no stock length;
           65, S403 5500, S304 999999999 between end points 4000 apart (the take-off repairs it)
  RBS-1    a riser with S304 0 and S401 2000 between two elbows RBL-50 at S401 1000 and 3500,
           all three in one route group at one point
  KK-PUMP  three alike pumps of S120 40 (type 6) with S304 100, 200 and 300, and one of S120 100
  KK-FAN   an estimate name 送風機 that K010.csv does not list
  left out: KK-PUMP with S502 Z999, KUKAKU-1, and a pump that carries a KX_REPORT record
Building B:
  RT-PIPE  50, S403 5500, S304 5501 (two stock lengths)
  KK-PUMP  a pump of category X01 (no such category: slot "その他", warning 722)
  KK-TANK  middle classification Q999, which the code table lacks (error 701, not counted)

Run: /usr/bin/python3 tools/testing/make_takeoff_floor.py data/Drawings/takeoff_floor.dxf
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU", "KX_FLOOR", "KX_REPORT")
LAYERS = {"PIPE": 4, "DUCT": 3, "RACK": 6, "WIRE": 1, "EQUIP": 2}
TEXT = 1
REAL = 6
CODE = 9


def attribute_records(name, attributes):
    """KX_ATTR: the header, then one element per (id, value[, type])."""
    elements = [f"{len(attributes) + 1}|{name}|1|"]
    for entry in attributes:
        key, value, kind = entry if len(entry) == 3 else (*entry, TEXT)
        elements.append(f"{key}|{value}|{kind}|0|99|1|")
    return [(1000, element) for element in elements]


def place(doc, msp, name, at, kind, layer, attributes, run=None, outline=None, extra=None):
    """A part at `at`: a route piece from at along x for `run` with its end points, or a symbol
    drawn as `outline` (a closed polyline about its insertion point, connection point there)."""
    block = doc.blocks.new_anonymous_block("U")
    if run is not None:
        block.add_line((0, 0), (run, 0), dxfattribs={"layer": layer})
        for x in (0, run):
            block.add_point((x, 0), dxfattribs={"layer": CONNECT})
            block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    else:
        block.add_lwpolyline(outline, close=True, dxfattribs={"layer": layer})
        block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, f"{kind}|{layer[0]}|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", attribute_records(name, attributes))
    for app, strings in (extra or {}).items():
        ref.set_xdata(app, [(1000, s) for s in strings])
    return ref


def square(half):
    return [(-half, -half), (half, -half), (half, half), (-half, half)]


def building_a(doc, msp):
    area = ("S966", "A棟")
    wiring = (area, ("S501", "E01"), ("S502", "E010"))
    place(doc, msp, "RT-WIRE", (0, 6000), 3, "WIRE", [
        *wiring, ("S002", "VVF2.0-3C(E19)"), ("MW01", "VVF2.0-3C(E19)"), ("MW02", "IV1.6x2"),
        ("S304", "5000"), ("S390", "500")], run=5000)
    place(doc, msp, "RT-WIRE", (0, 6500), 3, "WIRE", [
        *wiring, ("S002", ""), ("S304", "3000"), ("S390", "0")], run=3000)
    place(doc, msp, "RT-WIRE", (0, 7000), 3, "WIRE", [
        *wiring, ("S002", "IV2.0"), ("MW02", ""), ("MW03", "VVF1.6-2C"), ("S304", "2000"),
        ("S390", "0")], run=2000)
    place(doc, msp, "RT-WIRE", (0, 7500), 3, "WIRE", [
        *wiring, ("S002", "(E25)"), ("S304", "1500"), ("S390", "0")], run=1500)
    for x, conduit in ((5500, "(E31)"), (6000, "(E31)"), (6500, "(E25)")):
        place(doc, msp, "RB-BEND", (x, 6000), 3, "WIRE", [
            *wiring, ("S002", conduit), ("SNAM", "ベンド")], outline=square(100))
    place(doc, msp, "RT-RACK", (0, 5000), 4, "RACK", [
        area, ("S501", "E01"), ("S502", "R010"), ("SNAM", "ケーブルラック"), ("S121", "300"),
        ("S122", "100"), ("S304", "4000"), ("SZAI", "GI", CODE)], run=4000)

    duct = (area, ("S501", "A01"), ("S502", "D010"))
    place(doc, msp, "RT-DUCT", (0, 3500), 2, "DUCT", [
        *duct, ("SNAM", "角ダクト"), ("S016", "KAKU"), ("S121", "500"), ("S122", "300"),
        ("S303", "GI"), ("S304", "2000"), ("S315", "天井内,保温なし")], run=2000)
    place(doc, msp, "RT-DUCTR", (3000, 3500), 2, "DUCT", [
        *duct, ("SNAM", "丸ダクト"), ("S016", "MARU"), ("S120", "300"), ("S304", "3000"),
        ("S475", "GW25")], run=3000)

    pipe = (area, ("S501", "P01"), ("S502", "P010"), ("SNAM", "配管"))
    place(doc, msp, "RT-PIPE", (0, 0), 1, "PIPE", [
        *pipe, ("S120", "50"), ("S403", "5500"), ("S304", "5500")], run=5500)
    place(doc, msp, "RT-PIPE", (0, 500), 1, "PIPE", [
        *pipe, ("S120", "40"), ("S402", "1"), ("S304", "3000")], run=3000)
    place(doc, msp, "RT-PIPE", (0, 1000), 1, "PIPE", [
        *pipe, ("S120", "65"), ("S403", "5500"), ("S304", "999999999")], run=4000)
    fitting = (area, ("S501", "P01"), ("S502", "P010"))
    lower = place(doc, msp, "RBL-50", (7000, 0), 1, "PIPE", [
        *fitting, ("SNAM", "エルボ"), ("SSP1", "50 50"), ("S401", "1000")], outline=square(60))
    riser = place(doc, msp, "RBS-1", (7000, 0), 1, "PIPE", [
        *fitting, ("SNAM", "配管"), ("S120", "50"), ("S304", "0"), ("S401", "2000")],
        outline=square(40))
    upper = place(doc, msp, "RBL-50", (7000, 0), 1, "PIPE", [
        *fitting, ("SNAM", "エルボ"), ("SSP1", "50 50"), ("S401", "3500")], outline=square(60))
    doc.groups.new().extend([lower, riser, upper])

    pump = (area, ("S501", "P01"), ("S502", "K010"), ("SNAM", "ポンプ"))
    for x, length in ((0, "100"), (1000, "200"), (2000, "300")):
        place(doc, msp, "KK-PUMP", (x, 2000), 0, "EQUIP", [
            *pump, ("S120", "40", REAL), ("SSNM", "PUMP-01", CODE), ("S304", length)],
            outline=square(300))
    place(doc, msp, "KK-PUMP", (3000, 2000), 0, "EQUIP", [
        *pump, ("S120", "100", REAL), ("SSNM", "PUMP-01", CODE), ("S304", "0")],
        outline=square(400))
    place(doc, msp, "KK-FAN", (4500, 2000), 0, "EQUIP", [
        area, ("S501", "P01"), ("S502", "K010"), ("SNAM", "送風機")], outline=square(300))

    # Never counted.
    place(doc, msp, "KK-PUMP", (6000, 2000), 0, "EQUIP", [
        area, ("S501", "P01"), ("S502", "Z999"), ("SNAM", "ポンプ")], outline=square(300))
    place(doc, msp, "KUKAKU-1", (7000, 2000), 0, "EQUIP", [
        area, ("S501", "P01"), ("S502", "K010"), ("SNAM", "ポンプ")], outline=square(300))
    place(doc, msp, "KK-PUMP", (8000, 2000), 0, "EQUIP", [
        *pump, ("S120", "40", REAL), ("SSNM", "PUMP-01", CODE), ("S304", "400")],
        outline=square(300), extra={"KX_REPORT": ["1"]})


def building_b(doc, msp):
    area = ("S966", "B棟")
    place(doc, msp, "RT-PIPE", (10000, 0), 1, "PIPE", [
        area, ("S501", "P01"), ("S502", "P010"), ("SNAM", "配管"), ("S120", "50"),
        ("S403", "5500"), ("S304", "5501")], run=5501)
    place(doc, msp, "KK-PUMP", (10000, 2000), 0, "EQUIP", [
        area, ("S501", "X01"), ("S502", "K010"), ("SNAM", "ポンプ"), ("S120", "40", REAL),
        ("SSNM", "PUMP-01", CODE), ("S304", "0")], outline=square(300))
    place(doc, msp, "KK-TANK", (11500, 2000), 0, "EQUIP", [
        area, ("S501", "P01"), ("S502", "Q999"), ("SNAM", "受水槽")], outline=square(500))


def main(path):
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
    building_a(doc, msp)
    building_b(doc, msp)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.saveas(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
