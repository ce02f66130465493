#!/usr/bin/python3
"""Describes the duct hatching of a drawing, read with ezdxf (an independent reader).

One line per block reference of model space that has a KX_LINK record:
    part HANDLE lines N patterns P1,P2 angles A1,A2
where N counts the lines of the reference's block (whose name the plug-in's load may change) that carry KX_DUCT_HATCHING extended data and
the patterns and angles are the distinct first and second strings of that data (sorted; "-" for
none).

Usage: /usr/bin/python3 describe_duct_hatching.py DRAWING.dxf
"""
import sys

import ezdxf


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def main(path):
    doc = ezdxf.readfile(path)
    for insert in doc.modelspace().query("INSERT"):
        if not strings(insert, "KX_LINK"):
            continue
        lines = 0
        patterns = set()
        angles = set()
        for entity in doc.blocks.get(insert.dxf.name):
            marker = strings(entity, "KX_DUCT_HATCHING")
            if entity.dxftype() != "LINE" or not marker:
                continue
            lines += 1
            patterns.add(marker[0])
            angles.add(marker[1] if len(marker) > 1 else "")
        print("part %s lines %d patterns %s angles %s" % (
            insert.dxf.handle, lines,
            ",".join(sorted(patterns)) or "-", ",".join(sorted(angles)) or "-"))


if __name__ == "__main__":
    main(sys.argv[1])
