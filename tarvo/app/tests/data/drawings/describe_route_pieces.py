#!/usr/bin/env python3
"""Describes the route pieces of a saved drawing, read with ezdxf (a reader independent of the
host), one line per fact for the tests to compare:

  entities N                      model-space entities
  layer0-locked 0|1
  piece Y NAME S304               a reference inserted at y = Y, its block and its S304 value
  connect Y X1 X2                 x of its connection points, world, in the block's order
  length Y X1 X2                  x of its length points
  centre Y XS XE                  x of its centre line's ends
  line Y XS XE                    x of the ends of a line on no program layer (a plain piece's
                                  route line, on the piece's layer)
  hide Y OUTLINES LINES           closed four-vertex polylines and lines on the hide layer

Usage: /usr/bin/python3 describe_route_pieces.py DRAWING.dxf
"""
import sys

import ezdxf


def fmt(value):
    return f"{value:.3f}"


def main(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    print("entities", len(msp))
    print("layer0-locked", int(doc.layers.get("0").is_locked()))
    for ref in msp.query("INSERT"):
        y = round(ref.dxf.insert.y)
        length = ""
        if ref.has_xdata("KX_ATTR"):
            for tag in ref.get_xdata("KX_ATTR"):
                if str(tag.value).startswith("S304|"):
                    length = tag.value.split("|")[1]
        print("piece", y, ref.dxf.name, length)
        m = ref.matrix44()
        points = {"_KX_CONNECT": [], "_KX_LENGTH": []}
        outlines = lines = 0
        for e in doc.blocks[ref.dxf.name]:
            layer = e.dxf.layer
            if e.dxftype() == "POINT" and layer in points:
                points[layer].append(m.transform(e.dxf.location).x)
            elif e.dxftype() == "LINE" and layer == "_KX_中心線":
                s, t = m.transform(e.dxf.start), m.transform(e.dxf.end)
                print("centre", y, fmt(s.x), fmt(t.x))
            elif e.dxftype() == "LINE" and not layer.startswith("_KX_"):
                s, t = m.transform(e.dxf.start), m.transform(e.dxf.end)
                print("line", y, fmt(s.x), fmt(t.x))
            elif e.dxftype() == "LINE" and layer == "_KX_HIDE":
                lines += 1
            elif e.dxftype() == "LWPOLYLINE" and layer == "_KX_HIDE":
                outlines += int(len(e) == 4 and e.closed)
        print("connect", y, *map(fmt, points["_KX_CONNECT"]))
        print("length", y, *map(fmt, points["_KX_LENGTH"]))
        print("hide", y, outlines, lines)


if __name__ == "__main__":
    main(sys.argv[1])
