#!/usr/bin/python3
"""Checks what examples/mixed_sections.scr leaves in its output folder, with ezdxf (an independent
reader) and the picture's ink.

Usage: mixed_sections.py OUT_DIR
mixed_sections.dxf must audit clean. The plan's duct (3D), cable rack (47) and flexible duct (51)
each have a section piece of their own in the placed view, made by the builder of their kind: the
piece's block is named after its plan piece followed by "SEC" ("RT-DSEC-", "RT-RSEC-", "RT-FSEC-"),
its KX_LINK is the plan piece's (route kind 2, 4 and 2), its KX_PLANE names its plan piece and the
letter "A", its KX_REPORT is "0", and the plan piece's KX_PLANE names the piece back. The three
pieces lie one above the other in the order of their levels (the rack at 3500 over the duct at
2500 over the flexible duct at 1500), all three along the same x, and each stands at its level on
the ladder drawn beside it: the lowest line of its outline lies at the ladder's "FL±0" plus its
bottom (the rack's and the rectangular duct's S401; the round duct's S401 is its centre, so 100
less), within 1. The ladder's "FL+4000" lies 4000 over its "FL±0" (the upper range typed). The
placed view's title, from the shipped title drawing, reads "A-A 1:50" and its letter "A": the
letter and scale chosen in the dialog. The picture shows ink. One line per problem; exit 0 when
there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("mixed_sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "mixed_sections"
PLAN = {"3D": ("RT-DSEC-", "2"), "47": ("RT-RSEC-", "4"), "51": ("RT-FSEC-", "2")}
ORDER = ("47", "3D", "51")  # highest level first
BOTTOMS = {"3D": 2500.0, "47": 3500.0, "51": 1400.0}  # above FL±0
OUTLINE_SKIPPED = ("_KX_HIDE", "_KX_TEMP", "_KX_中心線")
TITLE_LAYER = "_KX_断面記号"


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:
        return []


def pieces_in_views(doc):
    """Every section piece (an INSERT with KX_PLANE naming a plan piece) in model space or in a
    block that model space references, with its world position."""
    found = {}
    msp = doc.modelspace()
    for ref in msp.query("INSERT"):
        plane = xdata_strings(ref, "KX_PLANE")
        if len(plane) >= 2:
            found[ref.dxf.handle] = (ref, tuple(ref.dxf.insert), ref)
        for inner in ref.virtual_entities() if ref.dxf.name.startswith("*") else ():
            if inner.dxftype() != "INSERT":
                continue
            source = doc.blocks.get(ref.dxf.name)
            for original in source.query("INSERT") if source is not None else ():
                if original.dxf.name == inner.dxf.name and \
                        len(xdata_strings(original, "KX_PLANE")) >= 2:
                    found[original.dxf.handle] = (original, tuple(inner.dxf.insert), inner)
    return found


def lowest_outline_y(placed):
    """The lowest y, in the drawing, of the horizontal outline lines of a placed piece."""
    ys = [line.dxf.start[1] for line in placed.virtual_entities()
          if line.dxftype() == "LINE" and line.dxf.layer not in OUTLINE_SKIPPED
          and abs(line.dxf.start[1] - line.dxf.end[1]) < 1e-6
          and abs(line.dxf.start[0] - line.dxf.end[0]) > 1.0]
    return min(ys) if ys else None


def ladder_levels(msp):
    """The y of each level line label in model space, by its text."""
    return {text.dxf.text: text.dxf.insert[1] for text in msp.query("TEXT")
            if text.dxf.text.startswith("FL")}


def view_titles(doc):
    """The texts of each title (an INSERT on the section mark layer) in a placed view, sorted."""
    titles = []
    for ref in doc.modelspace().query("INSERT"):
        view = doc.blocks.get(ref.dxf.name) if ref.dxf.name.startswith("*") else None
        for member in view.query("INSERT") if view is not None else ():
            if member.dxf.layer != TITLE_LAYER:
                continue
            title = doc.blocks.get(member.dxf.name)
            titles.append(sorted(t.dxf.text for t in title.query("TEXT")) if title else [])
    return titles


def main(out):
    problems = []
    path = out / f"{NAME}.dxf"
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        return [f"{path.name} does not read: {error}"]
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"audit: {len(auditor.errors)} errors")
    msp = doc.modelspace()
    plan = {ref.dxf.handle: ref for ref in msp.query("INSERT") if ref.dxf.handle in PLAN}
    pieces = pieces_in_views(doc)
    levels = ladder_levels(msp)
    floor = levels.get("FL±0")
    if floor is None:
        problems.append(f"no FL±0 on the ladder (labels {sorted(levels)})")
    elif levels.get("FL+4000") is None or abs(levels["FL+4000"] - floor - 4000.0) > 1.0:
        problems.append(f"ladder: FL+4000 at {levels.get('FL+4000')}, expected {floor + 4000.0}")
    heights = {}
    xs = {}
    for handle, (prefix, kind) in PLAN.items():
        source = plan.get(handle)
        if source is None:
            problems.append(f"plan piece {handle} missing")
            continue
        link = xdata_strings(source, "KX_PLANE")
        if not link or link[0] not in pieces:
            problems.append(f"plan piece {handle}: KX_PLANE {link} names no section piece")
            continue
        piece, at, placed = pieces[link[0]]
        bottom = lowest_outline_y(placed)
        if floor is not None and (bottom is None or abs(bottom - floor - BOTTOMS[handle]) > 1.0):
            problems.append(f"piece of {handle}: bottom at {bottom}, expected FL±0 {floor} + "
                            f"{BOTTOMS[handle]:.0f}")
        if not piece.dxf.name.startswith(prefix):
            problems.append(f"piece of {handle}: block {piece.dxf.name}, expected {prefix}<n>")
        if xdata_strings(piece, "KX_PLANE")[:2] != [handle, "A"]:
            problems.append(f"piece of {handle}: KX_PLANE {xdata_strings(piece, 'KX_PLANE')}")
        piece_link = xdata_strings(piece, "KX_LINK")
        if not piece_link or piece_link[0].split("|")[0] != kind:
            problems.append(f"piece of {handle}: KX_LINK {piece_link[:1]}, route kind {kind} expected")
        if piece_link[:1] != xdata_strings(source, "KX_LINK")[:1]:
            problems.append(f"piece of {handle}: KX_LINK is not its plan piece's")
        if xdata_strings(piece, "KX_REPORT") != ["0"]:
            problems.append(f"piece of {handle}: KX_REPORT not 0")
        heights[handle] = at[1]
        xs[handle] = at[0]
    if len(heights) == len(PLAN):
        ordered = sorted(heights, key=lambda h: -heights[h])
        if tuple(ordered) != ORDER:
            problems.append(f"pieces from the top {ordered}, expected {list(ORDER)}")
        if max(xs.values()) - min(xs.values()) > 1.0:
            problems.append(f"pieces start at x {sorted(xs.values())}, expected one x")
    titles = view_titles(doc)
    if titles != [["A", "A-A 1:50"]]:
        problems.append(f"view titles {titles}, expected one with the letter A and A-A 1:50")
    if png_ink.ink_box(out / f"{NAME}.png") is None:
        problems.append(f"{NAME}.png shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
