#!/usr/bin/env python3
"""Writes the drawings the version-stamp and conversion tests read.

old_drawing.dxf: a drawing stamped "KXD-10000" (revision number below 15000) with the layers of
that version "接続" and "注記ｻｲｽﾞ", a layer "旧注記ｻｲｽﾞ" whose name only contains an old name, and
in model space: a linked reference of the named block "KK-FAN", a second linked reference of the
same block, a linked reference of an anonymous block ("*U1") and an unlinked reference of "PLAIN".

section_drawing.dxf: a linked section drawing stamped "断面図" with one linked reference of the
named block "KK-DUCT".

Run from this folder: /usr/bin/python3 make_conversion_drawings.py
"""
import ezdxf


def stamp(doc, revision):
    """The drawing properties record, holding only the revision number."""
    xrecord = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    xrecord.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                   (9, revision)])
    doc.rootdict["DWGPROPS"] = xrecord


def square_block(doc, name):
    block = doc.blocks.new(name)
    corners = [(0, 0), (0, 40), (40, 40), (40, 0)]
    for i in range(4):
        block.add_line(corners[i], corners[(i + 1) % 4])
    return block


def linked(msp, name, at, link):
    ref = msp.add_blockref(name, at)
    ref.set_xdata("KX_LINK", [(1000, link)])
    return ref


def old_drawing():
    doc = ezdxf.new("R2013")
    stamp(doc, "KXD-10000")
    for layer in ("接続", "注記ｻｲｽﾞ", "旧注記ｻｲｽﾞ"):
        doc.layers.add(layer)
    doc.appids.add("KX_LINK")
    square_block(doc, "KK-FAN")
    square_block(doc, "PLAIN")
    anonymous = doc.blocks.new_anonymous_block("U")
    anonymous.add_line((0, 0), (40, 40))
    msp = doc.modelspace()
    linked(msp, "KK-FAN", (0, 0), "機器/空調機器/FAN-01")
    linked(msp, "KK-FAN", (100, 0), "機器/空調機器/FAN-01")
    linked(msp, anonymous.name, (200, 0), "経路/配管/エルボ")
    msp.add_blockref("PLAIN", (300, 0))
    doc.saveas("old_drawing.dxf")


def section_drawing():
    doc = ezdxf.new("R2013")
    stamp(doc, "断面図")
    doc.appids.add("KX_LINK")
    square_block(doc, "KK-DUCT")
    linked(doc.modelspace(), "KK-DUCT", (0, 0), "経路/ダクト/直管")
    doc.saveas("section_drawing.dxf")


if __name__ == "__main__":
    old_drawing()
    section_drawing()
