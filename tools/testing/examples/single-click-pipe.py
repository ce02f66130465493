#!/usr/bin/python3
"""Checks what tools/testing/jobs/single-click-pipe.scr leaves in its output folder, with ezdxf
(an independent reader).

Usage: single-click-pipe.py OUT_DIR
In single-click-pipe.dxf (audited clean) the pipe piece ED of data/Drawings/addin_probe.dxf, which
the job clicked at 3500,2000, is gone, split by the route the click started: a pipe piece starts
at 2000,2000 where ED did, and a branch piece stands at x 3500 just above y 2000, about 1000 long
(its S304 length between 900 and 1000) up towards 3500,3000. Every other program part of the
source is still there. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("single-click-pipe: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "single-click-pipe"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "addin_probe.dxf"
CLICKED = "ED"
NEAR = 30.0


def pipe_pieces(doc) -> dict:
    """The program pipe parts (route kind 1) by handle."""
    return {e.dxf.handle: e for e in doc.modelspace()
            if e.dxftype() == "INSERT" and e.has_xdata("KX_LINK")
            and str(e.get_xdata("KX_LINK")[0][1]).startswith("1|")}


def length(entity) -> float | None:
    if not entity.has_xdata("KX_ATTR"):
        return None
    for _, value in entity.get_xdata("KX_ATTR"):
        fields = str(value).split("|")
        if fields[0] == "S304" and len(fields) > 1:
            try:
                return float(fields[1])
            except ValueError:
                return None
    return None


def drawing_problems(saved, source) -> list:
    problems = []
    before, after = pipe_pieces(source), pipe_pieces(saved)
    if CLICKED in after:
        problems.append(f"the clicked piece {CLICKED} is still whole")
    for handle in sorted(set(before) - {CLICKED} - set(after)):
        problems.append(f"part {handle} of the source is gone")
    new = [e for h, e in after.items() if h not in before]
    if not any(abs(e.dxf.insert.x - 2000) < NEAR and abs(e.dxf.insert.y - 2000) < NEAR
               for e in new):
        problems.append("no pipe piece starts at 2000,2000 where the clicked piece did")
    branch = [e for e in new if abs(e.dxf.insert.x - 3500) < NEAR
              and 2000 - NEAR < e.dxf.insert.y < 2000 + 4 * NEAR
              and (length(e) or 0) > 900 and (length(e) or 0) <= 1000]
    if not branch:
        problems.append("no branch piece about 1000 long stands at 3500 on the clicked piece")
    return problems


def main(out_dir) -> list:
    drawing = Path(out_dir) / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        problems += [f"{drawing}: {p}"
                     for p in drawing_problems(ezdxf.readfile(drawing), ezdxf.readfile(SOURCE))]
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
