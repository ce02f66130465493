#!/usr/bin/env python3
"""Writes the conduit fixtures KX_CRACK_PIPE reads.

- 打込配管.csv: the cast-in conduit table ("|"-separated, CP932), one attribute a row
  (part, division, ID, value, type, input flag, number, display flag): SSNM names the conduit
  drawing, S401 is the level the command replaces by the project's wiring height.
- 打込配管-01.dxf: the conduit drawing SSNM names: a circle of radius 40 on code layer "1" and
  its two connection points on code layer "11" at (-40,0) and (40,0).
- CP.prj: a project (CP932) whose wiring section gives the height of 天井隠ぺい (concealed in
  ceiling) wiring, 2800.
- parts/経路/配線/電気/動力/天井隠ぺい/: the wiring kind the wiring outside the rack turns into,
  its attribute table (S401 0) and its product file (line weight 35).
- rack_wiring.dxf: a cable-rack group and a wiring group. Every part is a reference to an
  anonymous block (KX_ELEMENT names the part) with its connection and length points, KX_LINK
  and KX_ATTR. The rack (kind 4) has two members along x, RT-R1 from 0 to 1000 and RT-R2 from
  1000 to 2000, each with a closed outline 400 wide on the hidden-line layer _KX_HIDE. The
  wiring (kind 3, system 電気, kind 動力, construction CV) runs:
    RT-W1 (500,0) to (3000,0)      leaves the rack through RT-R2's far edge
    RT-W2 (200,100) to (800,100)   wholly inside
    RT-W3 (0,1000) to (1000,1000)  wholly outside
    RT-W4 (500,-1000) to (500,-100)  comes up into RT-R1 through its edge at y -200
    RT-W5 (1500,-1000) to (1500,100) comes into RT-R2 from KK-STOP, a part whose ETAT is 3

Run from this folder: /usr/bin/python3 make_conduit.py
"""
import math
import os

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
HIDE = "_KX_HIDE"


def write_cp932(path, lines):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp932"))


def main():
    write_cp932("打込配管.csv", [
        "打込配管|配線|SSNM|打込配管|0|0|1|1|",
        "打込配管|配線|S401|0|0|0|2|1|",
        "打込配管|配線|S002|PF|0|0|3|1|",
    ])
    doc = ezdxf.new("R2010")
    for layer in ("1", "11"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    msp.add_circle((0, 0), 40, dxfattribs={"layer": "1"})
    for x in (-40, 40):
        msp.add_point((x, 0), dxfattribs={"layer": "11"})
    doc.saveas("打込配管-01.dxf")
    write_cp932("CP.prj", [
        "[PROJECT]",
        "NAME=CP",
        "[KIKI-001]",
        "FLOOR=1F",
        "ELEV=0",
        "HEIGHT=2700",
        "[WIRE-001]",
        "KIND=天井隠ぺい",
        "HEIGHT=2800",
    ])
    kind = "parts/経路/配線/電気/動力/天井隠ぺい/天井隠ぺい"
    write_cp932(kind + ".csv", [
        "天井隠ぺい|配線|S401|0|0|0|1|1|",
        "天井隠ぺい|配線|S304|0|0|0|2|1|",
    ])
    write_cp932(kind + ".pro", ["製品ファイル", "製品名|線幅|線種|", "天井隠ぺい|35|CONTINUOUS|"])
    rack_wiring()


def part(doc, msp, name, start, end, link, attributes, outline=False):
    """A straight part from start to end: its block runs along x from 0, turned into place."""
    length = math.dist(start, end)
    block = doc.blocks.new_anonymous_block("U")
    for x in sorted({0, length}):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    if length > 0:
        block.add_line((0, 0), (length, 0), dxfattribs={"layer": "WIRE"})
    if outline:
        block.add_lwpolyline([(0, -200), (length, -200), (length, 200), (0, 200)], close=True,
                             dxfattribs={"layer": HIDE})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": "WIRE", "rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, link)])
    ref.set_xdata("KX_ATTR", [(1000, f"{len(attributes) + 1}|{name}|1|")] +
                  [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes])
    return ref


def rack_wiring():
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, HIDE, "WIRE"):
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    msp = doc.modelspace()
    rack = [part(doc, msp, f"RT-R{i + 1}", (1000 * i, 0), (1000 * (i + 1), 0), "4|||||",
                 [("S401", "3000")], outline=True) for i in range(2)]
    power = "3|電気|動力|CV|CV|"
    runs = [((500, 0), (3000, 0)), ((200, 100), (800, 100)), ((0, 1000), (1000, 1000)),
            ((500, -1000), (500, -100)), ((1500, -1000), (1500, 100))]
    wiring = [part(doc, msp, f"RT-W{i + 1}", a, b, power, [("S401", "2400")])
              for i, (a, b) in enumerate(runs)]
    stop = part(doc, msp, "KK-STOP", (1500, -1000), (1500, -1000), "3|電気|動力|CV|CV|",
                [("ETAT", "3")])
    doc.groups.new().extend(rack)
    doc.groups.new().extend(wiring + [stop])
    doc.saveas("rack_wiring.dxf")


if __name__ == "__main__":
    main()
