#!/usr/bin/python3
"""Checks what examples/plant_convert.scr leaves in its output folder: the sample plant drawing
converted into 3D from the conversion dialog.

Usage: plant_convert.py OUT_DIR
In plant_convert.dxf (read with ezdxf, an independent reader) every plan part (a reference with a
KX_LINK record) has its one 3D reference "_KX_3D<handle>", on a 3D layer that is on, whose block
holds solids that each load through ezdxf's ACIS reader as one body. Each pipe elbow meets the pipes it joins in
the plan (a straight pipe whose plan connection point lies on one of the elbow's): the pipe's body
ends, at its end nearest that point, in a ring of the pipe's radius, and the elbow's body has the
vertices of a ring of the same radius about the same centre, within 1 mm. The 3D window's
picture (plant-southwest.png) shows the model in its pane. One line per problem; exit 0 when
there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

try:
    import ezdxf
    from ezdxf.acis import api as acis
    from ezdxf.math import Vec3
except ImportError:
    print("plant_convert: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import png_ink  # noqa: E402

NAME = "plant_convert"
FRAME_PICTURE = "plant-southwest.png"
PANE_TOP = 50  # below the 3D window's caption and toolbar
CONNECT = "_KX_CONNECT"
MEET = 1.0  # millimetres


def xdata_strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def attribute(entity, key):
    for row in xdata_strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1 and fields[0] == key:
            return fields[1]
    return None


def body_points(doc, reference):
    """The world vertices of the solids of the reference's block; None when there is no solid
    or one does not load as one body."""
    matrix = reference.matrix44()
    points = []
    solids = doc.blocks[reference.dxf.name].query("3DSOLID")
    if len(solids) == 0:
        return None
    for solid in solids:
        try:
            bodies = acis.load(solid.acis_data)
        except Exception:  # the reader's own exceptions: a body it cannot take
            return None
        if len(bodies) != 1:
            return None
        for mesh in acis.mesh_from_body(bodies[0]):
            points += [matrix.transform(v) for v in mesh.vertices]
    return points


def connect_points(doc, part):
    matrix = part.matrix44()
    return [Vec3(matrix.transform(e.dxf.location)) for e in doc.blocks.get(part.dxf.name)
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT]


def pipe_end_near(points, plan_point):
    """(centre, radius) of the end ring of a straight body nearer plan_point: the vertices at the
    extreme of its longest extent."""
    span = [max(p[i] for p in points) - min(p[i] for p in points) for i in range(3)]
    axis = Vec3([1 if i == span.index(max(span)) else 0 for i in range(3)])
    ends = []
    for pick in (min, max):
        extreme = pick(p.dot(axis) for p in points)
        ring = [p for p in points if abs(p.dot(axis) - extreme) < MEET]
        centre = sum(ring, Vec3()) / len(ring)
        ends.append((centre, max((p - centre).magnitude for p in ring)))
    return min(ends, key=lambda end: math.dist(end[0].vec2, plan_point.vec2))


def has_ring(points, centre, radius) -> bool:
    """At least three vertices at radius from centre whose mean is centre, within MEET."""
    ring = [p for p in points if abs((p - centre).magnitude - radius) <= MEET]
    return len(ring) >= 3 and (sum(ring, Vec3()) / len(ring) - centre).magnitude <= MEET


def is_pipe(part):
    return xdata_strings(part, "KX_LINK")[0].split("|")[0] == "1"


def meeting_problems(doc, parts, bodies) -> list:
    """Each pipe elbow against the straight pipes that share a plan connection point with it."""
    problems = []
    pipes = [p for p in parts if is_pipe(p) and p.dxf.handle in bodies]
    elbows = [p for p in pipes if attribute(p, "S304") is None]
    straight = [p for p in pipes if attribute(p, "S304") not in (None, "0")]
    meetings = 0
    for elbow in elbows:
        for pipe in straight:
            shared = [a for a in connect_points(doc, pipe) for b in connect_points(doc, elbow)
                      if math.dist(a.vec2, b.vec2) <= MEET]
            if not shared:
                continue
            meetings += 1
            centre, radius = pipe_end_near(bodies[pipe.dxf.handle], shared[0])
            if not has_ring(bodies[elbow.dxf.handle], centre, radius):
                problems.append(f"the elbow {elbow.dxf.handle} does not meet the pipe "
                                f"{pipe.dxf.handle} at {tuple(round(v, 1) for v in centre)}")
    if meetings == 0:
        problems.append("no pipe elbow joins a pipe")
    return problems


def converted_problems(path) -> list:
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    references = {}
    for r in space.query("INSERT"):
        references.setdefault(r.dxf.name, []).append(r)
    parts = [e for e in space.query("INSERT") if xdata_strings(e, "KX_LINK")]
    if not parts:
        return ["no plan parts"]
    problems = []
    bodies = {}
    for part in parts:
        handle = part.dxf.handle
        built = references.get("_KX_3D" + handle, [])
        if len(built) != 1:
            problems.append(f"part {handle} has {len(built)} references of _KX_3D{handle}, "
                            "expected 1")
            continue
        layer = doc.layers.get(built[0].dxf.layer)
        if layer is None or layer.is_off():
            problems.append(f"_KX_3D{handle} lies on a layer that is off")
        points = body_points(doc, built[0])
        if not points:
            problems.append(f"_KX_3D{handle} has no solid, or one that does not load as one body")
            continue
        bodies[handle] = points
    return problems + meeting_problems(doc, parts, bodies)


def main(out_dir) -> list:
    out = Path(out_dir)
    path = out / f"{NAME}.dxf"
    if not path.is_file():
        return [f"{path}: not saved"]
    problems = [f"{path}: {line}" for line in converted_problems(path)]
    frame = out / FRAME_PICTURE
    if not frame.is_file():
        return problems + [f"{frame}: not written"]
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
