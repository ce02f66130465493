#!/usr/bin/python3
"""Checks what examples/model3d_all.scr leaves in its output folder: the sample 3D drawing copied
whole into a new 3D document.

Usage: model3d_all.py OUT_DIR
model3d_document.dxf, the 3D document, must audit clean in ezdxf (an independent reader); it holds the external drawing's slab (one 3D solid on layer SLAB whose
body loads through ezdxf's ACIS reader, 200 thick), the two structural members of the plan, and,
for every plan part of model3d_all.dxf, one reference of its 3D block "_KX_3D<handle>_<n>" whose
solids load through the ACIS reader. model3d_all.png, the job's main picture, shows the 3D document
turned to the south-west: its ink spans a third of the picture's width or height and comes no
nearer than 2 pixels to its border, and every solid of the 3D document (the slab and each plan
part's) has its outline drawn in it. One line per problem; exit 0 when there is none, 1 otherwise.
"""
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
    print("model3d_all: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

try:
    import numpy
except ImportError:
    print("model3d_all: python3-numpy is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "model3d_all"
DOCUMENT = "model3d_document.dxf"
SLAB_THICKNESS = 200.0
# How near, in pixels, a solid's vertex must lie to ink for its outline to count as drawn.
OUTLINE_REACH = 3
# The share of a solid's vertices that must lie on ink: the wireframe view draws every edge.
SEEN_SHARE = 0.9


def loads(solid):
    """The z range of the solid's one body; None when it does not load as one body."""
    try:
        bodies = acis.load(solid.acis_data)
    except Exception:  # the reader's own exceptions: a body it cannot take
        return None
    if len(bodies) != 1:
        return None
    zs = [v.z for mesh in acis.mesh_from_body(bodies[0]) for v in mesh.vertices]
    return (min(zs), max(zs)) if zs else None


def world_vertices(solid, matrix=None):
    """The solid's mesh vertices as (x, y, z), through the block reference's matrix when given."""
    try:
        bodies = acis.load(solid.acis_data)
    except Exception:  # the reader's own exceptions: a body it cannot take
        return []
    points = [v for body in bodies for mesh in acis.mesh_from_body(body) for v in mesh.vertices]
    return [tuple(matrix.transform(v)) if matrix is not None else tuple(v) for v in points]


def south_west(point):
    """The point seen from the south-west (looking along (1, 1, -1)): (right, up)."""
    x, y, z = point
    return (x - y) / 2 ** 0.5, (x + y + 2 * z) / 6 ** 0.5


def unseen_solids(picture, solids) -> list:
    """The names of the solids (name, world vertices) whose outline the south-west picture does
    not show: the view fitted to the solids, their seen box laid on the picture's ink box, fewer
    than SEEN_SHARE of a solid's vertices fall within OUTLINE_REACH pixels of ink."""
    width, height, rows = png_ink.read_png(picture)
    ink = numpy.any(numpy.asarray(rows.pixels)[:, :, :3] != 255, axis=2)
    box = png_ink.ink_box(picture, (255, 255, 255))
    seen = {name: [south_west(p) for p in points] for name, points in solids if points}
    every = [p for points in seen.values() for p in points]
    if box is None or not every:
        return [name for name, _ in solids]
    left, top, right, bottom = box
    u0, u1 = min(p[0] for p in every), max(p[0] for p in every)
    v0, v1 = min(p[1] for p in every), max(p[1] for p in every)
    scale = min((right - left) / max(u1 - u0, 1e-9), (bottom - top) / max(v1 - v0, 1e-9))
    cu, cv = (left + right) / 2, (top + bottom) / 2
    mu, mv = (u0 + u1) / 2, (v0 + v1) / 2
    unseen = []
    for name, points in solids:
        near = 0
        for u, v in seen.get(name, []):
            x, y = round(cu + (u - mu) * scale), round(cv - (v - mv) * scale)
            area = ink[max(y - OUTLINE_REACH, 0):y + OUTLINE_REACH + 1,
                       max(x - OUTLINE_REACH, 0):x + OUTLINE_REACH + 1]
            near += bool(area.any())
        if not points or near < SEEN_SHARE * len(points):
            unseen.append(name)
    return unseen


def main(out_dir) -> list:
    out = Path(out_dir)
    plan_file, document_file = out / f"{NAME}.dxf", out / DOCUMENT
    problems = [f"{p}" for p in audit_dxf.audit(document_file)]
    picture = out / f"{NAME}.png"
    if not picture.is_file():
        problems.append(f"{picture}: not saved")
    else:
        problems += [f"{out}/{p}" for p in png_ink.main_picture_subject_problems(picture)]
    if not plan_file.is_file() or not document_file.is_file():
        return problems + [f"{out}: {NAME}.dxf or {DOCUMENT} not saved"]
    plan = ezdxf.readfile(plan_file)
    document = ezdxf.readfile(document_file)
    space = document.modelspace()
    slabs = [s for s in space.query("3DSOLID") if s.dxf.layer == "SLAB"]
    if len(slabs) != 1:
        problems.append(f"{document_file}: {len(slabs)} slab solids, expected 1")
    else:
        span = loads(slabs[0])
        if span is None or abs(span[1] - span[0] - SLAB_THICKNESS) > 0.5:
            problems.append(f"{document_file}: the slab's body spans z {span}")
    members = [e for e in space if e.dxftype() == "AECSTRUCTURALMEMBER"]
    if len(members) != 2:
        problems.append(f"{document_file}: {len(members)} structural members, expected 2")
    copies = {}
    for ref in space.query("INSERT"):
        if ref.dxf.name.startswith("_KX_3D"):
            handle = ref.dxf.name[len("_KX_3D"):].rsplit("_", 1)[0]
            copies.setdefault(handle, []).append(ref)
    parts = [e.dxf.handle for e in plan.modelspace().query("INSERT")
             if e.dxf.name.startswith("*U") and e.has_xdata("KX_LINK")]
    if not parts:
        problems.append(f"{plan_file}: no plan parts")
    for handle in parts:
        found = copies.get(handle, [])
        if len(found) != 1:
            problems.append(f"{document_file}: part {handle} has {len(found)} 3D references")
            continue
        for solid in document.blocks[found[0].dxf.name].query("3DSOLID"):
            if loads(solid) is None:
                problems.append(f"{document_file}: {found[0].dxf.name}: solid {solid.dxf.handle} does not load")
    if picture.is_file():
        solids = [(f"slab {s.dxf.handle}", world_vertices(s)) for s in slabs]
        for refs in copies.values():
            for ref in refs:
                for solid in document.blocks[ref.dxf.name].query("3DSOLID"):
                    solids.append((f"{ref.dxf.name} solid {solid.dxf.handle}",
                                   world_vertices(solid, ref.matrix44())))
        for name in unseen_solids(picture, solids):
            problems.append(f"{picture}: {name}'s outline is not drawn in the south-west view")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
