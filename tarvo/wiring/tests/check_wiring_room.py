#!/usr/bin/python3
"""Describes the wiring drawn in a saved wiring_room drawing, one fact per line, for the job test:
whether the drawing audits clean and holds unreferenced drag or anonymous blocks, every bend with
its place and radius, the branch blocks, the records and display every wiring part shares, the rise of the piece
that leaves the first light, whether a piece reaches the panel's connection point, how many piece
ends meet no neighbour's connection point, and the route groups.

Usage: check_wiring_room.py DRAWING.dxf
"""
import math
import sys

import ezdxf
from ezdxf.math import Vec3

CONNECT = "_KX_CONNECT"
HIDE = "_KX_HIDE"
NEAR = 0.5


def xdata(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except ezdxf.DXFValueError:
        return []


def part_name(doc, insert):
    record = doc.blocks.get(insert.dxf.name).block_record
    names = xdata(record, "KX_ELEMENT")
    return names[0] if names else insert.dxf.name


def attribute(insert, key):
    for item in xdata(insert, "KX_ATTR"):
        fields = item.split("|")
        if fields[0] == key and len(fields) > 1:
            return fields[1]
    return None


def connect_points(doc, insert):
    matrix = insert.matrix44()
    return [matrix.transform(Vec3(point.dxf.location))
            for point in doc.blocks.get(insert.dxf.name)
            if point.dxftype() == "POINT" and point.dxf.layer.upper() == CONNECT]


def near(a, b):
    return math.dist((a.x, a.y), (b.x, b.y)) <= NEAR


def unreferenced(doc, prefixes):
    referenced = {entity.dxf.name.upper() for block in doc.blocks for entity in block
                  if entity.dxftype() == "INSERT"}
    return [block.name for block in doc.blocks
            if block.name.upper().startswith(prefixes) and block.name.upper() not in referenced
            and not block.name.startswith("*Model") and not block.name.startswith("*Paper")]


def describe(doc):
    facts = []
    auditor = doc.audit()
    facts.append("audit clean" if not auditor.has_errors else f"audit errors {len(auditor.errors)}")
    left = unreferenced(doc, ("DRAG", "*U"))
    facts.append("unreferenced blocks " + (" ".join(left) if left else "none"))
    msp = doc.modelspace()
    wiring = [insert for insert in msp.query("INSERT")
              if xdata(insert, "KX_LINK") and xdata(insert, "KX_LINK")[0].startswith("3|")]
    facts.append(f"wiring parts {len(wiring)}")
    shared = {}
    for insert in wiring:
        values = (xdata(insert, "KX_LINK")[0], insert.dxf.layer, insert.dxf.get("color", 256),
                  attribute(insert, "S401"), attribute(insert, "S002"))
        shared[values] = shared.get(values, 0) + 1
    for (link, layer, colour, height, wire), count in sorted(shared.items(), key=str):
        facts.append(f"{count} parts: link {link} layer {layer} colour {colour} "
                     f"S401 {height} S002 {wire}")
    pieces = [insert for insert in wiring if part_name(doc, insert).startswith("RT")]
    for insert in wiring:
        name = part_name(doc, insert)
        if name.startswith("RB") and not name.startswith("RBT"):
            radii = [arc.dxf.radius for arc in doc.blocks.get(insert.dxf.name)
                     if arc.dxftype() == "ARC" and arc.dxf.layer.upper() != HIDE]
            at = insert.dxf.insert
            facts.append(f"bend at {at.x:.0f},{at.y:.0f} radius " +
                         " ".join(f"{radius:g}" for radius in radii))
    branches = [insert for insert in wiring if part_name(doc, insert).startswith("RBT")]
    facts.append(f"branch blocks {len(branches)}")
    for insert in pieces:
        if any(near(point, Vec3(0, 0)) for point in connect_points(doc, insert)):
            facts.append(f"piece from the first light S390 {attribute(insert, 'S390')}")
    if any(near(point, Vec3(5700, 1500)) for insert in pieces
           for point in connect_points(doc, insert)):
        facts.append("a piece reaches the panel")
    parts = list(msp.query("INSERT"))
    loose = 0
    for insert in pieces:
        others = [point for other in parts if other is not insert
                  for point in connect_points(doc, other)]
        loose += sum(1 for end in connect_points(doc, insert)
                     if not any(near(end, point) for point in others))
    facts.append(f"loose piece ends {loose}")
    handles = {insert.dxf.handle for insert in wiring}
    holding = [group for _, group in doc.groups
               if handles & {entity.dxf.handle for entity in group}]
    facts.append(f"route groups {len(holding)}")
    if len(holding) == 1:
        members = {entity.dxf.handle for entity in holding[0]}
        facts.append("the group holds every wiring part" if handles <= members
                     else "the group lacks wiring parts")
    return facts


def main():
    for fact in describe(ezdxf.readfile(sys.argv[1])):
        print(fact)
    return 0


if __name__ == "__main__":
    sys.exit(main())
