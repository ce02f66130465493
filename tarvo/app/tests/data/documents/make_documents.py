#!/usr/bin/env python3
"""Writes the drawings the document reactor and window-layout tests open.

framed_plan.dxf: a plan drawing with its frame, a reference to block KX_WAKU whose KX_WAKU record
gives the scale 100 and the sheet A1.
framed_section_1.dxf, framed_section_2.dxf: two section drawings of that plan, framed at 50.
view_3d.dxf: a drawing whose summary title is "3D", as the 3D view drawing is made.
pack.dxf: two pumps (KK_PUMP, at 0,0 and 20,0) and a gate valve (RBV_GATE, at 40,0), each a
program object with KX_LINK and KX_ATTR records; the script prints their handles.

Run from this folder: /usr/bin/python3 make_documents.py
"""
import ezdxf


def framed(scale):
    doc = ezdxf.new("R2013")
    doc.appids.add("KX_WAKU")
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (841, 0), (841, 594), (0, 594)], close=True)
    ref = doc.modelspace().add_blockref("KX_WAKU", (0, 0))
    ref.set_xdata("KX_WAKU", [(1000, scale), (1000, "A1")])
    return doc


def titled(title):
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (100, 0))
    record = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    record.reset([(1, "DWGPROPS COOKIE"), (2, title), (3, ""), (4, ""), (6, ""), (7, ""),
                  (8, ""), (9, "")])
    doc.rootdict["DWGPROPS"] = record
    return doc


def pack():
    doc = ezdxf.new("R2013")
    for app in ("KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    for name in ("KK_PUMP", "RBV_GATE"):
        doc.blocks.new(name).add_circle((0, 0), 5)
    msp = doc.modelspace()
    for name, x in (("KK_PUMP", 0), ("KK_PUMP", 20), ("RBV_GATE", 40)):
        ref = msp.add_blockref(name, (x, 0))
        ref.set_xdata("KX_LINK", [(1000, "0|1|2|3|01|0")])
        ref.set_xdata("KX_ATTR", [(1000, "PART")])
        print(name, x, ref.dxf.handle)
    return doc


if __name__ == "__main__":
    framed("100").saveas("framed_plan.dxf")
    framed("50").saveas("framed_section_1.dxf")
    framed("50").saveas("framed_section_2.dxf")
    titled("3D").saveas("view_3d.dxf")
    pack().saveas("pack.dxf")
