#!/usr/bin/python3
"""Checks what tools/testing/jobs/undo-redo-suite.scr leaves in its output folder, with ezdxf (an
independent reader): U then REDO with the suite loaded gives back the drawing as it was before
the U.

Usage: undo-redo-suite.py OUT_DIR
For each of the three drawings (plan, office, model3d) NAME-drawn.dxf, NAME-undone.dxf and
NAME-redone.dxf must audit clean; NAME-redone.dxf must be NAME-drawn.dxf, as undo_examples.py
compares drawings (entities of each layout, blocks and their entities, layers, groups with their
members, extended data and the scale variables, handles left out), and NAME-undone.dxf must hold
fewer model-space entities than NAME-drawn.dxf (the U took the drawn route back). One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("undo-redo-suite: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import undo_examples  # noqa: E402

NAME = "undo-redo-suite"
DRAWINGS = ("plan", "office", "model3d")


def model_space_count(path: Path) -> int:
    return len(ezdxf.readfile(str(path)).modelspace())


def drawing_problems(out: Path, drawing: str) -> list:
    drawn, undone, redone = (out / f"{drawing}-{step}.dxf" for step in ("drawn", "undone", "redone"))
    problems = [f"{p.name}: not saved" for p in (drawn, undone, redone) if not p.is_file()]
    if problems:
        return problems
    for path in (drawn, undone, redone):
        problems += [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    if model_space_count(undone) >= model_space_count(drawn):
        problems.append(f"{undone.name}: U took nothing back ({model_space_count(undone)} "
                        f"entities in model space, {model_space_count(drawn)} drawn)")
    problems += [f"{redone.name}: after U and REDO: {line}"
                 for line in undo_examples.differences(drawn, redone)]
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    return [problem for drawing in DRAWINGS for problem in drawing_problems(out, drawing)]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
