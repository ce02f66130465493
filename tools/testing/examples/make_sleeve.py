#!/usr/bin/python3
"""Checks what examples/make_sleeve.scr leaves in its output folder: the saved drawing, read with
ezdxf (an independent reader) and audited, and the pictures of the dialog and the drawing.

Usage: make_sleeve.py OUT_DIR
What the drawing must hold is worked out here from the sample plan data/Drawings/make_sleeve.dxf
(tools/testing/make_sleeve_plan.py): the beam between its two "B32" lines, the pipe running
inside it and the grid line on "通り芯" across it. The script types the distance 500 and then
keeps it, so there must be two sleeves on _KX_Sleeve, on the beam's centre line (where the pipe
runs) 500 and 1000 from the grid line toward the pipe's far end, each with S120 "100" and SLV1
"P" as typed into the dialog, and two tags on _KX_SleeveTag, one linked to each sleeve by
"$P01|<sleeve handle>|", each reading "100P" (no route symbol, no mounting height). The job run
again ends saying on the command line that it placed as many sleeves as the drawing holds. One
line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("make_sleeve: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import job_transcript  # noqa: E402
import png_ink  # noqa: E402

NAME = "make_sleeve"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "make_sleeve.dxf"
SLEEVE_LAYER = "_KX_Sleeve"
TAG_LAYER = "_KX_SleeveTag"
GRID_LAYER = "通り芯"
DISTANCE = 500.0  # as the script types it, twice
SIZE = "100"      # as the script types it into the dialog
USE = "P"
NEAR = 0.01


def rows_of(entity):
    rows = {}
    if entity.has_xdata("KX_ATTR"):
        for code, value in entity.get_xdata("KX_ATTR"):
            fields = str(value).split("|")
            if code == 1000 and len(fields) > 1:
                rows.setdefault(fields[0], fields[1])
    return rows


def link_of(entity):
    if not entity.has_xdata("KX_ATTR"):
        return None
    links = [str(v).split("|") for c, v in entity.get_xdata("KX_ATTR") if str(v).startswith("$P01|")]
    return links[-1][1] if links else None


def wanted_points(source):
    """The sleeve points: on the beam's centre line, DISTANCE and 2 x DISTANCE from the grid line
    toward the far end of the pipe that runs in the beam."""
    lines = [e for e in source.modelspace().query("LINE") if e.dxf.layer == "B32"]
    centre_y = sum(e.dxf.start.y for e in lines) / len(lines)
    grid = next(e for e in source.modelspace().query("LINE") if e.dxf.layer == GRID_LAYER)
    pipe_ends = []
    for ref in source.modelspace().query("INSERT"):
        if ref.has_xdata("KX_LINK") and abs(ref.dxf.insert.y - centre_y) < NEAR:
            pipe_ends.append(ref.dxf.insert.x)
    far = 1.0 if not pipe_ends or min(pipe_ends) <= grid.dxf.start.x else -1.0
    return [(grid.dxf.start.x + far * k * DISTANCE, centre_y) for k in (1, 2)]


def text_of(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    texts = [t.dxf.text for t in block.query("TEXT")] if block is not None else []
    return texts[0] if len(texts) == 1 else None


def problems_of(doc, source):
    problems = []
    space = doc.modelspace()
    sleeves = [r for r in space.query("INSERT") if r.dxf.layer == SLEEVE_LAYER]
    tags = [r for r in space.query("INSERT") if r.dxf.layer == TAG_LAYER]
    found = sorted((round(r.dxf.insert.x, 3), round(r.dxf.insert.y, 3)) for r in sleeves)
    wanted = sorted(wanted_points(source))
    if len(found) != len(wanted) or any(math.dist(a, b) > NEAR for a, b in zip(found, wanted)):
        problems.append(f"sleeves at {found}, expected {wanted}")
    for ref in sleeves:
        rows = rows_of(ref)
        if rows.get("S120") != SIZE or rows.get("SLV1") != USE:
            problems.append(f"sleeve at {tuple(ref.dxf.insert)[:2]}: S120 {rows.get('S120')!r}, "
                            f"SLV1 {rows.get('SLV1')!r}, expected {SIZE!r} and {USE!r}")
    handles = sorted(r.dxf.handle for r in sleeves)
    linked = sorted(link_of(t) or "" for t in tags)
    if linked != handles:
        problems.append(f"tags link to {linked}, expected one to each sleeve {handles}")
    for tag in tags:
        if text_of(doc, tag) != SIZE + USE:
            problems.append(f"tag {tag.dxf.handle}: text {text_of(doc, tag)!r}, "
                            f"expected {SIZE + USE!r}")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        doc, source = ezdxf.readfile(drawing), ezdxf.readfile(SOURCE)
        problems += [f"{drawing}: {p}" for p in problems_of(doc, source)]
        sleeves = [r for r in doc.modelspace().query("INSERT") if r.dxf.layer == SLEEVE_LAYER]
        problems += job_transcript.count_problems(NAME, [], [len(sleeves)])
    problems += png_ink.picture_problems(out, ["dialog.png", f"{NAME}.png"])
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
