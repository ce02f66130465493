#!/usr/bin/env python3
"""Describes the cable-rack pieces of a saved drawing, read with ezdxf (a reader independent of the
host), one line per reference, and audits the drawing:

  audit ERRORS
  part NAME KIND S304 CX1 CY1 CX2 CY2 LX1 LX2   block name, KX_LINK kind, S304, world connection
                                                points, world x of the length points
  unreferenced N                                block definitions no reference uses (RTM ones)

Usage: /usr/bin/python3 rack_rebuild_check.py DRAWING.dxf
"""
import sys

import ezdxf


def fmt(value):
    return f"{value:.1f}"


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit", len(auditor.errors))
    used = set()
    for ref in doc.modelspace().query("INSERT"):
        used.add(ref.dxf.name)
        kind = length = "-"
        if ref.has_xdata("KX_LINK"):
            kind = str(ref.get_xdata("KX_LINK")[0].value).split("|")[0]
        if ref.has_xdata("KX_ATTR"):
            for tag in ref.get_xdata("KX_ATTR"):
                if str(tag.value).startswith("S304|"):
                    length = tag.value.split("|")[1]
        m = ref.matrix44()
        connect, lengths = [], []
        for e in doc.blocks[ref.dxf.name]:
            if e.dxftype() != "POINT":
                continue
            p = m.transform(e.dxf.location)
            if e.dxf.layer == "_KX_CONNECT":
                connect += [fmt(p.x), fmt(p.y)]
            elif e.dxf.layer == "_KX_LENGTH":
                lengths.append(fmt(p.x))
        print("part", ref.dxf.name, kind, length, *connect, *lengths)
    unused = [b.name for b in doc.blocks if b.name.startswith("RTM") and b.name not in used]
    print("unreferenced", len(unused))


if __name__ == "__main__":
    main(sys.argv[1])
