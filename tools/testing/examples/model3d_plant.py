#!/usr/bin/python3
"""Checks what examples/model3d_plant.scr leaves in its output folder: the sample plant drawing
converted into 3D with insulation from the conversion dialog.

Usage: model3d_plant.py OUT_DIR
plant_3d.dxf (the plan after the conversion) must audit clean in ezdxf (an independent reader).
Every plan part (a reference with a KX_LINK record) has its one 3D reference "_KX_3D<handle>"
whose solids each load through ezdxf's ACIS reader as one body, but for the parts the sample
settings cannot convert (LEFT_OUT, with the reason the run names on the command line), which have
none. Where two piping parts share a connection point in the plan, the 3D bodies meet there: at
each end of a straight pipe's body (its end ring, of the pipe's radius, across its axis) the
other part's body has an end ring of the same radius in the same plane about the same centre,
within 0.5. The 3D window's picture (plant-southwest.png) shows the model in its pane. One line
per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
    from ezdxf.acis import api as acis
    from ezdxf.math import Vec3
except ImportError:
    print("model3d_plant: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "model3d_plant"
CONVERTED = "plant_3d.dxf"
FRAME_PICTURE = "plant-southwest.png"
PANE_TOP = 50  # below the frame's caption and toolbar
PIPE_LAYER = "_KX_配管_給水"
CONNECT = "_KX_CONNECT"
MEET = 0.5
# The plan parts the sample settings leave without a 3D block, and why the run says so.
LEFT_OUT = {
    "5A9": "a rack bend of version 5, which has no placement",
    "6AF": "a rack bend of version 3, which has no placement",
    "6B1": "a rack bend of version 5, which has no placement",
    "6E1": "the pump, whose equipment names a folder and no shape file",
}


def body_points(doc, reference):
    """The world vertices of every solid of the reference's block; None when one does not load."""
    matrix = reference.matrix44()
    points = []
    for solid in doc.blocks[reference.dxf.name].query("3DSOLID"):
        try:
            bodies = acis.load(solid.acis_data)
        except Exception:  # the reader's own exceptions: a body it cannot take
            return None
        if len(bodies) != 1:
            return None
        for mesh in acis.mesh_from_body(bodies[0]):
            points += [matrix.transform(v) for v in mesh.vertices]
    return points


def connect_points(doc, reference):
    matrix = reference.matrix44()
    return [Vec3(matrix.transform(e.dxf.location)) for e in doc.blocks.get(reference.dxf.name)
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT]


def pipe_ends(points):
    """(centre, axis, radius) of both end rings of a straight body: the vertices at the two
    extremes of its longest extent."""
    low = Vec3(min(p.x for p in points), min(p.y for p in points), min(p.z for p in points))
    high = Vec3(max(p.x for p in points), max(p.y for p in points), max(p.z for p in points))
    # The axis: the direction between the two farthest-apart vertex groups' centres, found from
    # the longest box side first and then refined on the rings themselves.
    span = high - low
    axis = Vec3(1, 0, 0) if span.x >= max(span.y, span.z) else (
        Vec3(0, 1, 0) if span.y >= span.z else Vec3(0, 0, 1))
    ends = []
    for pick in (min, max):
        extreme = pick(p.dot(axis) for p in points)
        ring = [p for p in points if abs(p.dot(axis) - extreme) < 1.0]
        centre = sum(ring, Vec3()) / len(ring)
        radius = max((p - centre).magnitude for p in ring)
        ends.append((centre, radius))
    direction = (ends[1][0] - ends[0][0]).normalize()
    return [(centre, direction, radius) for centre, radius in ends]


def has_ring(points, centre, axis, radius) -> bool:
    """At least three vertices in the plane through centre across axis, at radius from centre."""
    on = [p for p in points
          if abs((p - centre).dot(axis)) <= MEET and abs((p - centre).magnitude - radius) <= MEET]
    return len(on) >= 3


def converted_problems(path) -> list:
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    problems = []
    references = {}
    for r in space.query("INSERT"):
        references.setdefault(r.dxf.name, []).append(r)
    parts = [e for e in space.query("INSERT") if e.has_xdata("KX_LINK")]
    if not parts:
        return [f"{path}: no plan parts"]
    bodies = {}
    for part in parts:
        handle = part.dxf.handle
        built = references.get("_KX_3D" + handle, [])
        if handle in LEFT_OUT:
            if built:
                problems.append(f"{path}: part {handle} ({LEFT_OUT[handle]}) has a 3D block")
            continue
        if len(built) != 1:
            problems.append(f"{path}: part {handle} has {len(built)} references of _KX_3D{handle}, expected 1")
            continue
        points = body_points(doc, built[0])
        if not points:
            problems.append(f"{path}: _KX_3D{handle} has no solid that loads as one body")
            continue
        bodies[handle] = points
    pipes = [p for p in parts if p.dxf.layer == PIPE_LAYER and p.dxf.handle in bodies]
    meetings = 0
    for pipe in pipes:
        ends = pipe_ends(bodies[pipe.dxf.handle])
        for other in pipes:
            if other is pipe:
                continue
            shared = [a for a in connect_points(doc, pipe) for b in connect_points(doc, other)
                      if math.dist(a.vec2, b.vec2) <= MEET]
            if not shared:
                continue
            # The pipe's end nearest the shared point in the plan is where the other must meet it.
            centre, axis, radius = min(ends, key=lambda e: math.dist(e[0].vec2, shared[0].vec2))
            if math.dist(centre.vec2, shared[0].vec2) > radius + MEET:
                continue  # the other part meets a fitting's end, not this body's
            meetings += 1
            if not has_ring(bodies[other.dxf.handle], centre, axis, radius):
                problems.append(f"{path}: {pipe.dxf.handle} and {other.dxf.handle} do not meet at "
                                f"{tuple(round(v, 1) for v in centre)}")
    if meetings == 0:
        problems.append(f"{path}: no two piping parts meet")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    path = out / CONVERTED
    if not path.is_file():
        return [f"{path}: not saved"]
    problems = [f"{p}" for p in audit_dxf.audit(path)]
    problems += converted_problems(path)
    frame = out / FRAME_PICTURE
    if not frame.is_file():
        problems.append(f"{frame}: not written")
    else:
        width, height, rows = png_ink.read_png(frame)
        model = png_ink.ink_box_of(rows, (0, 0, 0), (8, PANE_TOP, width - 9, height - 9))
        if model is None or (model[2] - model[0] < width / 8 and model[3] - model[1] < height / 8):
            problems.append(f"{frame}: the 3D window's pane shows no model ({model})")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
