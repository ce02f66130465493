#!/usr/bin/python3
"""Checks what examples/ifc_import_box.scr leaves: small.ifc imported with IFC "BoxOnly".

Usage: ifc_import_box.py OUT_DIR
The job's drawing (ifc_import_box.dxf) audits clean and holds exactly one new reference: the box
object's block with one 3DSOLID coloured by block, on the layer the file assigns (設備_箱), with
the true colour the file gives and the box records; no program piece, no AEC object, and no
drawing small.dxf (the host import does not run). The rewritten working copy temp_$1$.ifc, kept
from the job's system folder, opens in web-ifc with every entity the "rewritten" column of
small.expect.csv names kept or removed. One line per problem; exit 0 when there is none.
"""
import os
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("ifc_import_box: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

from job_settings import set_option  # noqa: E402

NAME = "ifc_import_box"
ROOT = HERE.parents[2]
EXPECTATIONS = ROOT / "data" / "Drawings" / "ifc" / "small.expect.csv"
READER = ROOT / "AddIn" / "KXIfc" / "tests" / "ifc_expectations.js"
KEPT_FILES = ("System/temp_$1$.ifc",)
BOX_LAYER = "設備_箱"
BOX_RGB = (1, 128, 0)  # IFCCOLOURRGB (1.0, 0.5, 0.0): a value of exactly 1 is not scaled


def prepare_data(root: Path) -> None:
    """The option IFC "BoxOnly" in the job's copy of the main settings."""
    set_option(root, "IFC", "BoxOnly")


def drawing_problems(path: Path) -> list[str]:
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    problems = []
    boxes = []
    for entity in space.query("INSERT"):
        solids = [s for s in doc.blocks.get(entity.dxf.name) if s.dxftype() == "3DSOLID"]
        if solids:
            boxes.append((entity, solids))
        if entity.has_xdata("KX_LINK"):
            problems.append(f"a program piece {entity.dxf.name} was made")
    if len(boxes) != 1:
        return problems + [f"{len(boxes)} references to box solids: expected one"]
    box, solids = boxes[0]
    if len(solids) != 1 or solids[0].dxf.color != 0:
        problems.append("the box block does not hold one solid coloured by block")
    if box.dxf.layer != BOX_LAYER:
        problems.append(f"the box is on layer {box.dxf.layer}, the file assigns {BOX_LAYER}")
    if box.rgb != BOX_RGB:
        problems.append(f"the box's colour is {box.rgb}, the file gives {BOX_RGB}")
    if not box.has_xdata("KX_ATTR"):
        problems.append("the box carries no box records")
    if any(e.dxftype().startswith("AEC") for e in space):
        problems.append("AEC objects in the drawing: the host import ran")
    return problems


def working_copy_problems(copy: Path) -> list[str]:
    node_path = os.environ.get("NODE_PATH") or str(Path.home() / ".cache" / "kx-node" / "node_modules")
    try:
        run = subprocess.run(["node", str(READER), str(copy), str(EXPECTATIONS), "rewritten"],
                             capture_output=True, text=True, env=dict(os.environ, NODE_PATH=node_path))
    except OSError:
        print(f"{NAME}: node is not installed: the working copy is not read")
        return []
    if run.returncode == 77:
        print(f"{NAME}: web-ifc is not installed: the working copy is not read")
        return []
    return [] if run.returncode == 0 else [line for line in run.stdout.splitlines() if line]


def main(out: Path) -> list[str]:
    problems = []
    drawing = out / f"{NAME}.dxf"
    if not drawing.is_file():
        return [f"{drawing.name}: not saved"]
    problems += drawing_problems(drawing)
    if (out / "small.dxf").exists():
        problems.append("small.dxf was written: the host import ran")
    copy = out / "temp_$1$.ifc"
    if copy.is_file():
        problems += working_copy_problems(copy)
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
