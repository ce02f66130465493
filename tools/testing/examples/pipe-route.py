#!/usr/bin/python3
"""Checks what examples/pipe-route.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: pipe-route.py OUT_DIR
The job draws, with the pipe palette's first choices (給水, 鋼管, SGP), a pipe route along (0,0),
(6000,0), (6000,4000), (9000,4000). In pipe-route.dxf the drawing must audit clean and hold the
route as three straight pieces (part kind "RT"/"RTM") of lengths 6000, 4000 and 3000 with a
fitting at each of the two corners, each piece with its link record (route kind 1, the route
table's folders, the material) and the attribute rows of the route table with S401, S120, S304,
S040, $P40, $P41 and $TCB and the palette's rows $P01, $P02 (1, a pipe), $P03 (the route table's
name before any "-", 鋼管.csv) and $P04; all three in one anonymous group; the first piece starting
at (0,0) and each other at a connection point of the fitting at its corner; and no block of the
drag's preview left behind. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("pipe-route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "pipe-route"
LENGTHS = [6000, 4000, 3000]
# Where each piece starts: the route's start, then the fitting at a corner (at one of its ports).
STARTS = [(0, 0), (6000, 0), (6000, 4000)]
LINK_HEAD = ["1", "給水", "鋼管"]
ROWS = ("S401", "S120", "S304", "S040", "$P40", "$P41", "$TCB", "$P01", "$P02", "$P03", "$P04")
CONNECT_LAYER = "_KX_CONNECT"
CORNERS = [(6000, 0), (6000, 4000)]


def xdata_strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def rows_of(entity):
    rows = {}
    for row in xdata_strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1:
            rows[fields[0]] = fields[1]
    return rows


def element_of(doc, insert):
    """The part name of a reference: the KX_ELEMENT record of its block, else the block name."""
    block = doc.blocks.get(insert.dxf.name)
    if block is not None and block.block_record.has_xdata("KX_ELEMENT"):
        names = xdata_strings(block.block_record, "KX_ELEMENT")
        if names:
            return names[0]
    return insert.dxf.name


def ports_of(doc, insert):
    """The insert's connection points in the drawing, rounded."""
    block = doc.blocks.get(insert.dxf.name)
    if block is None:
        return []
    matrix = insert.matrix44()
    return [tuple(round(c) for c in matrix.transform(e.dxf.location))[:2] for e in block
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT_LAYER]


def main(out_dir):
    problems = []
    path = Path(out_dir) / f"{NAME}.dxf"
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        return [f"{path}: cannot be read: {e}"]
    if auditor.has_errors:
        problems.append(f"{path}: the audit finds {len(auditor.errors)} errors")
    parts = [e for e in doc.modelspace().query("INSERT") if xdata_strings(e, "KX_LINK")]
    pieces = [e for e in parts if element_of(doc, e).startswith("RT")]
    pieces.sort(key=lambda e: (e.dxf.insert.x, e.dxf.insert.y))
    corners = sorted((round(e.dxf.insert.x), round(e.dxf.insert.y)) for e in parts
                     if e not in pieces)
    if corners != CORNERS:
        problems.append(f"{path}: fittings at {corners}, expected one at each of {CORNERS}")
    if len(pieces) != len(LENGTHS):
        return problems + [f"{path}: {len(pieces)} route parts, expected {len(LENGTHS)}"]
    handles = set()
    for piece, length, start in zip(pieces, LENGTHS, STARTS):
        where = f"{path}: piece at {tuple(piece.dxf.insert)[:2]}"
        link = xdata_strings(piece, "KX_LINK")[0].split("|")
        if link[:3] != LINK_HEAD or "SGP" not in link:
            problems.append(f"{where}: link {link}")
        rows = rows_of(piece)
        missing = [r for r in ROWS if r not in rows]
        if missing:
            problems.append(f"{where}: no rows {missing}")
        elif round(float(rows["S304"])) != length:
            problems.append(f"{where}: S304 {rows['S304']}, expected {length}")
        elif rows["$P02"] != "1" or rows["$P03"] != "鋼管.csv":
            problems.append(f"{where}: category {rows['$P02']} and family {rows['$P03']}, "
                            "expected 1 (a pipe) and 鋼管.csv")
        at = (round(piece.dxf.insert.x), round(piece.dxf.insert.y))
        fitting = [e for e in parts if e not in pieces and
                   (round(e.dxf.insert.x), round(e.dxf.insert.y)) == start]
        allowed = ports_of(doc, fitting[0]) if fitting else [start]
        if at not in allowed:
            problems.append(f"{where}: expected at {start} or a port of its fitting {allowed}")
        handles.add(piece.dxf.handle)
    groups = [g for g in doc.groups if g[0].startswith("*")]
    holding = [g for g in groups if {e.dxf.handle for e in g[1]} >= handles]
    if len(holding) != 1:
        problems.append(f"{path}: {len(holding)} anonymous groups hold all three pieces")
    # Route-mark blocks are anonymous, named by their KX_ELEMENT record: each must be the block
    # of a drawn piece, none a preview's left behind.
    used = {e.dxf.name for e in doc.modelspace().query("INSERT")}
    for block in doc.blocks:
        record = block.block_record
        element = xdata_strings(record, "KX_ELEMENT") if record.has_xdata("KX_ELEMENT") else []
        if element and element[0].startswith("RTM") and block.name not in used:
            problems.append(f"{path}: preview block {block.name} ({element[0]}) left behind")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
