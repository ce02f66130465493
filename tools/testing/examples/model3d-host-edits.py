#!/usr/bin/python3
"""Checks what tools/testing/jobs/model3d-host-edits.scr leaves in its output folder: the 3D
model following the host's MOVE, ROTATE and MIRROR of plan parts with real-time updates on, and
undo and redo taking the parts and their 3D blocks back and forth together.

Usage: model3d-host-edits.py OUT_DIR
Every drawing saved must audit clean. After each edit the edited part's 3D block "_KX_3D" +
handle has exactly one reference whose solids, loaded through ezdxf's ACIS reader (an independent
reader), span the world box it spanned before the edit carried by the edit (moved by 0,500;
turned 90 degrees about 0,6000; mirrored about x = 2000), within 1, and the other parts' 3D blocks
have not moved. In copied.dxf one new part has a 3D block of its own, spanning that of the
duct piece 519 moved by 1000,0; in erased.dxf the pipe 289 and its 3D block reference are gone. undone.dxf must be
start.dxf again and redone.dxf erased.dxf, as
undo_examples.py compares drawings (entities, blocks, layers, groups, extended data, handles left
out). On the plan off the origin, exactly one of the drawn duct's parts with a 3D block stands
500 further north in plan-moved.dxf, its 3D block moved with it and the others' not, and
plan-undone.dxf is plan-start.dxf again. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401 (model3d_live reads the drawings through it)
except ImportError:
    print("model3d-host-edits: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import model3d_live  # noqa: E402
import undo_examples  # noqa: E402

NAME = "model3d-host-edits"
PARTS = ("4AB", "289", "100")


def moved(point):
    return (point[0], point[1] + 500.0, point[2])


def turned(point):
    x, y = point[0], point[1] - 6000.0
    return (-y, x + 6000.0, point[2])


def mirrored(point):
    return (4000.0 - point[0], point[1], point[2])


def unchanged(point):
    return tuple(point)


# Each edit: the drawing before it, the drawing after it, the part it edits and where it takes a
# point.
EDITS = (
    ("start.dxf", "moved.dxf", "4AB", moved),
    ("moved.dxf", "rotated.dxf", "289", turned),
    ("rotated.dxf", "mirrored.dxf", "100", mirrored),
)
# The drawings the copy and the erasure leave.
AFTER_EDITS = ("copied.dxf", "erased.dxf")


def carried(box, carry):
    """The box round the eight corners of box carried by carry."""
    corners = [carry((x, y, z)) for x in (box[0][0], box[1][0]) for y in (box[0][1], box[1][1])
               for z in (box[0][2], box[1][2])]
    return (tuple(min(c[i] for c in corners) for i in range(3)),
            tuple(max(c[i] for c in corners) for i in range(3)))


def edit_problems(out, before_name, after_name, edited) -> list:
    problems = []
    before, after = (model3d_live.ezdxf.readfile(out / n) for n in (before_name, after_name))
    for handle in PARTS:
        carry = edited if handle == EDITS_BY_PART[before_name] else unchanged
        count_before, box_before = model3d_live.model_box(before, handle)
        count_after, box_after = model3d_live.model_box(after, handle)
        if count_before != 1 or count_after != 1:
            problems.append(f"{after_name}: _KX_3D{handle}: {count_before} references before, "
                            f"{count_after} after; one each expected")
        elif box_before is None or box_after is None:
            problems.append(f"{after_name}: _KX_3D{handle}: its solids do not load")
        elif not model3d_live.close(box_after, carried(box_before, carry)):
            problems.append(f"{after_name}: _KX_3D{handle} spans {box_after}, "
                            f"{carried(box_before, carry)} expected")
    return problems


EDITS_BY_PART = {before: part for before, _, part, _ in EDITS}


def copy_and_erase_problems(out) -> list:
    before, copied, erased = (model3d_live.ezdxf.readfile(out / n)
                              for n in ("mirrored.dxf", "copied.dxf", "erased.dxf"))
    problems = []
    new = [h for h in parts_with_models(copied) if h not in parts_with_models(before)]
    _, source = model3d_live.model_box(before, "519")
    if len(new) != 1:
        problems.append(f"copied.dxf: {len(new)} new parts with a 3D block; one expected")
    else:
        count, box = model3d_live.model_box(copied, new[0])
        if count != 1 or box is None or source is None or not model3d_live.close(
                box, carried(source, lambda p: (p[0] + 1000.0, p[1], p[2]))):
            problems.append(f"copied.dxf: the copy's 3D block _KX_3D{new[0]} spans {box}; "
                            f"519's moved by 1000,0 expected")
    count, _ = model3d_live.model_box(erased, "289")
    if count != 0 or "289" in [e.dxf.handle for e in erased.modelspace().query("INSERT")]:
        problems.append("erased.dxf: the pipe 289 or its 3D block reference is still there")
    return problems


def parts_with_models(doc) -> list:
    """The handles of the plan parts that have a 3D block."""
    return [e.dxf.handle for e in doc.modelspace().query("INSERT")
            if not e.dxf.name.startswith("_KX_3D") and "_KX_3D" + e.dxf.handle in doc.blocks]


def plan_problems(out) -> list:
    start, moved_doc = (model3d_live.ezdxf.readfile(out / n)
                        for n in ("plan-start.dxf", "plan-moved.dxf"))
    handles = parts_with_models(start)
    followed = [h for h in handles if model3d_live.close(
        [model3d_live.part_position(moved_doc, h)], [moved(model3d_live.part_position(start, h))])]
    problems = [] if len(followed) == 1 else [
        f"plan-moved.dxf: {len(followed)} of the parts {handles} moved by 0,500; one expected"]
    for handle in handles:
        carry = moved if handle in followed else unchanged
        count_before, box_before = model3d_live.model_box(start, handle)
        count_after, box_after = model3d_live.model_box(moved_doc, handle)
        if count_before != 1 or count_after != 1 or box_before is None or box_after is None:
            problems.append(f"plan-moved.dxf: _KX_3D{handle}: {count_before} references before, "
                            f"{count_after} after, or solids that do not load")
        elif not model3d_live.close(box_after, carried(box_before, carry)):
            problems.append(f"plan-moved.dxf: _KX_3D{handle} spans {box_after}, "
                            f"{carried(box_before, carry)} expected")
    return problems + [f"plan-undone.dxf: after U: {line}" for line in undo_examples.differences(
        out / "plan-start.dxf", out / "plan-undone.dxf")]


def main(out_dir) -> list:
    out = Path(out_dir)
    names = ["start.dxf"] + [after for _, after, _, _ in EDITS] + list(AFTER_EDITS)
    names += ["undone.dxf", "redone.dxf"]
    names += ["plan-start.dxf", "plan-moved.dxf", "plan-undone.dxf"]
    problems = [f"{n}: not saved" for n in names if not (out / n).is_file()]
    if problems:
        return problems
    for name in names:
        problems += [f"{name}: {p}" for p in audit_dxf.audit(out / name)]
    for before_name, after_name, _, carry in EDITS:
        problems += edit_problems(out, before_name, after_name, carry)
    problems += copy_and_erase_problems(out)
    problems += [f"after UNDO 5: {line}"
                 for line in undo_examples.differences(out / "start.dxf", out / "undone.dxf")]
    problems += [f"after REDO: {line}"
                 for line in undo_examples.differences(out / "erased.dxf", out / "redone.dxf")]
    return problems + plan_problems(out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
