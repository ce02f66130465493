#!/usr/bin/python3
"""Prints, with ezdxf (a reader independent of the suite), the facts of the flexible-pipe parts of
a saved drawing, one a line: "part HANDLE ELEMENT", "link HANDLE TEXT", "attr HANDLE ID VALUE",
"end HANDLE X,Y" (one per connection point, rounded to 0.1), "radius HANDLE R" (the arc of a
bend), "group NAME HANDLE...". Usage: describe_flex_pipe.py DRAWING"""
import math
import sys

import ezdxf


def element(doc, name):
    """The part name: the first KX_ELEMENT string of the block, else the block's name."""
    try:
        for tags in doc.blocks.get(name).block_record.get_xdata("KX_ELEMENT"):
            return tags.value
    except Exception:
        return name


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        try:
            link = [t.value for t in ref.get_xdata("KX_LINK") if t.code == 1000]
        except Exception:
            continue
        if not link or not link[0].startswith("1|"):
            continue
        h = ref.dxf.handle
        print(f"part {h} {element(doc, ref.dxf.name)}")
        print(f"link {h} {link[0]}")
        try:
            for t in ref.get_xdata("KX_ATTR"):
                fields = t.value.split("|")
                if t.code == 1000 and len(fields) > 1 and fields[0]:
                    print(f"attr {h} {fields[0]} {fields[1]}")
        except Exception:
            pass
        angle = math.radians(ref.dxf.get("rotation", 0.0))
        ix, iy = ref.dxf.insert.x, ref.dxf.insert.y
        for e in doc.blocks.get(ref.dxf.name):
            if e.dxftype() == "POINT" and e.dxf.layer == "_KX_CONNECT":
                x, y = e.dxf.location.x, e.dxf.location.y
                wx = ix + x * math.cos(angle) - y * math.sin(angle)
                wy = iy + x * math.sin(angle) + y * math.cos(angle)
                print(f"end {h} {wx + 0.0:.1f},{wy + 0.0:.1f}".replace("-0.0", "0.0"))
            elif e.dxftype() == "ARC" and e.dxf.layer != "_KX_HIDE":
                print(f"radius {h} {e.dxf.radius:g}")
    for name, group in doc.groups:
        print(f"group {name} " + " ".join(e.dxf.handle for e in group))


if __name__ == "__main__":
    main(sys.argv[1])
