#!/usr/bin/python3
"""Checks what tools/testing/jobs/undo-setup.scr leaves in its output folder, with ezdxf (an
independent reader).

Usage: undo-setup.py OUT_DIR
start.dxf is the new drawing as the suite's set-up made it: it must hold the frame (a KX_WAKU
insert of the KX_WAKU block) and program layers beside layer 0. after-u.dxf, saved after the
user's first U, must be that drawing still, as undo_examples.py compares drawings (entities,
blocks, layers, groups, extended data and the scale variables, handles left out). One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import undo_examples  # noqa: E402
import ezdxf  # noqa: E402

NAME = "undo-setup"


def frame_problems(path: Path) -> list:
    """The drawing must be framed: a KX_WAKU insert of a KX_WAKU block, and program layers."""
    doc = ezdxf.readfile(str(path))
    problems = []
    if "KX_WAKU" not in doc.blocks:
        problems.append(f"{path.name}: no KX_WAKU block")
    if not any(e.dxf.name == "KX_WAKU" for e in doc.modelspace().query("INSERT")):
        problems.append(f"{path.name}: no KX_WAKU insert")
    if not [layer for layer in doc.layers if layer.dxf.name != "0"]:
        problems.append(f"{path.name}: only layer 0")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    start, saved = out / "start.dxf", out / "after-u.dxf"
    problems = [f"{p.name}: not saved" for p in (start, saved) if not p.is_file()]
    if not problems:
        problems += frame_problems(start) + frame_problems(saved)
        problems += [f"after U: {line}" for line in undo_examples.differences(start, saved)]
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
