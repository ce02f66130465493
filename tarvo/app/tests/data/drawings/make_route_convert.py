#!/usr/bin/env python3
"""Writes route_convert.dxf, the polylines KX_ROUTE_CONVERT turns into pipe routes.

Two lightweight polylines on layer 0 form a T: the bar runs from (0,0) to (4000,0); the stem
comes from (3000,2500) to (2000,2500) and down to (2000,0), ending on the bar's only segment.
A third polyline, a closed square far off at (6000,0)-(7000,1000), touches nothing.

With a path, it also writes there the sample plan that examples/route_convert.scr converts: a
main along x with a turn, from (0,0) to (6000,0) and up to (6000,3000), and two branches
ending on it, one from (2000,2500) down to (2000,0) and one from (4000,-2000) up to (4000,0).

Run from this folder: /usr/bin/python3 make_route_convert.py [../../../../../data/Drawings/route_convert_plan.dxf]
"""
import sys

import ezdxf


def drawing(polylines):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for points, closed in polylines:
        msp.add_lwpolyline(points, close=closed)
    return doc


def main():
    drawing([
        ([(0, 0), (4000, 0)], False),
        ([(3000, 2500), (2000, 2500), (2000, 0)], False),
        ([(6000, 0), (7000, 0), (7000, 1000), (6000, 1000)], True),
    ]).saveas("route_convert.dxf")


def sample(path):
    drawing([
        ([(0, 0), (6000, 0), (6000, 3000)], False),
        ([(2000, 2500), (2000, 0)], False),
        ([(4000, -2000), (4000, 0)], False),
    ]).saveas(path)


if __name__ == "__main__":
    main()
    if len(sys.argv) > 1:
        sample(sys.argv[1])
