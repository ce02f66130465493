#!/usr/bin/env python3
"""Describes where the route parts of a saved drawing meet, read with ezdxf (a reader
independent of the host), one line per fact:

  scale HANDLE SX SY          the reference's X and Y scale factors (whole numbers where whole)
  wport HANDLE X,Y            a connection point of its block in drawing coordinates, rounded

Usage: /usr/bin/python3 part_world_ports.py DRAWING.dxf
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        if not ref.has_xdata("KX_LINK"):
            continue
        handle = ref.dxf.handle
        print(f"scale {handle} {ref.dxf.xscale:g} {ref.dxf.yscale:g}")
        matrix = ref.matrix44()
        for entity in doc.blocks.get(ref.dxf.name):
            if entity.dxftype() == "POINT" and entity.dxf.layer.upper() == "_KX_CONNECT":
                at = matrix.transform(entity.dxf.location)
                print(f"wport {handle} {round(at.x) + 0},{round(at.y) + 0}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
