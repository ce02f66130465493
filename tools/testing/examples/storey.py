#!/usr/bin/python3
"""Checks what examples/storey.scr leaves in its output folder: the skeleton of a storey built with
KX_3DSTOREY on the floor drawing, and the pictures.

Usage: storey.py OUT_DIR
The saved drawing storey.dxf (audited clean in ezdxf, an independent reader) must hold five
3DSOLIDs in the order they were made, each with its KX_3DSTOREY record (the element kind alone:
"1" for the three columns, "3" for the beam, "4" for the slab) and a material named after its
colour ("mat" and the red, green and blue as three digits each) that the drawing defines. Their
meshes, read with ezdxf's ACIS reader, span the levels the storey dialog gave: the columns 0 to
3600 (storey height 4000, drop -400), the beam 2600 to 3200 (storey 3200, drop 0, depth 600,
looking up), the slab 0 down to -150. The first column is the rectangle dragged from 0,0 to
600,-600; the slab is the picked circle of radius 1500 about 3300,-3300. storey.png, the
south-west view, must be framed on the skeleton, and the dialogs' pictures must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import re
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
    print("storey: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "storey"
PICTURES = ["storey.png", "storey-dialog.png", "storey-materials.png"]
# Kind record and (bottom, top) of each solid, in the order the job makes them.
ELEMENTS = [("1", (0.0, 3600.0)), ("1", (0.0, 3600.0)), ("1", (0.0, 3600.0)),
            ("3", (2600.0, 3200.0)), ("4", (-150.0, 0.0))]
FIRST_COLUMN = ((0.0, -600.0), (600.0, 0.0))
SLAB = ((1800.0, -4800.0), (4800.0, -1800.0))
TOLERANCE = 1e-3
CHORD_TOLERANCE = 5.0  # the slab's mesh follows its circle by chords


def box_of(solid):
    """(min x, min y, min z), (max x, max y, max z) of the solid's mesh."""
    mesh = acis.mesh_from_body(acis.load(solid.acis_data)[0])[0]
    xs, ys, zs = zip(*((v.x, v.y, v.z) for v in mesh.vertices))
    return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))


def plan_problems(where, box, want, tolerance):
    (lo, hi), ((wx0, wy0), (wx1, wy1)) = box, want
    got = (lo[0], lo[1], hi[0], hi[1])
    if any(abs(a - b) > tolerance for a, b in zip(got, (wx0, wy0, wx1, wy1))):
        return [f"{where}: its plan box is {got}, not {(wx0, wy0, wx1, wy1)}"]
    return []


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    materials = {m.dxf.handle: m.dxf.name for m in doc.objects.query("MATERIAL")}
    solids = list(doc.modelspace().query("3DSOLID"))
    if len(solids) != len(ELEMENTS):
        return problems + [f"{drawing}: {len(solids)} solids, not {len(ELEMENTS)}"]
    for index, (solid, (kind, (bottom, top))) in enumerate(zip(solids, ELEMENTS)):
        where = f"{drawing}: solid {index}"
        record = [t.value for t in solid.get_xdata("KX_3DSTOREY")] \
            if solid.has_xdata("KX_3DSTOREY") else None
        if record != [kind]:
            problems.append(f"{where}: KX_3DSTOREY is {record}, not [{kind!r}]")
        name = materials.get(solid.dxf.get("material_handle"))
        rgb = solid.rgb
        if name is None or rgb is None or name != "mat%03d%03d%03d" % tuple(rgb):
            problems.append(f"{where}: material {name!r} does not name its colour {rgb}")
        elif not re.fullmatch(r"mat\d{9}", name):
            problems.append(f"{where}: material {name!r}")
        lo, hi = box_of(solid)
        if abs(lo[2] - bottom) > TOLERANCE or abs(hi[2] - top) > TOLERANCE:
            problems.append(f"{where}: from z {lo[2]} to {hi[2]}, not {bottom} to {top}")
        if index == 0:
            problems += plan_problems(where, (lo, hi), FIRST_COLUMN, TOLERANCE)
        if index == 4:
            problems += plan_problems(where, (lo, hi), SLAB, CHORD_TOLERANCE)
    return problems


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    picture = out / "storey.png"
    box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
    if box is not None:
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"storey.png: the skeleton's ink {box} is not framed on it")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    drawing = out / f"{NAME}.dxf"
    problems = drawing_problems(drawing) if drawing.is_file() else [f"{drawing}: not saved"]
    problems += picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
