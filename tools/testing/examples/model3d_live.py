#!/usr/bin/python3
"""Checks what examples/model3d_live.scr leaves in its output folder: the 3D model following a
duct piece the main plug-in moved while real-time updates were on.

Usage: model3d_live.py OUT_DIR
model3d_live.dxf and model3d_live_before.dxf (the drawing before the move) must audit clean; the
plan part 4AB stands 500 further north after the move, and its 3D block "_KX_3D4AB" has exactly
one reference whose solids, loaded through ezdxf's ACIS reader (an independent reader), span the
world box of before moved by 0,500,0, within 1; the other parts' 3D blocks have not moved. The 3D
window's pictures before and after the move both show the model in the pane, and not the same
picture. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
    from ezdxf.acis import api as acis
except ImportError:
    print("model3d_live: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "model3d_live"
BEFORE = "model3d_live_before.dxf"
PICTURES = ("model3d_live_before.png", "model3d_live_window.png")
MOVED = "4AB"
STILL = ("100", "289")  # the crossing pipe and the pipe beside the run
MOVE = (0.0, 500.0, 0.0)
PANE_TOP = 50  # below the frame's caption and toolbar


def model_box(doc, handle):
    """(references, world box of the solids) of the plan part's 3D block; box None when a body
    does not load or there is none."""
    name = "_KX_3D" + handle
    references = [e for e in doc.modelspace().query("INSERT") if e.dxf.name == name]
    if len(references) != 1 or name not in doc.blocks:
        return len(references), None
    matrix = references[0].matrix44()
    low, high = None, None
    for solid in doc.blocks[name].query("3DSOLID"):
        bodies = acis.load(solid.acis_data)
        if len(bodies) != 1:
            return 1, None
        for mesh in acis.mesh_from_body(bodies[0]):
            for v in mesh.vertices:
                p = matrix.transform(v)
                low = tuple(p) if low is None else tuple(min(a, b) for a, b in zip(low, p))
                high = tuple(p) if high is None else tuple(max(a, b) for a, b in zip(high, p))
    return 1, None if low is None else (low, high)


def part_position(doc, handle):
    part = doc.entitydb.get(handle)
    return None if part is None else tuple(part.dxf.insert)


def shifted(box, move):
    return tuple(tuple(c + d for c, d in zip(corner, move)) for corner in box)


def close(a, b, tolerance=1.0):
    return all(abs(x - y) <= tolerance for ca, cb in zip(a, b) for x, y in zip(ca, cb))


def drawing_problems(out) -> list:
    problems = []
    paths = (out / BEFORE, out / f"{NAME}.dxf")
    for path in paths:
        problems += [f"{path}: {p}" for p in audit_dxf.audit(path)]
    if not all(p.is_file() for p in paths):
        return problems
    before, after = (ezdxf.readfile(p) for p in paths)
    was, now = part_position(before, MOVED), part_position(after, MOVED)
    if was is None or now is None or not close([now], [tuple(a + d for a, d in zip(was, MOVE))]):
        problems.append(f"plan part {MOVED} stands at {now}, before the move at {was}")
    for handle, move in [(MOVED, MOVE)] + [(h, (0.0, 0.0, 0.0)) for h in STILL]:
        count_before, box_before = model_box(before, handle)
        count_after, box_after = model_box(after, handle)
        if count_before != 1 or count_after != 1:
            problems.append(f"_KX_3D{handle}: {count_before} references before the move, "
                            f"{count_after} after; one each expected")
            continue
        if box_before is None or box_after is None:
            problems.append(f"_KX_3D{handle}: its solids do not load")
            continue
        if not close(box_after, shifted(box_before, move)):
            problems.append(f"_KX_3D{handle}: spans {box_after} after the move, "
                            f"{box_before} before; moved by {move} expected")
    return problems


def picture_problems(out) -> list:
    problems = []
    panes = []
    for name in PICTURES:
        frame = out / name
        if not frame.is_file():
            problems.append(f"{frame}: not written")
            continue
        width, height, rows = png_ink.read_png(frame)
        model = png_ink.ink_box_of(rows, (0, 0, 0), (8, PANE_TOP, width - 9, height - 9))
        if model is None or (model[2] - model[0] < width / 8 and model[3] - model[1] < height / 8):
            problems.append(f"{frame}: the 3D window's pane shows no model ({model})")
        panes.append([row[8:-8] for row in rows[PANE_TOP:-8]])
    if len(panes) == 2 and panes[0] == panes[1]:
        problems.append("the 3D window shows the same picture before and after the move")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    return drawing_problems(out) + picture_problems(out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
