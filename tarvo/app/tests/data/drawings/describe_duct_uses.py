#!/usr/bin/env python3
"""Describes the duct route parts of a saved drawing, read with ezdxf (a reader independent of
the host), one line per part for the tests to compare:

  KIND X1,Y1 X2,Y2 ... USE    the first three letters of the part name its block keeps
                              (KX_ELEMENT: RTM, RBT, RBL, ...), its connection points in world
                              coordinates rounded to whole units and sorted, and the use (field 2
                              of its KX_LINK record)

Usage: /usr/bin/python3 describe_duct_uses.py DRAWING.dxf
"""
import sys

import ezdxf


def xdata(entity, app):
    try:
        return [str(value) for _, value in entity.get_xdata(app)]
    except Exception:
        return None


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        block = doc.blocks.get(ref.dxf.name)
        if block is None:
            continue
        element = (xdata(block.block_record, "KX_ELEMENT") or [""])[0]
        if not element.startswith(("RT", "RB")):
            continue
        fields = "".join(xdata(ref, "KX_LINK") or []).split("|")
        use = fields[2] if len(fields) > 2 else "-"
        m = ref.matrix44()
        points = sorted((round(p.x), round(p.y)) for p in
                        (m.transform(e.dxf.location) for e in block
                         if e.dxftype() == "POINT" and e.dxf.layer == "_KX_CONNECT"))
        print(element[:3], *(f"{x},{y}" for x, y in points), use)


if __name__ == "__main__":
    main(sys.argv[1])
