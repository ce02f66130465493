#!/usr/bin/env python3
"""Describes how the route pieces of a saved drawing are drawn, read with ezdxf (a reader
independent of the host), one line per fact:

  outline HANDLE OFFSET       a line of a piece's block running along its axis (from its first
                              connection point to its second), the centre line left out: its
                              signed distance from the axis, two decimals
  notes HANDLE LAYER COUNT    how many texts of the block lie on the size or height note layer
  group HANDLE NAME           a group holding the reference

Usage: /usr/bin/python3 piece_outlines.py DRAWING.dxf
"""
import math
import sys

import ezdxf

NOTE_LAYERS = ("_KX_経路サイズ", "_KX_高さ")
CENTRE_LAYER = "_KX_中心線"


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        if not ref.has_xdata("KX_LINK"):
            continue
        handle = ref.dxf.handle
        block = doc.blocks.get(ref.dxf.name)
        ports = [e.dxf.location for e in block
                 if e.dxftype() == "POINT" and e.dxf.layer.upper() == "_KX_CONNECT"]
        counts = {layer: 0 for layer in NOTE_LAYERS}
        for entity in block:
            if entity.dxftype() == "TEXT" and entity.dxf.layer in NOTE_LAYERS:
                counts[entity.dxf.layer] += 1
        for layer, count in counts.items():
            print(f"notes {handle} {layer} {count}")
        if len(ports) != 2:
            continue
        ax, ay = ports[1].x - ports[0].x, ports[1].y - ports[0].y
        length = math.hypot(ax, ay)
        if length < 1e-9:
            continue
        ax, ay = ax / length, ay / length
        for line in block.query("LINE"):
            if line.dxf.layer == CENTRE_LAYER:
                continue
            dx, dy = line.dxf.end.x - line.dxf.start.x, line.dxf.end.y - line.dxf.start.y
            if math.hypot(dx, dy) < 1.0 or abs(ax * dy - ay * dx) > 1e-6 * math.hypot(dx, dy):
                continue
            offset = ax * (line.dxf.start.y - ports[0].y) - ay * (line.dxf.start.x - ports[0].x)
            print(f"outline {handle} {offset:+.2f}")
    for name, group in doc.groups:
        for entity in group:
            print(f"group {entity.dxf.handle} {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
