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

Run from this folder: /usr/bin/python3 make_conduit.py
"""
import os

import ezdxf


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


if __name__ == "__main__":
    main()
