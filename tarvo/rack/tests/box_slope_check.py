#!/usr/bin/env python3
"""Describes a saved box route as box_route_check.py does, with the texts of the slope layer:

  slope text HANDLE R,G,B "WORDING"   a text on _KX_BOXSLOPE, its true colour and wording
  pipe at X Y S402                    a pipe's insertion point (its start) and slope
  pit X Y LINK SM06 SSH0 S401 / pipe KIND LINK S402 S401 S304 / groups / parts / audit
                                      as box_route_check.py gives them

Usage: /usr/bin/python3 box_slope_check.py DRAWING.dxf
"""
import os
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import box_route_check  # noqa: E402


def main(path):
    box_route_check.main(path)
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        if box_route_check.element_name(doc, ref.dxf.name).startswith("RT"):
            slope = box_route_check.attributes(ref).get("S402", "-")
            print("pipe at", f"{ref.dxf.insert.x:.0f}", f"{ref.dxf.insert.y:.0f}", slope)
    for text in doc.modelspace().query("TEXT"):
        if text.dxf.layer != "_KX_BOXSLOPE":
            continue
        rgb = text.rgb
        colour = ",".join(str(c) for c in rgb) if rgb is not None else str(text.dxf.color)
        print("slope text", text.dxf.handle, colour, f'"{text.dxf.text}"')


if __name__ == "__main__":
    main(sys.argv[1])
