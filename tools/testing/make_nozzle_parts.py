#!/usr/bin/python3
"""Writes the sample nozzle parts and the nozzle test drawing.

The parts (folder 配管/ノズル below the route parts index), for the sizes 15, 20, 50 and 100:
NZ-<size>x<size>-01.dxf, a nozzle seen from the side, its flange face at the origin (where the
placement puts the end of the projection) and a pipe stub 100 long behind it along -X, back to
the seat; NZ-<size>x<size>-05.dxf, the same nozzle seen along its axis (pipe and flange face as
circles); NZ-<size>x<size>-03.dxf and -04.dxf, a nozzle pointing up and one pointing down seen
from above (the flange a circle, the pipe a circle on top or a cross under the flange).
The drawing data/Drawings/nozzle_vessel.dxf holds the vessel block KK-VESSEL placed at 0,0 as
equipment (KX_LINK kind 0, with its part name VESSEL, folder 機器/容器, height 1000 and section
drawing name, Parts/機器/容器/VESSEL-05.dxf, written here too): its plan is a circle of radius
500 (the seat the nozzles sit on) and,
beside it at 2000,0, a side outline 1000 wide and 1500 high made of lines only, a side without a
seat. A second vessel at 0,-4000 is paired with its section figure at 2000,-4000 (block
VESSEL_SECTION, the side outline with its centre circle), as the main plug-in's section code
leaves them: each carries KX_NZL_PLANE naming the other's handle first, the figure also its base
height S401 1000.

Run: /usr/bin/python3 tools/testing/make_nozzle_parts.py data
"""
import os
import sys

import ezdxf

SIZES = (15, 20, 50, 100)
PROJECTION = 100.0
# The plan vessel is an equipment part (its block name starts "KK"), linked to its section
# drawing 機器/容器/VESSEL-05.dxf through its part name and folder (KX_LINK) and SSNM, so that
# the main plug-in's section code can draw its section figure.
VESSEL_BLOCK = "KK-VESSEL"
VESSEL_LINK = "0|x|0|VESSEL|機器\\容器\\|01"
VESSEL_ATTRIBUTES = ("PART", "S401|1000|", "SSNM|VESSEL|", "SDNM|VESSEL|")


def flange_radius(size):
    return size / 2.0 + size * 0.3 + 15


def side_part(path, size):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    pipe = size / 2.0
    flange = size * 0.2 + 10
    outer = flange_radius(size)
    msp.add_line((-PROJECTION, -pipe), (-flange, -pipe))
    msp.add_line((-PROJECTION, pipe), (-flange, pipe))
    msp.add_lwpolyline([(-flange, -outer), (0, -outer), (0, outer), (-flange, outer)], close=True)
    doc.saveas(path)


def axis_part(path, size):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_circle((0, 0), size / 2.0)
    msp.add_circle((0, 0), flange_radius(size))
    doc.saveas(path)


def vertical_part(path, size, up):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_circle((0, 0), flange_radius(size))
    pipe = size / 2.0
    if up:
        msp.add_circle((0, 0), pipe)
    else:
        msp.add_line((-pipe, 0), (pipe, 0))
        msp.add_line((0, -pipe), (0, pipe))
    doc.saveas(path)


def side_outline(block, left, layer):
    right = left + 1000
    for start, end in (((left, -750), (right, -750)), ((right, -750), (right, 750)),
                       ((right, 750), (left, 750)), ((left, 750), (left, -750))):
        block.add_line(start, end, dxfattribs={"layer": layer})


def equipment(msp, name, at, link="0|"):
    reference = msp.add_blockref(name, at, dxfattribs={"layer": "2"})
    reference.set_xdata("KX_LINK", [(1000, link)])
    return reference


def vessel_section_part(path):
    """The vessel's section drawing, the side outline with its centre circle."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    side_outline(msp, -500, "0")
    msp.add_circle((0, 0), 100)
    doc.saveas(path)


def vessel_drawing(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("2")
    for app in ("KX_LINK", "KX_NZL_PLANE", "KX_ATTR"):
        doc.appids.new(app)
    block = doc.blocks.new(VESSEL_BLOCK)
    block.add_circle((0, 0), 500, dxfattribs={"layer": "2"})
    side_outline(block, 1500, "2")
    section = doc.blocks.new("VESSEL_SECTION")
    side_outline(section, -500, "2")
    section.add_circle((0, 0), 100, dxfattribs={"layer": "2"})
    msp = doc.modelspace()
    plan = equipment(msp, VESSEL_BLOCK, (0, 0), VESSEL_LINK)
    plan.set_xdata("KX_ATTR", [(1000, value) for value in VESSEL_ATTRIBUTES])
    paired = equipment(msp, VESSEL_BLOCK, (0, -4000))
    figure = equipment(msp, "VESSEL_SECTION", (2000, -4000))
    paired.set_xdata("KX_NZL_PLANE", [(1000, figure.dxf.handle), (1000, "0")])
    figure.set_xdata("KX_NZL_PLANE", [(1000, paired.dxf.handle), (1000, "0")])
    figure.set_xdata("KX_ATTR", [(1000, "S401|1000|")])
    doc.saveas(path)


def main(data):
    parts = os.path.join(data, "Parts", "経路部品", "配管部品", "配管", "ノズル")
    os.makedirs(parts, exist_ok=True)
    for size in SIZES:
        side_part(os.path.join(parts, f"NZ-{size}x{size}-01.dxf"), size)
        axis_part(os.path.join(parts, f"NZ-{size}x{size}-05.dxf"), size)
        vertical_part(os.path.join(parts, f"NZ-{size}x{size}-03.dxf"), size, True)
        vertical_part(os.path.join(parts, f"NZ-{size}x{size}-04.dxf"), size, False)
    vessels = os.path.join(data, "Parts", "機器", "容器")
    os.makedirs(vessels, exist_ok=True)
    vessel_section_part(os.path.join(vessels, "VESSEL-05.dxf"))
    vessel_drawing(os.path.join(data, "Drawings", "nozzle_vessel.dxf"))


if __name__ == "__main__":
    main(sys.argv[1])
