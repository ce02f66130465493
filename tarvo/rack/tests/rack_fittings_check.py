#!/usr/bin/python3
"""Reads a drawing of rack fittings with ezdxf, an independent reader, and reports what the rack
tests compare with their own drawing.

Usage: rack_fittings_check.py DRAWING
Prints "audit ERRORS FIXES", then for every block reference in model space whose block name
begins with "RB" one line "NAME COUNT": how many POINTs on the connection layer "_KX_CONNECT"
its block holds (the layer name matched exactly), and last "unreferenced COUNT": how many block
definitions other than the layouts no INSERT of the drawing names. Exit 0 when the drawing could
be read, 1 otherwise.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("rack_fittings_check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

CONNECT = "_KX_CONNECT"


def main(path: str) -> int:
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"rack_fittings_check: {path}: {e}")
        return 1
    auditor = doc.audit()
    print(f"audit {len(auditor.errors)} {len(auditor.fixes)}")
    for insert in doc.modelspace().query("INSERT"):
        name = insert.dxf.name
        if not name.upper().startswith("RB"):
            continue
        block = doc.blocks.get(name)
        count = 0 if block is None else sum(
            1 for e in block if e.dxftype() == "POINT" and e.dxf.layer == CONNECT)
        print(f"{name} {count}")
    named = set()
    for block in doc.blocks:
        for insert in block.query("INSERT"):
            named.add(insert.dxf.name.upper())
    unreferenced = sum(
        1 for block in doc.blocks
        if not block.name.startswith("*") and block.name.upper() not in named)
    print(f"unreferenced {unreferenced}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
