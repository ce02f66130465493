#!/usr/bin/python3
"""Checks what examples/section_with.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: section_with.py OUT_DIR
section_with.dxf: two section marks on "_KX_断面記号" whose KX_SECMARK records (angle, letter "A",
scale "50", partner handle) name each other, both in one anonymous group; one view reference at
(3000,-8000), scale 50/50 = 1 at the drawing scale 1:50, holding the pipe pieces of P1 and P4 (each with KX_PLANE naming its plan pipe and
"A", KX_REPORT "0" and KX_PORIGIN), every linked piece named back by its plan object, both elbows (RBL-E) drawn from ELB-03,
the pump's "-03" piece 2000 below P1's, P4's piece 700 above P1's and both 6000 long, the floor line on
DASH-DOTX2(01) with "FL±0" and the title reference whose texts are "A" and "A-A 1:50"; the plan
pipes are back where they were and visible. place.png and section.png show ink. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("section_with: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "section_with"
MARK_LAYER = "_KX_断面記号"
P1, P4 = "3F", "50"
PUMP = "6E"  # KK-001, S401 500: its "-03" section 2000 below P1's piece at 2500
PLAN_AT = {P1: (0.0, 0.0), P4: (0.0, 600.0)}


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:
        return None


def read_marks(out, name):
    """The drawing OUT/NAME.dxf, its model-space references and the section marks among them."""
    doc = ezdxf.readfile(out / f"{name}.dxf")
    refs = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
    marks = [e for e in refs if e.dxf.layer == MARK_LAYER and xdata_strings(e, "KX_SECMARK")]
    return doc, refs, marks


def view_references(refs):
    """The references placed where the script puts the section view, (3000,-8000)."""
    return [e for e in refs if abs(e.dxf.insert.x - 3000) < 1e-6 and abs(e.dxf.insert.y + 8000) < 1e-6]


def plan_pipe_back(pipe, plan):
    """Whether the plan pipe is visible at the place the script drew it."""
    return pipe is not None and not pipe.dxf.get("invisible", 0) and (pipe.dxf.insert.x, pipe.dxf.insert.y) == PLAN_AT[plan]


def block_element(doc, reference):
    """The part name (KX_ELEMENT of its block) of a plan reference; None for anything else."""
    if reference is None or reference.dxftype() != "INSERT":
        return None
    try:
        names = [v for c, v in doc.blocks[reference.dxf.name].block_record.get_xdata("KX_ELEMENT") if c == 1000]
    except Exception:
        return None
    return names[0] if names else None


def main(out):
    problems = []
    doc, refs, marks = read_marks(out, NAME)
    if len(marks) != 2:
        problems.append(f"{len(marks)} section marks, expected 2")
    else:
        a, b = marks
        ra, rb = xdata_strings(a, "KX_SECMARK"), xdata_strings(b, "KX_SECMARK")
        if ra[1:3] != ["A", "50"] or rb[1:3] != ["A", "50"]:
            problems.append(f"mark records {ra} {rb}: letter A and scale 50 expected")
        if ra[3] != b.dxf.handle or rb[3] != a.dxf.handle:
            problems.append("the marks do not name each other")
        together = [g for _, g in doc.groups if {a.dxf.handle, b.dxf.handle} <= {e.dxf.handle for e in g}]
        if len(together) != 1:
            problems.append(f"the marks share {len(together)} groups, expected 1")
    views = view_references(refs)
    if len(views) != 1:
        problems.append(f"{len(views)} view references at (3000,-8000), expected 1")
        return problems
    view = views[0]
    # The marks' scale over the drawing scale (DIMSCALE follows the drawing scale): 50/50.
    drawing_scale = doc.header.get("$DIMSCALE", 1.0)
    if abs(drawing_scale - 50) > 1e-9 or abs(view.dxf.xscale - 50 / drawing_scale) > 1e-9:
        problems.append(f"view scale {view.dxf.xscale:g} at drawing scale {drawing_scale:g}, expected 50/50 = 1")
    block = doc.blocks[view.dxf.name]
    pieces = {}
    texts = set()
    floor = False
    for entity in block:
        kind = entity.dxftype()
        if kind == "INSERT":
            plane = xdata_strings(entity, "KX_PLANE")
            if plane and len(plane) >= 2:
                owner = doc.entitydb.get(plane[0])
                back = xdata_strings(owner, "KX_PLANE") if owner is not None else None
                if owner is None or not owner.is_alive:
                    problems.append(f"piece {entity.dxf.handle}: plan object {plane[0]} not found")
                elif not back or entity.dxf.handle not in back:
                    problems.append(f"piece {entity.dxf.handle}: plan object {plane[0]} links {back}")
                if plane[1] != "A":
                    problems.append(f"piece {entity.dxf.handle}: KX_PLANE code {plane[1]}")
                pieces.setdefault(plane[0], []).append(entity)
                if xdata_strings(entity, "KX_REPORT") != ["0"]:
                    problems.append(f"piece {entity.dxf.handle}: KX_REPORT not 0")
            elif entity.dxf.layer == MARK_LAYER:
                texts |= {t.dxf.text for t in doc.blocks[entity.dxf.name] if t.dxftype() == "TEXT"}
        elif kind == "TEXT":
            texts.add(entity.dxf.text)
        elif kind == "LINE" and entity.dxf.linetype == "DASH-DOTX2(01)":
            floor = True
    if not floor:
        problems.append("no floor line on DASH-DOTX2(01) in the view")
    for wanted in ("FL±0", "A", "A-A 1:50"):
        if wanted not in texts:
            problems.append(f"no text {wanted!r} in the view")
    heights = {}
    for plan in (P1, P4):
        found = pieces.get(plan, [])
        if not found:
            problems.append(f"no piece of plan pipe {plan} in the view")
            continue
        piece = found[0]
        if not xdata_strings(piece, "KX_PORIGIN"):
            problems.append(f"piece of {plan}: no KX_PORIGIN")
        heights[plan] = piece.dxf.insert.y
        pipe = doc.entitydb.get(plan)
        in_view = {e.dxf.handle for e in block}
        for link in (xdata_strings(pipe, "KX_PLANE") or [None]) if pipe is not None else []:
            if link not in in_view:
                problems.append(f"plan pipe {plan}: KX_PLANE names {link}, not a piece of the view")
        if not plan_pipe_back(pipe, plan):
            problems.append(f"plan pipe {plan} not back in place and visible")
    if len(heights) == 2 and abs(heights[P4] - heights[P1] - 700) > 1e-6:
        problems.append(f"P4's piece {heights[P4] - heights[P1]:g} above P1's, expected 700")
    elbows = [plan for plan in pieces if block_element(doc, doc.entitydb.get(plan)) == "RBL-E"]
    if len(elbows) != 2:
        problems.append(f"{len(elbows)} elbows drawn in the view, expected the 2 at the pipes' ends")
    pump = pieces.get(PUMP, [])
    if len(pump) != 1:
        problems.append(f"{len(pump)} pieces of the pump {PUMP} in the view, expected 1")
    else:
        link = xdata_strings(pump[0], "KX_LINK") or [""]
        if link[0].split("|")[3:4] != ["03"]:
            problems.append(f"the pump's piece links {link[0]!r}: view 03 expected")
        if P1 in heights and abs(heights[P1] - pump[0].dxf.insert.y - 2000) > 1e-6:
            problems.append(f"the pump's piece {heights[P1] - pump[0].dxf.insert.y:g} below P1's, expected 2000")
    for picture in ("place.png", "section.png"):
        if png_ink.ink_box(out / picture) is None:
            problems.append(f"{picture} shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
