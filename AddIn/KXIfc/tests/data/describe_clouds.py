#!/usr/bin/env python3
"""Describes the revision clouds of a saved drawing, read with ezdxf (a reader independent of the
host), one line per fact:

  cecolor COLOUR                            the drawing's current colour
  cloud COLOUR WIDTH ARCS MINX MINY MAXX MAXY  a closed light-weight polyline of model space

COLOUR is the colour index, WIDTH the constant width, ARCS the number of bulged segments and
the last four the plan box of the vertices, rounded to whole units.

Usage: /usr/bin/python3 describe_clouds.py DRAWING.dxf
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    print("cecolor %d" % doc.header.get("$CECOLOR", 256))
    for polyline in doc.modelspace().query("LWPOLYLINE"):
        if not polyline.closed:
            continue
        points = polyline.get_points("xyb")
        arcs = sum(1 for _, _, bulge in points if bulge != 0)
        xs = [x for x, _, _ in points]
        ys = [y for _, y, _ in points]
        width = polyline.dxf.get("const_width", 0.0)
        print("cloud %d %g %d %d %d %d %d" % (polyline.dxf.color, width, arcs, round(min(xs)),
                                             round(min(ys)), round(max(xs)), round(max(ys))))


if __name__ == "__main__":
    main(sys.argv[1])
