"""Reads a plan drawing that holds its parts' 3D blocks (insert3dParts) with ezdxf and its ACIS
reader and prints, per plan part (a "*U" block reference with a KX_LINK record):
  part HANDLE CODE VSNO W H S401 SOLIDS OTHERS X0 Y0 Z0 X1 Y1 Z1
(CODE its KX_DUCTPARA 複線PG, a rack piece's link field 3, or "-"; W and H its S121 and S122; SOLIDS the 3D solids of its block
"_KX_3D<HANDLE>", OTHERS the block's other drawing entities; then the world extents of the
solids' bodies), and per joint of a straight piece with another part (their connection points
within 1 mm in plan):
  joint STRAIGHT OTHER CORNERS GAP
the corners of the straight piece's end face there (its body's vertices furthest along its axis,
in its slope) and the farthest any of them lies from the other part's body's nearest vertex;
"none" when a body has none.
Exits 1 when a body does not load."""
import math
import sys

import ezdxf
from ezdxf.acis import api as acis

# The codes of straight pieces: a duct's (none) and a cable rack's.
STRAIGHT_CODES = ("-", "LRDF0")


def items(entity, app, separator):
    if not entity.has_xdata(app):
        return {}
    found = {}
    for tag in entity.get_xdata(app):
        if tag.code == 1000 and separator in tag.value:
            key, rest = tag.value.split(separator, 1)
            found.setdefault(key, rest.split("|")[0] if separator == "|" else rest)
    return found


def body_points(doc, reference):
    matrix = reference.matrix44()
    points, solids, others = [], 0, 0
    for entity in doc.blocks[reference.dxf.name]:
        if entity.dxftype() != "3DSOLID":
            others += 1
            continue
        solids += 1
        for body in acis.load(entity.acis_data):
            for mesh in acis.mesh_from_body(body):
                points += [matrix.transform(v) for v in mesh.vertices]
    return points, solids, others


def end_face(points, at):
    """The vertices of a straight piece's end face nearest the plan point: the body's vertices
    split in two by their plan distance along the run, the axis from the far half's centre to the
    near half's (in its slope), and the vertices furthest along it."""
    if not points:
        return []
    far = max(points, key=lambda p: math.hypot(p.x - at[0], p.y - at[1]))
    plan = (at[0] - far.x, at[1] - far.y)
    length = math.hypot(*plan)
    if length < 1.0:
        return []
    plan = (plan[0] / length, plan[1] / length)
    along = [((p.x - far.x) * plan[0] + (p.y - far.y) * plan[1], p) for p in points]
    middle = (min(a for a, _ in along) + max(a for a, _ in along)) / 2
    near = [p for a, p in along if a >= middle]
    rest = [p for a, p in along if a < middle]
    if not near or not rest:
        return []
    centre = [sum(getattr(p, c) for p in near) / len(near) for c in "xyz"]
    other = [sum(getattr(p, c) for p in rest) / len(rest) for c in "xyz"]
    axis = [a - b for a, b in zip(centre, other)]
    norm = math.sqrt(sum(a * a for a in axis))
    axis = [a / norm for a in axis]
    reach = [sum((getattr(p, c) - o) * a for c, o, a in zip("xyz", other, axis)) for p in points]
    top = max(reach)
    return [p for p, r in zip(points, reach) if r >= top - 1.0]


def gap(face, points):
    """The farthest any corner of the face lies from the nearest vertex of the other body."""
    if not face or not points:
        return "none"
    return f"{max(min(math.dist(tuple(f), tuple(p)) for p in points) for f in face):.2f}"


def main(path):
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    models = {e.dxf.name: e for e in space.query("INSERT") if e.dxf.name.startswith("_KX_3D")}
    parts = []
    for e in space.query("INSERT"):
        if not e.dxf.name.startswith("*U") or not e.has_xdata("KX_LINK"):
            continue
        attrs, para = items(e, "KX_ATTR", "|"), items(e, "KX_DUCTPARA", ":")
        matrix = e.matrix44()
        connects = [matrix.transform(p.dxf.location) for p in doc.blocks[e.dxf.name].query("POINT")
                    if p.dxf.layer == "_KX_CONNECT"]
        model = models.get("_KX_3D" + e.dxf.handle)
        try:
            points, solids, others = body_points(doc, model) if model else ([], 0, 0)
        except Exception as error:  # the reader's own exceptions name the fault
            print(f"{e.dxf.handle}: body does not load: {error}")
            return 1
        link = next((t.value.split("|") for t in e.get_xdata("KX_LINK") if t.code == 1000), [])
        code = para.get("複線PG") or (link[3] if len(link) > 3 and link[0] == "4" else "") or "-"
        parts.append((e.dxf.handle, code, connects, points))
        box = "none"
        if points:
            box = " ".join(f"{f(getattr(p, a) for p in points):.2f}" for f in (min, max) for a in "xyz")
        print(f"part {e.dxf.handle} {code} {para.get('VsNo') or '-'} {attrs.get('S121', '-')} "
              f"{attrs.get('S122', '-')} {attrs.get('S401', '-')} {solids} {others} {box}")
    for handle, code, connects, points in parts:
        if code not in STRAIGHT_CODES or len(connects) < 2:
            continue
        for at in connects:
            far = max(connects, key=lambda q: math.hypot(q.x - at.x, q.y - at.y))
            length = math.hypot(at.x - far.x, at.y - far.y)
            if length < 1.0:
                continue
            for other, _, other_connects, other_points in parts:
                if other == handle or not any(math.hypot(q.x - at.x, q.y - at.y) < 1.0
                                              for q in other_connects):
                    continue
                face = end_face(points, (at.x, at.y))
                print(f"joint {handle} {other} {len(face)} {gap(face, other_points)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
