#!/usr/bin/env python3
"""Writes the fixtures of the drawing-scale change: a plan drawn at 1:100, the parts-library
symbol files of its equipment for 1:100 and 1:50, and KxConfig.ini.

scale_plan.dxf (drawing scale 1:100, custom variable KXSCALE 1 in the summary's revision field):

  frame        KX_WAKU reference at (-2000,-2000), record "100" / "A1"
  KK-FCU-1     equipment at (0,0), scale 90: SSCL with seven entries (90 the second), SPOS
               "WALL", a snap point (6,0); connection points (0,3) and (12,3); the symbol of
               1:100 (a 12 x 6 rectangle) and the drawing's own text "A-1"
  KK-FCU-2     equipment at (3000,0), scale 1: SSCL with two entries, no snap points
  RT-001       pipe from KK-FCU-1's right connection point (1080,270) to KK-FCU-2's left (3000,3)
  RT-002       pipe from (-1500,270) to KK-FCU-1's left connection point (0,270)
  MK           a block without KX_LINK with one connection point, at (0,-1500), scale (1,-1,1)
  RT-003/004   a pipe run of its own group, from (5000,2000) to (7000,2000)
  RT-W01       a wire (route kind 3) with KX_WIRESIZE data, from (5000,3000) to (7000,3000)
  RTM-001      a pipe route mark from (5000,4000) to (5600,4000)
  RTM-002      a duct route mark (kind 2) from (5000,5000) to (5600,5000)
  RTM-003      a pipe route mark from (5000,6000) to (5600,6000), grouped with the pipe RT-005
               on to (7000,6000), whose SM01 is "M"
  RT-D01/D02   a duct run (kind 2) of its own group from (5000,7000) to (7000,7000), KX_DUCTPARA
               "単線倍率:1.000000"; RT-D01's $P01 is 2

The equipment and the pipes form one route group. Both pieces of equipment link to the symbol
files "<standard parts>\\機器\\空調機器\\FCU_<scale>-01.dxf" and ".kxf" (KX_LINK field 4 the folder,
field 3 the number, SSNM "FCU"). The symbols are drawn at paper size: a 12 x 6 rectangle on code
layer "1" with connection points on "11" at (0,3) and (12,3), a snap point on _KX_SNAP at (6,0)
and the file's own text "FCU"; the 1:50 symbol adds a circle of radius 2 at (6,3).

scale_units.dxf is the same plan without the pipes.

scale_duct_unit.dxf is scale_units.dxf with a duct piece RT-D03 (route kind 2) from KK-FCU-1's
right connection point (1080,270) to (2500,270), in one route group with KK-FCU-1.

KxConfig.ini: [ANNOSCALE] "KX 1:100" = 1:96.

Run from this folder: /usr/bin/python3 make_scale_change.py [DATA_ROOT]
With DATA_ROOT (the sample host root data/), it also writes the sample plan, with the pipes at
the units (RT-001 and RT-002) but without the runs far from them, to
DATA_ROOT/Drawings/scale_plan.dxf and the symbol files below DATA_ROOT/Parts. There KK-FCU-2's
own text "A-1" is SAMPLE_TAG high, not 2: halved by the change to 1:50, it still reads in a
picture of the whole plan, where the unit itself is a few pixels.
"""
import os
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
SNAP = "_KX_SNAP"
CENTRE = "_KX_中心線"
EQUIP = "EQUIP"
PIPE = "PIPE"
SYMBOL_FOLDER = os.path.join("機器", "空調機器")
LINK_FOLDER = "機器\\空調機器\\"
SAMPLE_TAG = 60


def symbol_dxf(path, scale):
    doc = ezdxf.new("R2010")
    for name in ("1", "11", SNAP):
        doc.layers.add(name)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (12, 0), (12, 6), (0, 6)], close=True, dxfattribs={"layer": "1"})
    if scale == 50:
        msp.add_circle((6, 3), 2, dxfattribs={"layer": "1"})
    msp.add_point((0, 3), dxfattribs={"layer": "11"})
    msp.add_point((12, 3), dxfattribs={"layer": "11"})
    msp.add_point((6, 0), dxfattribs={"layer": SNAP})
    msp.add_text("FCU", dxfattribs={"layer": "1", "height": 2, "insert": (1, 1)})
    doc.saveas(path)


def symbol_kxf(path, scale):
    lines = ["H 0 0 12 6", "C 256", "S 256", "W 25", "T 100 1 0 7 0", "L 1",
             "3 0 0 0", "3 12 0 0", "3 12 6 0", "3 0 6 0", "0 0 0 0"]
    if scale == 50:
        lines.append("6 6 3 0 2")
    lines += ["L 11", "1 0 3 0", "1 12 3 0"]
    with open(path, "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


def symbols(parts_root):
    folder = os.path.join(parts_root, SYMBOL_FOLDER)
    os.makedirs(folder, exist_ok=True)
    for scale in (100, 50):
        symbol_dxf(os.path.join(folder, f"FCU_{scale}-01.dxf"), scale)
        symbol_kxf(os.path.join(folder, f"FCU_{scale}-01.kxf"), scale)


def equipment(doc, msp, name, at, scale, sscl, wall, text_height=2):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(0, 0), (12, 0), (12, 6), (0, 6)], close=True,
                         dxfattribs={"layer": EQUIP})
    block.add_point((0, 3), dxfattribs={"layer": CONNECT})
    block.add_point((12, 3), dxfattribs={"layer": CONNECT})
    if wall:
        block.add_point((6, 0), dxfattribs={"layer": SNAP})
    block.add_text("A-1", dxfattribs={"layer": EQUIP, "height": text_height, "insert": (1, 7)})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={
        "layer": EQUIP, "xscale": scale, "yscale": scale, "zscale": scale})
    ref.set_xdata("KX_LINK", [(1000, f"0|KK|x|01|{LINK_FOLDER}|9|0|"), (1000, "link")])
    attributes = [(1000, "SSNM|FCU|1|0|99|1|"), (1000, f"SSCL|{sscl}|1|0|99|1|")]
    if wall:
        attributes.append((1000, "SPOS|WALL|1|0|99|1|"))
    ref.set_xdata("KX_ATTR", [(1000, f"{len(attributes)}|{name}|1|")] + attributes)
    return ref


def pipe(doc, msp, name, start, end, kind=1, attributes=()):
    block = doc.blocks.new_anonymous_block("U")
    vector = (end[0] - start[0], end[1] - start[1])
    for point in ((0, 0), vector):
        block.add_point(point, dxfattribs={"layer": CONNECT})
        block.add_point(point, dxfattribs={"layer": LENGTH})
    block.add_line((0, 0), vector, dxfattribs={"layer": CENTRE})
    block.add_line((0, 0), vector, dxfattribs={"layer": PIPE})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": PIPE})
    ref.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"{len(attributes)}|{name}|1|")] +
                  [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes])
    return ref


def plan(path, with_pipes=True, duct_at_unit=False, far_runs=True, tag_height=2):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, SNAP, CENTRE, EQUIP, PIPE):
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU", "KX_WIRESIZE", "KX_DUCTPARA"):
        doc.appids.add(app)
    msp = doc.modelspace()

    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (8400, 0), (8400, 5940), (0, 5940)], close=True)
    msp.add_blockref("KX_WAKU", (-2000, -2000)).set_xdata(
        "KX_WAKU", [(1000, "100"), (1000, "A1")])

    first = equipment(doc, msp, "KK-FCU-1", (0, 0), 90, "100,90,80,70,60,50,40", True)
    second = equipment(doc, msp, "KK-FCU-2", (3000, 0), 1, "90,80", False, tag_height)
    if duct_at_unit:
        doc.groups.new().extend([first, pipe(doc, msp, "RT-D03", (1080, 270), (2500, 270), kind=2)])
    if with_pipes:
        right = pipe(doc, msp, "RT-001", (1080, 270), (3000, 3))
        left = pipe(doc, msp, "RT-002", (-1500, 270), (0, 270))
        doc.groups.new().extend([first, right, second, left])
    if with_pipes and far_runs:
        # A pipe run of its own and a wire with its wire-size note, both far from the equipment.
        doc.groups.new().extend([pipe(doc, msp, "RT-003", (5000, 2000), (6000, 2000)),
                                 pipe(doc, msp, "RT-004", (6000, 2000), (7000, 2000))])
        wire = pipe(doc, msp, "RT-W01", (5000, 3000), (7000, 3000), kind=3)
        wire.set_xdata("KX_WIRESIZE", [(1000, "2.0-2C")])
        # Route marks: a pipe mark, a duct mark, and a pipe mark on a run whose pipe has SM01.
        pipe(doc, msp, "RTM-001", (5000, 4000), (5600, 4000))
        pipe(doc, msp, "RTM-002", (5000, 5000), (5600, 5000), kind=2)
        marked = pipe(doc, msp, "RTM-003", (5000, 6000), (5600, 6000))
        root = pipe(doc, msp, "RT-005", (5600, 6000), (7000, 6000), attributes=[("SM01", "M")])
        doc.groups.new().extend([marked, root])
        # A duct run: its pieces' single-line factors follow the scale, times $P01 when given.
        ducts = [pipe(doc, msp, "RT-D01", (5000, 7000), (6000, 7000), kind=2,
                      attributes=[("$P01", "2")]),
                 pipe(doc, msp, "RT-D02", (6000, 7000), (7000, 7000), kind=2)]
        for duct in ducts:
            duct.set_xdata("KX_DUCTPARA", [(1000, "部品配置:0"), (1000, "単線倍率:1.000000")])
        doc.groups.new().extend(ducts)

    mark = doc.blocks.new("MK")
    mark.add_circle((0, 0), 50)
    mark.add_point((0, 0), dxfattribs={"layer": CONNECT})
    msp.add_blockref("MK", (0, -1500), dxfattribs={"yscale": -1})

    # The summary's revision field holds the version stamp of a current drawing, then the
    # drawing's custom variables, " name:value" each.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000 KXSCALE:1")])
    doc.saveas(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    plan(os.path.join(here, "scale_plan.dxf"))
    plan(os.path.join(here, "scale_units.dxf"), with_pipes=False)
    plan(os.path.join(here, "scale_duct_unit.dxf"), with_pipes=False, duct_at_unit=True)
    symbols(os.path.join(here, "Parts"))
    with open(os.path.join(here, "KxConfig.ini"), "w", newline="\r\n") as out:
        out.write("[ANNOSCALE]\nKX 1:100=1:96\n")
    if len(sys.argv) > 1:
        root = sys.argv[1]
        plan(os.path.join(root, "Drawings", "scale_plan.dxf"), far_runs=False,
             tag_height=SAMPLE_TAG)
        symbols(os.path.join(root, "Parts"))


if __name__ == "__main__":
    main()
