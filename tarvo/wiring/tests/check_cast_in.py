#!/usr/bin/python3
"""Describes the cast-in conduit parts of a saved drawing and the wiring around them, one fact per
line: whether the drawing audits clean; for every cast-in part (KX_LINK "0|||01|...") the
handles of the straight wiring pieces of its groups that end within 100 of it, left to right, as
"part H grouped with A B"; for every straight wiring piece (KX_LINK "3|...") where it starts and
ends along x (its connection marks) and its use, as "piece H starts X use U" and "piece H ends X use U";
the derived wiring attributes of every straight wiring piece and the height of every cast-in part
as "piece H S390 V", "piece H S225 V" and "part H S401 V" (a missing item as "none").

Usage: check_cast_in.py DRAWING.dxf
"""
import sys

import ezdxf


def link_of(entity):
    try:
        values = [value for code, value in entity.get_xdata("KX_LINK") if code == 1000]
    except ezdxf.DXFValueError:
        return None
    return values[0] if values else None


def attribute_of(entity, item):
    try:
        values = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    except ezdxf.DXFValueError:
        return "none"
    for value in values:
        fields = value.split("|")
        if len(fields) > 1 and fields[0] == item:
            return fields[1]
    return "none"


def number(value):
    return "%g" % round(value, 3)


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit clean" if not auditor.has_errors else "audit errors %d" % len(auditor.errors))
    parts = []
    pieces = {}
    for insert in doc.modelspace().query("INSERT"):
        link = link_of(insert)
        if link is None:
            continue
        if link.startswith("0|||01|"):
            parts.append(insert)
        elif link.startswith("3|"):
            fields = link.split("|")
            marks = [entity.dxf.location.x for entity in insert.virtual_entities()
                     if entity.dxftype() == "POINT" and entity.dxf.layer == "_KX_CONNECT"]
            if not marks:
                continue
            pieces[insert.dxf.handle] = (min(marks), max(marks), fields[3], insert)
    for handle, (start, end, use, _) in sorted(pieces.items()):
        print("piece %s starts %s use %s" % (handle, number(start), use))
        print("piece %s ends %s use %s" % (handle, number(end), use))
        for item in ("S390", "S225"):
            print("piece %s %s %s" % (handle, item, attribute_of(pieces[handle][3], item)))
    for part in parts:
        print("part %s S401 %s" % (part.dxf.handle, attribute_of(part, "S401")))
        x = part.dxf.insert.x
        near = set()
        for _, group in doc.groups:
            members = [entity.dxf.handle for entity in group]
            if part.dxf.handle not in members:
                continue
            for handle in members:
                if handle in pieces:
                    start, end, _, _ = pieces[handle]
                    if abs(start - x) <= 100 or abs(end - x) <= 100:
                        near.add(handle)
        ordered = sorted(near, key=lambda handle: pieces[handle][0])
        print("part %s grouped with %s" % (part.dxf.handle, " ".join(ordered)))


if __name__ == "__main__":
    main(sys.argv[1])
