#!/usr/bin/python3
"""Checks what examples/duct-sections.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-sections.py OUT_DIR
duct-sections.dxf audits clean; one view reference at (3000,-8000) holds the duct route's section
pieces: one band of the run along the view, one cut symbol ("RBS-...SEC-...") of the run into the
view and one elbow piece ("<elbow>SEC-..."), each with KX_PLANE naming its plan part and "A", the
plan part's KX_PLANE naming the piece back, KX_REPORT "0", the plan part's KX_ATTR and KX_PORIGIN;
the elbow's KX_LINK is its plan part's with field 5 its section representation; the cut symbol
sits at the band's middle height (the placed view holds the pieces; the group that collected
them in model space is the unit tests' to check). section.png and duct-sections.png
show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
    from ezdxf import bbox
except ImportError:
    print("duct-sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "duct-sections"


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:
        return None


def part_name(doc, reference):
    """The part name (KX_ELEMENT of its block) of a plan reference, else its block name."""
    try:
        names = [v for c, v in doc.blocks[reference.dxf.name].block_record.get_xdata("KX_ELEMENT") if c == 1000]
    except Exception:
        names = []
    return names[0] if names else reference.dxf.name


def kind_of(piece, source_name):
    name = piece.dxf.name
    if name.startswith("RBS-") and "SEC-" in name:
        return "cut"
    if source_name.startswith("RB") and name.startswith(source_name + "SEC-"):
        return "fitting"
    if source_name.startswith("RT") and name.startswith(source_name + "SEC-"):
        return "band"
    return "other"


def main(out):
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"the drawing audits with {len(auditor.errors)} errors")
    views = [e for e in doc.modelspace() if e.dxftype() == "INSERT"
             and abs(e.dxf.insert.x - 3000) < 1e-6 and abs(e.dxf.insert.y + 8000) < 1e-6]
    if len(views) != 1:
        problems.append(f"{len(views)} view references at (3000,-8000), expected 1")
        return problems
    view = views[0]
    kinds = {}
    for piece in doc.blocks[view.dxf.name]:
        if piece.dxftype() != "INSERT":
            continue
        plane = xdata_strings(piece, "KX_PLANE")
        if not plane:
            continue
        source = doc.entitydb.get(plane[0])
        if source is None or not source.is_alive:
            problems.append(f"piece {piece.dxf.name}: plan part {plane[0]} not found")
            continue
        kind = kind_of(piece, part_name(doc, source))
        kinds.setdefault(kind, []).append(piece)
        if plane[1:] != ["A"]:
            problems.append(f"piece {piece.dxf.name}: KX_PLANE {plane}")
        if (xdata_strings(source, "KX_PLANE") or [None])[0] != piece.dxf.handle:
            problems.append(f"piece {piece.dxf.name}: its plan part {plane[0]} names {xdata_strings(source, 'KX_PLANE')}")
        if xdata_strings(piece, "KX_REPORT") != ["0"]:
            problems.append(f"piece {piece.dxf.name}: KX_REPORT {xdata_strings(piece, 'KX_REPORT')}")
        if xdata_strings(piece, "KX_ATTR") != xdata_strings(source, "KX_ATTR"):
            problems.append(f"piece {piece.dxf.name}: KX_ATTR differs from its plan part's")
        if not xdata_strings(piece, "KX_PORIGIN"):
            problems.append(f"piece {piece.dxf.name}: no KX_PORIGIN")
        link, source_link = xdata_strings(piece, "KX_LINK"), xdata_strings(source, "KX_LINK")
        if kind == "fitting" and link and source_link:
            ours, theirs = link[0].split("|"), source_link[0].split("|")
            if ours[:5] != theirs[:5] or ours[6:] != theirs[6:] or not ours[5].isdigit():
                problems.append(f"elbow piece KX_LINK {link[0]!r} from {source_link[0]!r}")
        elif link != source_link:
            problems.append(f"piece {piece.dxf.name}: KX_LINK differs from its plan part's")
    for kind in ("band", "cut", "fitting"):
        if len(kinds.get(kind, [])) != 1:
            problems.append(f"{len(kinds.get(kind, []))} {kind} pieces in the view, expected 1")
    if problems:
        return problems
    band = bbox.extents(kinds["band"][0].virtual_entities())
    middle = (band.extmin.y + band.extmax.y) / 2
    if abs(kinds["cut"][0].dxf.insert.y - middle) > 1:
        problems.append(f"the cut symbol at {kinds['cut'][0].dxf.insert.y:g}, the band's middle at {middle:g}")
    for picture in ("section.png", f"{NAME}.png"):
        if png_ink.ink_box(out / picture) is None:
            problems.append(f"{picture} shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
