#!/usr/bin/python3
"""Describes the wiring parts of a saved drawing, one fact per line, for the re-typing tests:
whether the drawing audits clean, then for every block reference with a KX_LINK record its
handle, link, layer and linetype.

Usage: check_retyped_wiring.py DRAWING.dxf
"""
import sys

import ezdxf


def link_of(entity):
    try:
        values = [value for code, value in entity.get_xdata("KX_LINK") if code == 1000]
    except ezdxf.DXFValueError:
        return None
    return values[0] if values else None


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit clean" if not auditor.has_errors else "audit errors %d" % len(auditor.errors))
    for insert in doc.modelspace().query("INSERT"):
        link = link_of(insert)
        if link is None:
            continue
        print("%s link %s layer %s linetype %s"
              % (insert.dxf.handle, link, insert.dxf.layer, insert.dxf.get("linetype", "BYLAYER")))


if __name__ == "__main__":
    main(sys.argv[1])
