"""Reads a plan drawing that holds its parts' 3D blocks (insert3dParts) with ezdxf and its ACIS
reader and prints, per plan part (a "*U" block reference with a KX_LINK record):
  part HANDLE CODE VSNO W H S401 SOLIDS OTHERS X0 Y0 Z0 X1 Y1 Z1
(CODE its KX_DUCTPARA 複線PG, a rack piece's link field 3, or "-"; W and H its S121 and S122; SOLIDS the 3D solids of its block
"_KX_3D<HANDLE>", OTHERS the block's other drawing entities; then the world extents of the
solids' bodies), and per joint of a straight piece with another part (their connection points
within 1 mm in plan):
  joint STRAIGHT OTHER A0 A1 Z0 Z1 B0 B1 Z0 Z1
the extents of each part's body in the plane across the straight piece at the joint (vertices
within 1 mm of it): across the run (to its left) and in height; "none" when a body has none.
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


def face(points, at, direction):
    normal = (-direction[1], direction[0])
    across, heights = [], []
    for p in points:
        along = (p.x - at[0]) * direction[0] + (p.y - at[1]) * direction[1]
        if abs(along) < 1.0:
            across.append((p.x - at[0]) * normal[0] + (p.y - at[1]) * normal[1])
            heights.append(p.z)
    if not across:
        return "none"
    return f"{min(across):.2f} {max(across):.2f} {min(heights):.2f} {max(heights):.2f}"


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
            direction = ((at.x - far.x) / length, (at.y - far.y) / length)
            for other, _, other_connects, other_points in parts:
                if other == handle or not any(math.hypot(q.x - at.x, q.y - at.y) < 1.0
                                              for q in other_connects):
                    continue
                print(f"joint {handle} {other} {face(points, (at.x, at.y), direction)} "
                      f"{face(other_points, (at.x, at.y), direction)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
