#!/usr/bin/env python3
"""Writes route_groups.dxf, the drawing the route-group audit and grouping runs read.

Pipe pieces (kind 1) are references to anonymous blocks (KX_ELEMENT names the part) with a
connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end; the pump KK-001 has
one connection point and KX_LINK route kind 0. Along y = 0, end to end:

  KK-001 at 0, RT-001 0..1000, RT-002 1000..2000   members of one anonymous group
  RT-003 2000..3000                                 in no group, touching RT-002

and along y = 2000, RT-004 0..1000 and RT-005 1000..2000, in no group.

(The host gives group members their group's reactor when it reads a drawing, so a group that lost
a member's reactor is built in the unit tests instead.)

The script prints the handles: RT-001 RT-002 KK-001 RT-003 RT-004 RT-005 and the group's.

Run from this folder: /usr/bin/python3 make_route_groups.py
"""
import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
LAYER = "PIPE"


def part(doc, msp, name, at, marks, kind):
    block = doc.blocks.new_anonymous_block("U")
    for x in marks:
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    if len(marks) > 1:
        block.add_line((marks[0], 0), (marks[-1], 0), dxfattribs={"layer": LAYER})
    else:
        block.add_circle((0, 0), 100, dxfattribs={"layer": LAYER})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": LAYER})
    ref.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"1|{name}|1|"), (1000, "$P02|20A|1|0|99|1|")])
    return ref


def main():
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, LAYER):
        doc.layers.add(name)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    msp = doc.modelspace()
    rt1 = part(doc, msp, "RT-001", (0, 0), [0, 1000], 1)
    rt2 = part(doc, msp, "RT-002", (1000, 0), [0, 1000], 1)
    pump = part(doc, msp, "KK-001", (0, 0), [0], 0)
    rt3 = part(doc, msp, "RT-003", (2000, 0), [0, 1000], 1)
    rt4 = part(doc, msp, "RT-004", (0, 2000), [0, 1000], 1)
    rt5 = part(doc, msp, "RT-005", (1000, 2000), [0, 1000], 1)
    group = doc.groups.new()
    group.extend([rt1, rt2, pump])
    print(*(e.dxf.handle for e in (rt1, rt2, pump, rt3, rt4, rt5, group)))
    doc.saveas("route_groups.dxf")


if __name__ == "__main__":
    main()
