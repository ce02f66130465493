#!/usr/bin/python3
"""Checks what tools/testing/jobs/ifc_export_plan.scr leaves in its output folder: plan.ifc, the
IFC export of a plan drawn with the duct and pipe palettes, and the drawing the job saved
(ifc_export_plan.dxf).

Usage: ifc_export_plan.py OUT_DIR
The drawing holds each kind of part the job draws (duct: straight pieces, elbows, a tee; pipe:
straight pieces, an elbow, a tee, a reducer, a valve). plan.ifc, read by web-ifc
(tools/testing/ifc_spatial_psets.js under Debian's nodejs), holds per IFC class (entity and type)
one element per drawn part by its kind (tools/testing/ifc_part_counts.py), each named, typed and
with its common set; no building-element proxy but the drawing frame; one site and one storey
that contains every element but the frame. One line per problem; exit 0 when there is none.
"""
import json
import os
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
sys.path.insert(0, str(HERE.parent))
READER = ROOT / "tools" / "testing" / "ifc_spatial_psets.js"
NAME = "ifc_export_plan"
# The kinds of part the job draws, by route kind (2 duct, 1 pipe).
DRAWN_KINDS = {(2, "Straight"), (2, "Elbow"), (2, "Tee"), (1, "Straight"), (1, "Elbow"),
               (1, "Tee"), (1, "Reducer"), (1, "Valve")}

try:
    import ezdxf
except ImportError:
    print(f"{NAME}: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import ifc_part_counts  # noqa: E402


def web_ifc_reading(ifc: Path):
    node_path = (os.environ.get("NODE_PATH") or
                 str(Path.home() / ".cache" / "kx-node" / "node_modules"))
    run = subprocess.run(["node", str(READER), str(ifc)], capture_output=True, text=True,
                         env=dict(os.environ, NODE_PATH=node_path), check=False)
    if run.returncode != 0:
        return None, run.stdout.strip() or run.stderr.strip()
    return json.loads(run.stdout), ""


def main(out: Path) -> list:
    ifc, saved = out / "plan.ifc", out / f"{NAME}.dxf"
    problems = [f"{p.name} is missing" for p in (ifc, saved) if not p.is_file()]
    if problems:
        return problems
    doc = ezdxf.readfile(saved)
    drawn = {(route, kind) for _, route, kind in ifc_part_counts.drawn_parts(doc)}
    for route, kind in sorted(DRAWN_KINDS - drawn):
        problems.append(f"{saved.name}: no {'duct' if route == 2 else 'pipe'} part of kind {kind}")
    reading, error = web_ifc_reading(ifc)
    if reading is None:
        return problems + [f"plan.ifc: web-ifc did not read it: {error}"]
    elements = reading["elements"]
    problems += ifc_part_counts.class_problems(doc, elements, "plan.ifc")
    if len(reading["sites"]) != 1:
        problems.append(f"plan.ifc: sites {reading['sites']}, not one")
    placed = {int(i) for i, e in elements.items() if e["name"] != ifc_part_counts.FRAME_NAME}
    if len(reading["storeys"]) != 1:
        problems.append(f"plan.ifc: {len(reading['storeys'])} storeys, not one")
    elif set(reading["storeys"][0]["contains"]) != placed:
        contains = sorted(reading["storeys"][0]["contains"])
        problems.append(f"plan.ifc: the storey contains {contains}, not the parts' elements "
                        f"{sorted(placed)}")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(Path(sys.argv[1]))
    for problem in found:
        print(f"{NAME}: {problem}")
    sys.exit(1 if found else 0)
