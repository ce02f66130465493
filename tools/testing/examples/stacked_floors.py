#!/usr/bin/python3
"""Checks what examples/stacked_floors.scr leaves in its output folder: three floor drawings
stacked into one 3D document, the first floor the reference.

Usage: stacked_floors.py OUT_DIR
Every saved drawing must audit clean in ezdxf (an independent reader). Each floor drawing keeps
its placement in its custom property "GL": floor_B1F.dxf "0,0,-3000", floor_1F.dxf "0,0,0",
floor_2F.dxf "0,0,4000". The 3D document stacked_floors_model.dxf holds, for each floor, the 3D
blocks of the plant's water pipe (S401 2800) and riser (standing from the floor, 0), inserted at
those heights lifted by the floor's placement: pipes at z -200, 2800 and 6800, risers at -3000, 0
and 4000, and the
revision text "3D" that marks it. The dialog's picture stacked-floors-dialog.png shows ink and
stacked_floors.png, the south-west view, is framed on the model: it spans the picture one way.
One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("stacked_floors: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "stacked_floors"
FLOORS = {"floor_B1F.dxf": "0,0,-3000", "floor_1F.dxf": "0,0,0", "floor_2F.dxf": "0,0,4000"}
MODEL = "stacked_floors_model.dxf"
PIPE_HEIGHTS = [-200.0, 2800.0, 6800.0]
RISER_HEIGHTS = [-3000.0, 0.0, 4000.0]


def summary(doc):
    """(revision text, custom properties) of the drawing's DWGPROPS record: the revision in
    group 9, each custom property "name=value" in groups 300 to 309."""
    props = doc.rootdict.get("DWGPROPS")
    if props is None:
        return "", {}
    revision, custom = "", {}
    for tag in props.tags:
        if tag.code == 9:
            revision = tag.value
        elif 300 <= tag.code <= 309 and "=" in tag.value:
            key, value = tag.value.split("=", 1)
            custom[key.upper()] = value
    return revision, custom


def model_problems(path) -> list:
    doc = ezdxf.readfile(path)
    problems = []
    if summary(doc)[0] != "3D":
        problems.append(f"{path}: not marked as the 3D document")
    heights = sorted(round(e.dxf.insert.z, 1) for e in doc.modelspace().query("INSERT")
                     if e.dxf.name.upper().startswith("_KX_3D"))
    expected = sorted(PIPE_HEIGHTS + RISER_HEIGHTS)
    if heights != expected:
        problems.append(f"{path}: 3D blocks at z {heights}, expected {expected}")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    problems = []
    for name, placement in FLOORS.items():
        path = out / name
        problems += [f"{p}" for p in audit_dxf.audit(path)]
        if not path.is_file():
            problems.append(f"{path}: not saved")
            continue
        gl = summary(ezdxf.readfile(path))[1].get("GL")
        if gl != placement:
            problems.append(f"{path}: GL {gl!r}, expected {placement!r}")
    path = out / MODEL
    problems += [f"{p}" for p in audit_dxf.audit(path)]
    if path.is_file():
        problems += model_problems(path)
    else:
        problems.append(f"{path}: not saved")
    dialog = out / "stacked-floors-dialog.png"
    if not dialog.is_file() or png_ink.ink_box(dialog, (255, 255, 255)) is None:
        problems.append(f"{dialog}: not written or blank")
    picture = out / "stacked_floors.png"
    if not picture.is_file():
        problems.append(f"{picture}: not written")
    else:
        width, height, _ = png_ink.read_png(picture)
        box = png_ink.ink_box(picture, (255, 255, 255))
        # Framed: the model spans the picture one way (the view keeps its proportions).
        if box is None or max((box[2] - box[0]) / width, (box[3] - box[1]) / height) < 0.8:
            problems.append(f"{picture}: the model does not fill the picture ({box})")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
