#!/usr/bin/python3
"""Checks what tools/testing/jobs/undo-frame-scale.scr leaves in its output folder, with ezdxf (an
independent reader).

Usage: undo-frame-scale.py OUT_DIR
changed.dxf, saved after the scale change, must show it ($CANNOSCALE "KX 1:50", $LTSCALE and
$DIMSCALE 50), so that the undo has something to take back. undo-frame-scale.dxf, saved after
UNDO 32767, must be start.dxf (the plan as opened, framed by the set-up) as undo_examples.py
compares drawings, and its frame insert must refer to a KX_WAKU block that is there. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import undo_examples  # noqa: E402
import ezdxf  # noqa: E402

NAME = "undo-frame-scale"
setup = example_checks.load_example_check("undo-setup")


def changed_problems(path: Path) -> list:
    header = ezdxf.readfile(str(path)).header
    expected = {"$CANNOSCALE": "KX 1:50", "$LTSCALE": 50.0, "$DIMSCALE": 50.0}
    return [f"{path.name}: {var} is {header.get(var)!r}, not {value!r}"
            for var, value in expected.items() if header.get(var) != value]


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    start, changed, saved = out / "start.dxf", out / "changed.dxf", out / f"{NAME}.dxf"
    problems = [f"{p.name}: not saved" for p in (start, changed, saved) if not p.is_file()]
    if not problems:
        problems += changed_problems(changed) + setup.frame_problems(saved)
        problems += [f"after UNDO 32767: {line}"
                     for line in undo_examples.differences(start, saved)]
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
