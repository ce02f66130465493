#!/usr/bin/env python3
"""Describes the box-route parts of a saved drawing, read with ezdxf (a reader independent of the
host), one line per fact, and audits the drawing:

  audit ERRORS
  pit X Y LINK SM06 SSH0 S401     a pit ("KK..."): insertion point, its KX_LINK kind field and
                                  the depth attributes ("-" when missing)
  pipe KIND LINK S402 S401 S304   a pipe ("RT..."): "line" or "mark", its KX_LINK kind field and
                                  the slope, centre level and length attributes
  groups N1 N2 ...                how many box-route parts each group holding any of them holds
  parts N                         how many box-route parts there are

Usage: /usr/bin/python3 box_route_check.py DRAWING.dxf
"""
import sys

import ezdxf


def element_name(doc, block_name):
    """The part name: the first element of KX_ELEMENT on the block definition, else its name."""
    block = doc.blocks.get(block_name)
    record = block.block_record if block is not None else None
    if record is not None and record.has_xdata("KX_ELEMENT"):
        tags = record.get_xdata("KX_ELEMENT")
        if tags:
            return str(tags[0].value)
    return block_name


def attributes(ref):
    values = {}
    if ref.has_xdata("KX_ATTR"):
        for tag in ref.get_xdata("KX_ATTR"):
            fields = str(tag.value).split("|")
            if len(fields) > 1:
                values.setdefault(fields[0], fields[1])
    return values


def link_kind(ref):
    if not ref.has_xdata("KX_LINK"):
        return "-"
    return str(ref.get_xdata("KX_LINK")[0].value).split("|")[0]


def main(path):
    doc = ezdxf.readfile(path)
    print("audit", len(doc.audit().errors))
    handles = set()
    for ref in doc.modelspace().query("INSERT"):
        name = element_name(doc, ref.dxf.name)
        attrs = attributes(ref)
        if name.startswith("KK"):
            handles.add(ref.dxf.handle)
            print("pit", f"{ref.dxf.insert.x:.0f}", f"{ref.dxf.insert.y:.0f}", link_kind(ref),
                  *[attrs.get(k, "-") for k in ("SM06", "SSH0", "S401")])
        elif name.startswith("RT"):
            handles.add(ref.dxf.handle)
            kind = "mark" if name.startswith("RTM") else "line"
            print("pipe", kind, link_kind(ref),
                  *[attrs.get(k, "-") for k in ("S402", "S401", "S304")])
    sizes = sorted(len({e.dxf.handle for e in group} & handles) for _, group in doc.groups
                   if {e.dxf.handle for e in group} & handles)
    print("groups", *sizes)
    print("parts", len(handles))


if __name__ == "__main__":
    main(sys.argv[1])
