#!/usr/bin/env python3
"""Writes the drawings the route-edit tests read besides pipe_run.dxf and riser_run.dxf (those
two are built by their tests, pipe_run_test.cpp and riser_run_edit_test.cpp, and written again
with KX_PIPE_RUN_DXF or KX_RISER_RUN_DXF set).

pipe_run_1_30.dxf and pipe_run_1_0.5.dxf: pipe_run.dxf with its frame (KX_WAKU) drawn at 1:30 and
at 1:0.5; nothing else differs, handles included.

mirror_run.dxf: four runs a route edit drags so that a fitting's joint flips, each in an anonymous
group of its own. Every part is a reference to an anonymous block (KX_ELEMENT names the part)
with its connection points (_KX_CONNECT) at the world points below, placed unturned at the part's
position; pieces are drawn along their own x axis and turned. Duct parts are route kind 2.

  A (y = 0)      RT-A01 (0,1000)-(0,50) down to the 90 degree duct elbow RBL-A01 at (0,0)
                 (KX_DUCTPARA "ARM1:0", "ARM2:90", points (0,50) and (50,0)), RT-A02 (50,0)-(950,0)
  B (y = 10000)  the same with the 45 degree elbow RBL-B01 ("ARM2:45")
  C (y = 20000)  the tee RBT-C01 at (0,y), through points (0,y-50) and (0,y+50), branch (50,y);
                 RT-C01 (0,y+50)-(0,y+950) up from it and RT-C02 (50,y)-(1000,y) along its branch
  D (y = 30000)  the same tee RBT-D01 with RT-D01 (50,y)-(950,y) on its branch and RT-D02
                 (0,y+1000)-(0,y+50) coming down its through run

mirror_section.dxf: the section drawing of that plan, made from the template Template/kx.dxf,
holding run A again (its parts named RT-S01, RBL-S01, RT-S02).

Run from this folder: /usr/bin/python3 make_route_edit_fixtures.py
"""
import math
import os

import ezdxf

CONNECT = "_KX_CONNECT"
DUCT_LAYER = "_KX_DUCT"
TEMPLATE = os.path.join("..", "..", "..", "..", "data", "Template", "kx.dxf")


def scaled_copy(scale):
    """pipe_run.dxf with the frame record's scale replaced."""
    with open("pipe_run.dxf", encoding="utf-8", newline="") as f:
        text = f.read()
    frame = "1001\r\nKX_WAKU\r\n1000\r\n50\r\n" if "\r\n" in text else "1001\nKX_WAKU\n1000\n50\n"
    assert text.count(frame) == 1, "one frame record at 1:50"
    newline = "\r\n" if "\r\n" in text else "\n"
    replaced = text.replace(frame, frame[: -len("50" + newline)] + scale + newline)
    with open(f"pipe_run_1_{scale}.dxf", "w", encoding="utf-8", newline="") as f:
        f.write(replaced)


def prepare(doc):
    for name in (CONNECT, DUCT_LAYER):
        if name not in doc.layers:
            doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_DUCTPARA"):
        if app not in doc.appids:
            doc.appids.add(app)


def place(doc, name, at, local_marks, rotation=0.0, duct_para=None):
    block = doc.blocks.new_anonymous_block("U")
    for x, y in local_marks:
        block.add_point((x, y), dxfattribs={"layer": CONNECT})
    if len(local_marks) > 1:
        block.add_line(local_marks[0], local_marks[1], dxfattribs={"layer": DUCT_LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(
        block.name, at, dxfattribs={"layer": DUCT_LAYER, "rotation": rotation})
    ref.set_xdata("KX_LINK", [(1000, "2|P|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"1|{name}|1|")])
    if duct_para:
        ref.set_xdata("KX_DUCTPARA", [(1000, item) for item in duct_para])
    return ref


def piece(doc, name, a, b):
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    rotation = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    return place(doc, name, a, [(0, 0), (length, 0)], rotation)


def part(doc, name, at, world_marks, duct_para=None):
    local = [(x - at[0], y - at[1]) for x, y in world_marks]
    return place(doc, name, at, local, 0.0, duct_para)


def elbow_run(doc, tag, y, arm):
    down = piece(doc, f"RT-{tag}01", (0, y + 1000), (0, y + 50))
    elbow = part(doc, f"RBL-{tag}01", (0, y), [(0, y + 50), (50, y)], ["ARM1:0", f"ARM2:{arm}"])
    along = piece(doc, f"RT-{tag}02", (50, y), (950, y))
    doc.groups.new().extend([down, elbow, along])


def tee_run(doc, tag, y, branch_first):
    tee = part(doc, f"RBT-{tag}01", (0, y), [(0, y - 50), (50, y), (0, y + 50)])
    if branch_first:
        first = piece(doc, f"RT-{tag}01", (50, y), (950, y))
        second = piece(doc, f"RT-{tag}02", (0, y + 1000), (0, y + 50))
    else:
        first = piece(doc, f"RT-{tag}01", (0, y + 50), (0, y + 950))
        second = piece(doc, f"RT-{tag}02", (50, y), (1000, y))
    doc.groups.new().extend([tee, first, second])


def mirror_run():
    doc = ezdxf.new("R2013")
    prepare(doc)
    elbow_run(doc, "A", 0, 90)
    elbow_run(doc, "B", 10000, 45)
    tee_run(doc, "C", 20000, False)
    tee_run(doc, "D", 30000, True)
    doc.saveas("mirror_run.dxf")


def mirror_section():
    doc = ezdxf.readfile(TEMPLATE)
    prepare(doc)
    elbow_run(doc, "S", 0, 90)
    doc.saveas("mirror_section.dxf")


def main():
    scaled_copy("30")
    scaled_copy("0.5")
    mirror_run()
    mirror_section()


if __name__ == "__main__":
    main()
