#!/usr/bin/python3
"""Checks what examples/section_with_esc.scr leaves in its output folder, with ezdxf (an
independent reader) and the picture's ink.

Usage: section_with_esc.py OUT_DIR
section_with_esc.dxf: the two section marks; no view reference at (3000,-8000); the section
pieces of the plan pipes P1 and P4 still in model space, each named by its plan pipe's KX_PLANE
and naming it back with "A"; P4's piece 700 above P1's; no block that nothing references holds
a section piece or the title ("A-A 1:50"); the plan pipes back where they were and visible.
section.png shows ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE))

try:
    import ezdxf  # noqa: F401  (the check below reads with it, through section_with)
except ImportError:
    print("section_with_esc: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402
from section_with import P1, P4, plan_pipe_back, read_marks, view_references, xdata_strings  # noqa: E402

NAME = "section_with_esc"


def referenced_blocks(doc):
    """The names of the blocks some INSERT (in any layout or block) refers to."""
    names = set()
    for layout in doc.layouts:
        names |= {e.dxf.name for e in layout if e.dxftype() == "INSERT"}
    for block in doc.blocks:
        names |= {e.dxf.name for e in block if e.dxftype() == "INSERT"}
    return names


def main(out):
    problems = []
    doc, refs, marks = read_marks(out, NAME)
    if len(marks) != 2:
        problems.append(f"{len(marks)} section marks, expected 2")
    placed = view_references(refs)
    if placed:
        problems.append(f"{len(placed)} view references at (3000,-8000) after the cancel")
    in_space = {e.dxf.handle: e for e in doc.modelspace()}
    heights = {}
    for plan in (P1, P4):
        pipe = doc.entitydb.get(plan)
        if pipe is None:
            problems.append(f"plan pipe {plan} is gone")
            continue
        links = xdata_strings(pipe, "KX_PLANE") or []
        pieces = [in_space[h] for h in links if h in in_space]
        if not pieces:
            problems.append(f"plan pipe {plan}: KX_PLANE {links} names no piece in model space")
        for piece in pieces:
            back = xdata_strings(piece, "KX_PLANE") or []
            if back[:2] != [plan, "A"]:
                problems.append(f"piece {piece.dxf.handle} of {plan}: KX_PLANE {back}")
        if pieces:
            heights[plan] = pieces[0].dxf.insert.y
        if not plan_pipe_back(pipe, plan):
            problems.append(f"plan pipe {plan} not back in place and visible")
    if len(heights) == 2 and abs(heights[P4] - heights[P1] - 700) > 1e-6:
        problems.append(f"P4's piece {heights[P4] - heights[P1]:g} above P1's, expected 700")
    used = referenced_blocks(doc)
    for block in doc.blocks:
        if block.name in used or block.is_any_layout:
            continue
        texts = {e.dxf.text for e in block if e.dxftype() == "TEXT"}
        plane = [e for e in block if e.dxftype() == "INSERT" and xdata_strings(e, "KX_PLANE")]
        if "A-A 1:50" in texts or plane:
            problems.append(f"block {block.name} is referenced by nothing but holds the view or its title")
    if png_ink.ink_box(out / "section.png") is None:
        problems.append("section.png shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
