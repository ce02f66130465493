#!/usr/bin/python3
"""Checks what examples/model3d.scr leaves in its output folder: the sample 3D drawing converted
with insulation, checked for interference and copied into a 3D document.

Usage: model3d.py OUT_DIR
model3d_checked.dxf (the drawing after the check) must audit clean in ezdxf (an independent
reader), and every 3D solid in it and in its blocks must load through ezdxf's ACIS reader as one
body. Every plan part has its 3D block "_KX_3D<handle>", its insulation block "_KX_3D<handle>_H" on
a "_保温材" layer and its check block "_KX_3D<handle>_IO"; every solid of an insulation block
has the transparent material the settings ask for (3DHOON_TRANS_RATE, 3DHOON_TRANS_COLOR of the
job's settings file: named "matRRRGGGBBB" by the colour, opacity 1 - rate / 100). There is exactly one mark, a red solid
on "_KX_干渉チェック" at the crossing of the pipe 100 and the duct 4AB (3000, -6000), whose volume
is their common volume (the pipe's section times the duct's width, both read from their check
bodies) enlarged 1.5 times each way, within 1 %. model3d_document.dxf, the 3D document, holds the
slab of the external drawing, the girder and the column. The dialogs' pictures
(conversion-dialog.png; interference-dialog-compact.png before the check and
interference-dialog.png after it, grown to show the location) show ink, the grown one taller;
the 3D window's pictures (from the south-west, then views 0 to 3 chosen on its toolbar) show the
model in its pane, on the pane's black, and the plan, bottom and left views each differ from the
others. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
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
    print("model3d: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "model3d"
CHECKED, DOCUMENT = "model3d_checked.dxf", "model3d_document.dxf"
PICTURES = ("conversion-dialog.png", "interference-dialog-compact.png", "interference-dialog.png")
FRAME_PICTURES = ("model-southwest.png", "model-view0-extents.png", "model-view1-plan.png",
                  "model-view2-bottom.png", "model-view3-left.png")
FIXED_VIEWS = FRAME_PICTURES[2:]  # plan, bottom, left: three directions, three pictures
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
PANE_TOP = 50  # below the frame's caption and toolbar
MARK_LAYER = "_KX_干渉チェック"
PIPE, DUCT = "100", "4AB"
CROSSING = (3000.0, -6000.0)
ENLARGED = 1.5 ** 3


def mesh_volume(mesh):
    total = 0.0
    for face in mesh.faces_as_vertices():
        a = face[0]
        for b, c in zip(face[1:-1], face[2:]):
            total += a.dot(b.cross(c))
    return total / 6.0


def body(solid, matrix=None):
    """(volume, (min, max) world points) of the solid's one body; None when it does not load."""
    try:
        bodies = acis.load(solid.acis_data)
    except Exception:  # the reader's own exceptions: a body it cannot take
        return None
    if len(bodies) != 1:
        return None
    meshes = acis.mesh_from_body(bodies[0])
    points = [matrix.transform(v) if matrix is not None else v for m in meshes for v in m.vertices]
    if not points:
        return None
    low = tuple(min(p[i] for p in points) for i in range(3))
    high = tuple(max(p[i] for p in points) for i in range(3))
    return sum(mesh_volume(m) for m in meshes), (low, high)


def reference_body(doc, name):
    """The body of the first solid of the block of that name, placed by its one reference."""
    refs = [r for r in doc.modelspace().query("INSERT") if r.dxf.name == name]
    if len(refs) != 1:
        return None
    solids = list(doc.blocks[name].query("3DSOLID"))
    return body(solids[0], refs[0].matrix44()) if solids else None


def insulation_look():
    """(material name, opacity) the job's settings give insulation solids; None when they are off."""
    data = Path(os.environ.get("KX_JOB_DATA") or HERE.parents[2] / "data")
    values = {}
    for line in (data / SETTINGS).read_bytes().decode("cp932", errors="replace").splitlines():
        key, _, value = line.partition("=")
        values[key.strip()] = value.strip()
    if values.get("3DHOON_TRANS", "").upper() != "ON":
        return None
    rate = int(values.get("3DHOON_TRANS_RATE") or 0)
    red, green, blue = ezdxf.colors.aci2rgb(int(values.get("3DHOON_TRANS_COLOR") or 0))
    return f"mat{red:03d}{green:03d}{blue:03d}", 1.0 - rate / 100.0


def insulation_material_problems(doc, path, names) -> list:
    look = insulation_look()
    if look is None:
        return [f"{path}: the sample settings do not switch insulation transparency on"]
    problems = []
    blocks = [name for name in names if name.endswith("_H")]
    if not blocks:
        problems.append(f"{path}: no insulation blocks")
    for name in blocks:
        for solid in doc.blocks[name].query("3DSOLID"):
            material = doc.entitydb.get(solid.dxf.get("material_handle", ""))
            if material is None or material.dxftype() != "MATERIAL":
                problems.append(f"{path}: a solid of {name} has no material")
            elif (material.dxf.name, round(material.dxf.get("opacity", 1.0), 6)) != (look[0], round(look[1], 6)):
                problems.append(f"{path}: a solid of {name} has {material.dxf.name} "
                                f"opacity {material.dxf.get('opacity')}, expected {look[0]} {look[1]}")
    return problems


def checked_problems(path) -> list:
    doc = ezdxf.readfile(path)
    problems = []
    for layout in [doc.modelspace(), *doc.blocks]:
        for solid in layout.query("3DSOLID"):
            if body(solid) is None:
                problems.append(f"{path}: solid {solid.dxf.handle} does not load as one body")
    space = doc.modelspace()
    names = {r.dxf.name: r for r in space.query("INSERT")}
    parts = [e.dxf.handle for e in space.query("INSERT") if e.dxf.name.startswith("*U") and e.has_xdata("KX_LINK")]
    for handle in parts:
        for suffix in ("", "_H", "_IO"):
            if "_KX_3D" + handle + suffix not in names:
                problems.append(f"{path}: part {handle} has no block _KX_3D{handle}{suffix}")
        insulation = names.get("_KX_3D" + handle + "_H")
        if insulation is not None and "_保温材" not in insulation.dxf.layer:
            problems.append(f"{path}: _KX_3D{handle}_H lies on {insulation.dxf.layer}")
    problems += insulation_material_problems(doc, path, names)
    marks = [s for s in space.query("3DSOLID") if s.dxf.layer == MARK_LAYER]
    if len(marks) != 1:
        return problems + [f"{path}: {len(marks)} marks, expected 1"]
    mark = body(marks[0])
    if marks[0].dxf.get("color") != 1:
        problems.append(f"{path}: the mark is not red")
    pipe, duct = reference_body(doc, f"_KX_3D{PIPE}_IO"), reference_body(doc, f"_KX_3D{DUCT}_IO")
    if mark is None or pipe is None or duct is None:
        return problems + [f"{path}: the mark's or the crossing parts' bodies are missing"]
    (low, high) = mark[1]
    middle = ((low[0] + high[0]) / 2, (low[1] + high[1]) / 2)
    if abs(middle[0] - CROSSING[0]) > 1 or abs(middle[1] - CROSSING[1]) > 1:
        problems.append(f"{path}: the mark's middle {middle} is not at the crossing {CROSSING}")
    section = pipe[0] / (pipe[1][1][1] - pipe[1][0][1])
    width = duct[1][1][1] - duct[1][0][1]
    expected = section * width * ENLARGED
    if abs(mark[0] / expected - 1) > 0.01:
        problems.append(f"{path}: the mark's volume {mark[0]:.1f}, the common volume enlarged {expected:.1f}")
    return problems


def document_problems(path) -> list:
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    problems = []
    slabs = [s for s in space.query("3DSOLID") if s.dxf.layer == "SLAB"]
    if len(slabs) != 1 or body(slabs[0]) is None:
        problems.append(f"{path}: {len(slabs)} slab solids that load, expected 1")
    members = [e for e in space if e.dxftype() == "AECSTRUCTURALMEMBER"]
    if len(members) != 2:
        problems.append(f"{path}: {len(members)} members, expected the girder and the column")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    problems = []
    for name, check in ((CHECKED, checked_problems), (DOCUMENT, document_problems)):
        path = out / name
        problems += [f"{p}" for p in audit_dxf.audit(path)]
        if path.is_file():
            problems += check(path)
        else:
            problems.append(f"{path}: not saved")
    for picture in PICTURES:
        path = out / picture
        if not path.is_file() or png_ink.ink_box(path, (255, 255, 255)) is None:
            problems.append(f"{path}: not written or blank")
    compact, grown = out / PICTURES[1], out / PICTURES[2]
    if compact.is_file() and grown.is_file() and png_ink.read_png(grown)[1] <= png_ink.read_png(compact)[1]:
        problems.append(f"{grown}: the dialog did not grow after the check")
    shown = {}
    for name in FRAME_PICTURES:
        frame = out / name
        if not frame.is_file():
            problems.append(f"{frame}: not written")
            continue
        width, height, rows = png_ink.read_png(frame)
        model = png_ink.ink_box_of(rows, (0, 0, 0), (8, PANE_TOP, width - 9, height - 9))
        if model is None or (model[2] - model[0] < width / 8 and model[3] - model[1] < height / 8):
            problems.append(f"{frame}: the 3D window's pane shows no model ({model})")
        shown[name] = [row[8:] for row in rows[PANE_TOP:]]
    pictured = [shown[name] for name in FIXED_VIEWS if name in shown]
    if len(pictured) == len(FIXED_VIEWS) and any(a == b for i, a in enumerate(pictured) for b in pictured[i + 1:]):
        problems.append("two of the plan, bottom and left views show the same picture")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
