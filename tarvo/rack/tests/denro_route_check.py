#!/usr/bin/env python3
"""Describes the conduit parts of a saved drawing, read with ezdxf (a reader independent of the
host), one line per fact, and audits the drawing:

  audit ERRORS
  piece X1 Y1 X2 Y2      a route-mark piece ("RTM..."): its world connection points, lower end
                         first
  plain X1 Y1 X2 Y2      a plain route-line piece ("RT..." without the route mark), the same way
  joint X Y PORTS        a cross joint ("RBC..."): its insertion point and connection points
  link TEXT              the KX_LINK record of a conduit part (one line per distinct record)
  height S401            the S401 of a conduit part (one line per distinct value)
  layer NAME             the layer of a conduit part (one line per distinct layer)
  groups N1 N2 ...       how many conduit parts each group holding any of them holds, sorted
  parts N                how many conduit parts there are
  current NAME STATE     the drawing's current layer, "locked" or "unlocked"

Usage: /usr/bin/python3 denro_route_check.py DRAWING.dxf
"""
import sys

import ezdxf


def fmt(value):
    return f"{value:.0f}"


def element_name(doc, block_name):
    """The part name: the first element of KX_ELEMENT on the block definition, else its name."""
    block = doc.blocks.get(block_name)
    record = block.block_record if block is not None else None
    if record is not None and record.has_xdata("KX_ELEMENT"):
        tags = record.get_xdata("KX_ELEMENT")
        if tags:
            return str(tags[0].value)
    return block_name


def main(path):
    doc = ezdxf.readfile(path)
    print("audit", len(doc.audit().errors))
    handles = set()
    links, heights, layers = set(), set(), set()
    for ref in doc.modelspace().query("INSERT"):
        name = element_name(doc, ref.dxf.name)
        if not name.startswith(("RT", "RBC")):
            continue
        handles.add(ref.dxf.handle)
        layers.add(ref.dxf.layer)
        m = ref.matrix44()
        points = []
        for e in doc.blocks[ref.dxf.name]:
            if e.dxftype() == "POINT" and e.dxf.layer == "_KX_CONNECT":
                p = m.transform(e.dxf.location)
                points.append((round(p.x), round(p.y)))
        if name.startswith("RBC"):
            print("joint", fmt(ref.dxf.insert.x), fmt(ref.dxf.insert.y), len(points))
        else:
            points.sort()
            kind = "piece" if name.startswith("RTM") else "plain"
            print(kind, *[fmt(c) for p in points for c in p])
        if ref.has_xdata("KX_LINK"):
            links.add("|".join(str(t.value) for t in ref.get_xdata("KX_LINK")))
        if ref.has_xdata("KX_ATTR"):
            for tag in ref.get_xdata("KX_ATTR"):
                if str(tag.value).startswith("S401|"):
                    heights.add(str(tag.value).split("|")[1])
    for link in sorted(links):
        print("link", link)
    for height in sorted(heights):
        print("height", height)
    for layer in sorted(layers):
        print("layer", layer)
    sizes = sorted(len({e.dxf.handle for e in group} & handles) for _, group in doc.groups
                   if {e.dxf.handle for e in group} & handles)
    print("groups", *sizes)
    print("parts", len(handles))
    current = doc.header.get("$CLAYER", "0")
    locked = doc.layers.has_entry(current) and doc.layers.get(current).is_locked()
    print("current", current, "locked" if locked else "unlocked")


if __name__ == "__main__":
    main(sys.argv[1])
