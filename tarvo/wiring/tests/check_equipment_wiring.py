#!/usr/bin/python3
"""Describes the wires a standard-equipment wiring left in a saved drawing, one fact per line:
whether it audits clean, whether any "DRAG" block definition is left, the layers of the wiring
pieces, the pieces with their kind and rise (S390) and where they start and end, and for each
route group holding a wiring piece how many pieces and which equipment (by insertion point) it
holds.

Usage: check_equipment_wiring.py DRAWING.dxf
"""
import sys

import ezdxf


def xdata(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except ezdxf.DXFValueError:
        return []


def attribute(insert, key):
    for item in xdata(insert, "KX_ATTR"):
        fields = item.split("|")
        if fields[0] == key and len(fields) > 1:
            return fields[1]
    return None


def link_kind(insert):
    link = xdata(insert, "KX_LINK")
    return link[0].split("|")[0] if link else None


def connect_points(doc, insert):
    points = []
    for entity in doc.blocks.get(insert.dxf.name):
        if entity.dxftype() == "POINT" and entity.dxf.layer == "_KX_CONNECT":
            points.append(insert.matrix44().transform(entity.dxf.location))
    return points


def part_name(doc, insert):
    names = xdata(doc.blocks.get(insert.dxf.name).block_record, "KX_ELEMENT")
    return names[0] if names else insert.dxf.name


def where(point):
    return f"{round(point.x)},{round(point.y)}"


def describe(doc):
    facts = []
    auditor = doc.audit()
    facts.append("audit clean" if not auditor.has_errors else f"audit errors {len(auditor.errors)}")
    drag_blocks = [block.name for block in doc.blocks if block.name.upper().startswith("DRAG")]
    facts.append(f"drag blocks {len(drag_blocks)}")
    space = doc.modelspace()
    pieces = [e for e in space if e.dxftype() == "INSERT" and link_kind(e) == "3"]
    equipment = [e for e in space if e.dxftype() == "INSERT" and link_kind(e) == "0"]
    facts.append(f"wiring pieces {len(pieces)}")
    for piece in pieces:
        ends = sorted(where(p) for p in connect_points(doc, piece))
        facts.append(f"piece {part_name(doc, piece)[:2]} S390 {attribute(piece, 'S390')} "
                     f"ends {' '.join(ends)}")
    layers = sorted({piece.dxf.layer for piece in pieces})
    facts.append(f"piece layers {' '.join(layers)}")
    piece_handles = {p.dxf.handle for p in pieces}
    for _, group in doc.groups:
        handles = {entity.dxf.handle for entity in group}
        if not handles & piece_handles:
            continue
        held = sorted(where(e.dxf.insert) for e in equipment if e.dxf.handle in handles)
        facts.append(f"group pieces {len(handles & piece_handles)} equipment {' '.join(held)}")
    return facts


def main():
    doc = ezdxf.readfile(sys.argv[1])
    for fact in describe(doc):
        print(fact)


if __name__ == "__main__":
    main()
