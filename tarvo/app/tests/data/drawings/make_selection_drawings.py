#!/usr/bin/env python3
"""Writes the drawings the quick-selection and linked-selection tests read.

quick_selection.dxf: 25 linked block references five to a row, 100 units apart, each a 40-unit
square whose lower-left corner is the insertion point; reference 6 has a cross through the middle
on layer 0, reference 7 the same cross on the hide and recover layers, reference 11 is invisible.
Points sit in the middle of both crosses. A resolved external reference of plan_a.dxf and two
plain lines complete it.

polylines.dxf: polylines and a line, no program object.

linked_plan.dxf and linked_section.dxf: route pieces of a plan and of its section drawing whose
KX_PLANE records name each other's handles; the plan also holds a linked reference of the IFC
model block.

Run from this folder: /usr/bin/python3 make_selection_drawings.py
"""
import ezdxf
from ezdxf.lldxf import const

SPACING = 100
SQUARE = 40
CROSS_INDEX = 6
HIDDEN_INDEX = 7
INVISIBLE_INDEX = 11
HIDE_LAYER = "_KX_HIDE"
RECOVER_LAYER = "_KX_RECOVER"
IFC_BLOCK = "IFC_:_;_*_3D"
IFC_STAND_IN = "IFCMODELSTANDIN"  # the writer refuses the real name; it is put in afterwards


def square_block(doc, name, cross_layers=None):
    block = doc.blocks.new(name)
    s = SQUARE
    corners = [(0, 0), (0, s), (s, s), (s, 0)]
    for i in range(4):
        block.add_line(corners[i], corners[(i + 1) % 4])
    if cross_layers:
        across, upright = cross_layers
        block.add_line((0, s / 2), (s, s / 2), dxfattribs={"layer": across})
        block.add_line((s / 2, 0), (s / 2, s), dxfattribs={"layer": upright})
        block.add_point((s / 2, s / 2))
    return block


def quick_selection():
    doc = ezdxf.new("R2013")
    for layer in (HIDE_LAYER, RECOVER_LAYER):
        doc.layers.add(layer)
    doc.appids.add("KX_LINK")
    square_block(doc, "KK-BOX")
    square_block(doc, "KK-CROSS", ("0", "0"))
    square_block(doc, "KK-HIDDEN", (HIDE_LAYER, RECOVER_LAYER))
    msp = doc.modelspace()
    for i in range(25):
        name = {CROSS_INDEX: "KK-CROSS", HIDDEN_INDEX: "KK-HIDDEN"}.get(i, "KK-BOX")
        ref = msp.add_blockref(name, (SPACING * (i % 5), SPACING * (i // 5)))
        ref.set_xdata("KX_LINK", [(1000, "1")])
        if i == INVISIBLE_INDEX:
            invisible = ref.dxf.handle
    doc.add_xref_def("plan_a.dxf", "PLAN_A", flags=const.BLK_XREF | const.BLK_EXTERNAL)
    msp.add_blockref("PLAN_A", (1000, 1000))
    msp.add_line((-50, -50), (-50, 500))
    msp.add_line((600, 0), (700, 0))
    doc.saveas("quick_selection.dxf")
    mark_invisible("quick_selection.dxf", invisible)


def mark_invisible(path, handle):
    """Adds group 60 (invisible) to the entity: the writer leaves the flag out."""
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    at = next(i for i in range(len(lines) - 1)
              if lines[i].strip() == "5" and lines[i + 1].strip() == handle)
    layer = next(i for i in range(at, len(lines)) if lines[i].strip() == "8")
    lines[layer + 2:layer + 2] = [" 60", "1"]
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))


def polylines():
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)])
    msp.add_lwpolyline([(20, 0), (30, 0), (30, 10), (20, 10)], close=True)
    msp.add_line((0, 50), (50, 50))
    doc.saveas("polylines.dxf")


def linked_pair():
    plan = ezdxf.new("R2013")
    section = ezdxf.new("R2013")
    for doc in (plan, section):
        for app in ("KX_LINK", "KX_ATTR", "KX_PLANE"):
            doc.appids.add(app)
        doc.blocks.new("RT-PIPE").add_line((0, 0), (100, 0))

    def piece(doc, at, program=True):
        ref = doc.modelspace().add_blockref("RT-PIPE", at)
        if program:
            ref.set_xdata("KX_LINK", [(1000, "1")])
            ref.set_xdata("KX_ATTR", [(1000, "0|RT-PIPE|1|")])
        return ref

    # Plan: two linked pieces, one without a link, one linked reference that is no program
    # object. Section: the counterparts of the two linked pieces, and one of its own.
    plan_linked = [piece(plan, (0, 0)), piece(plan, (0, 200))]
    piece(plan, (0, 400))
    plan_plain = piece(plan, (0, 600), program=False)
    # A few lines first, so that no handle names a piece in both drawings.
    for y in range(5):
        section.modelspace().add_line((-100, y), (-50, y))
    section_linked = [piece(section, (0, 0)), piece(section, (0, 3000))]
    piece(section, (500, 0))
    for a, b in zip(plan_linked, section_linked):
        a.set_xdata("KX_PLANE", [(1000, b.dxf.handle)])
        b.set_xdata("KX_PLANE", [(1000, a.dxf.handle), (1000, "A")])
    plan_plain.set_xdata("KX_PLANE", [(1000, section_linked[0].dxf.handle)])
    # The block an IFC import leaves in a plan, linked like a program object.
    plan.blocks.new(IFC_STAND_IN).add_line((0, 0), (10, 10))
    ifc = plan.modelspace().add_blockref(IFC_STAND_IN, (1000, 0))
    ifc.set_xdata("KX_LINK", [(1000, "1")])
    plan.saveas("linked_plan.dxf")
    with open("linked_plan.dxf", encoding="utf-8", newline="") as f:
        text = f.read()
    with open("linked_plan.dxf", "w", encoding="utf-8", newline="") as f:
        f.write(text.replace(IFC_STAND_IN, IFC_BLOCK))
    section.saveas("linked_section.dxf")


if __name__ == "__main__":
    quick_selection()
    polylines()
    linked_pair()
