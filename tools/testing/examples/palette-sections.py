#!/usr/bin/python3
"""Checks what examples/palette-sections.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: palette-sections.py OUT_DIR
For each route palette (the cable rack, the flexible duct, the duct and the pipe) the job leaves
a plan KIND-plan.dxf and the section drawing its section button made during a drag,
KIND-plan_section.dxf, and for the rack and the flexible duct (KIND rack-open, flex-open) the
same for a press after the route was drawn; every drawing must audit clean. The section drawing
was set up as a section, not as a plan: its frame's layer WAKU is frozen. It holds the section of
the route drawn before the press: section pieces whose KX_PLANE names a part of the plan (and the
letter "A" where it gives one: the pipe section engine's linked pieces name only the part), the
plan part naming one of them back through KX_PLANE; at least one such pair for every kind. The
route went on in the plan from the piece's end after the section was drawn (for a press during a
drag): the plan holds a part reaching up to y 3000. The pictures (the rack's section drawing and
the pipe's) show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("palette-sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "palette-sections"
KINDS = ("rack", "flex", "duct", "pipe")  # pressed during a drag: the route goes on after
OPEN_KINDS = ("rack-open", "flex-open")  # pressed after the route was drawn
FRAME_LAYER = "WAKU"
ROUTE_TOP = 3000.0  # where each route went on to after its section was drawn
PICTURES = (f"{NAME}.png", "rack-plan_section.png")


def plane(entity):
    try:
        return [value for code, value in entity.get_xdata("KX_PLANE") if code == 1000]
    except Exception:
        return []


def read(path, problems):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        problems.append(f"{path.name} does not read: {error}")
        return None
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name}: audit: {len(auditor.errors)} errors")
    return doc


def reaches_up(doc):
    """Whether some model-space part of the plan reaches ROUTE_TOP (its extents) or rises."""
    from ezdxf import bbox
    for ref in doc.modelspace().query("INSERT"):
        box = bbox.extents([ref])
        if box.has_data and box.extmax[1] >= ROUTE_TOP - 1.0:
            return True
    return False


def check_kind(out, kind, problems, goes_on=True):
    plan = read(out / f"{kind}-plan.dxf", problems)
    section = read(out / f"{kind}-plan_section.dxf", problems)
    if plan is None or section is None:
        return
    layer = section.layers.get(FRAME_LAYER) if section.layers.has_entry(FRAME_LAYER) else None
    if layer is None or not layer.is_frozen():
        problems.append(f"{kind}: the section drawing's frame layer {FRAME_LAYER} is not frozen "
                        "(not set up as a section)")
    plan_parts = {e.dxf.handle: e for e in plan.modelspace()}
    pieces = [e for e in section.modelspace().query("INSERT") if plane(e)]
    linked = 0
    handles = {piece.dxf.handle for piece in pieces}
    for piece in pieces:
        names = plane(piece)
        part = plan_parts.get(names[0])
        if (len(names) > 1 and names[1] != "A") or part is None:
            problems.append(f"{kind}: section piece {piece.dxf.handle} KX_PLANE {names} names no "
                            "plan part with the letter A")
            continue
        # A plan part names one section piece back; another naming the same part is a copy the
        # rack's section drawing leaves beside it (not this job's subject).
        if not handles & set(plane(part)):
            problems.append(f"{kind}: plan part {names[0]} names none of its section pieces "
                            f"back (its KX_PLANE {plane(part)})")
            continue
        linked += piece.dxf.handle in plane(part)
    if linked == 0:
        problems.append(f"{kind}: the section drawing holds no section piece of the plan's route")
    if goes_on and not reaches_up(plan):
        problems.append(f"{kind}: the plan's route did not go on up to y {ROUTE_TOP:.0f}")


def main(out):
    out = Path(out)
    problems = []
    for kind in KINDS:
        check_kind(out, kind, problems)
    for kind in OPEN_KINDS:
        check_kind(out, kind, problems, goes_on=False)
    for picture in PICTURES:
        if png_ink.ink_box(out / picture) is None:
            problems.append(f"{picture} shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
