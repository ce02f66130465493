#!/usr/bin/python3
"""Lists the block definitions of a DXF drawing whose names begin with one of the given prefixes
and that no INSERT references (in any layout or block); exits 1 when there is one.

Usage: unreferenced_blocks.py DRAWING.dxf PREFIX...
"""
import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    prefixes = tuple(sys.argv[2:])
    referenced = set()
    for block in doc.blocks:
        for entity in block:
            if entity.dxftype() == "INSERT":
                referenced.add(entity.dxf.name.upper())
    left = [b.name for b in doc.blocks
            if b.name.upper().startswith(prefixes) and b.name.upper() not in referenced]
    for name in left:
        print(name)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
