#!/usr/bin/python3
"""Reads a plan drawing saved after a rack hand-over with ezdxf, an independent reader, and
reports its route groups and the slope attribute of the given pieces.

Usage: rack_hand_over_check.py DRAWING HANDLE...
Prints "audit ERRORS FIXES", then one line "group COUNT HANDLE..." per group of the group
dictionary (its members' handles in group order), then for each handle given one line
"S402 HANDLE VALUE" with the value of the S402 item of its KX_ATTR extended data ("-" without
one). Exit 0 when the drawing could be read, 1 otherwise.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("rack_hand_over_check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


def slope_of(entity) -> str:
    try:
        tags = entity.get_xdata("KX_ATTR")
    except ezdxf.DXFValueError:
        return "-"
    for code, value in tags:
        if code == 1000 and value.startswith("S402|"):
            return value.split("|")[1]
    return "-"


def main(path: str, handles: list) -> int:
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"rack_hand_over_check: {path}: {e}")
        return 1
    auditor = doc.audit()
    print(f"audit {len(auditor.errors)} {len(auditor.fixes)}")
    for _name, group in doc.groups:
        members = [e.dxf.handle for e in group]
        print("group", len(members), *members)
    for handle in handles:
        entity = doc.entitydb.get(handle)
        print("S402", handle, "-" if entity is None else slope_of(entity))
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(1)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
