#!/usr/bin/python3
"""Checks what examples/model_handover.scr leaves: drawn.dxf, the plan with its palette-drawn duct
and pipe routes; model3d.dxf, the 3D document insert3dPartsAll filled; plan.ifc, the IFC export of
the plan; imported.dxf, the drawing the import of that file made.

Usage: model_handover.py OUT_DIR
- model3d.dxf audits clean and holds, for every plan part of drawn.dxf, one reference of its 3D
  block "_KX_3D<handle>_<n>" whose solids load through ezdxf's ACIS reader; each level straight
  piece's end faces lie at its height S401 within 1 mm, as its route's height reference takes it
  (a rectangular duct's bottom, a round duct's or a pipe's centre), and each straight piece's end
  face lies on the body of every part it joins within 1 mm (no gap, no overlap);
- plan.ifc, read by web-ifc, holds per IFC class one element per drawn part of its kind, none a
  proxy (tools/testing/ifc_part_counts.py);
- imported.dxf audits clean, holds no AEC object and the parts of drawn.dxf again, part by part:
  kinds, sizes, heights and connections (tools/testing/ifc_round_trip_parts.py).
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))
# The 3D view's own measure of a straight piece's end face and its joint with a neighbour.
sys.path.insert(0, str(ROOT / "AddIn" / "kx3dview" / "tests" / "data"))

try:
    import ezdxf
    from ezdxf.acis import api as acis  # noqa: F401  (the reader duct_part_solids uses)
except ImportError:
    print("model_handover: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import duct_part_solids as solids  # noqa: E402
import ifc_part_counts  # noqa: E402
import ifc_round_trip_parts as parts  # noqa: E402

NAME = "model_handover"
JOINT = 1.0  # mm


def copies_by_handle(document) -> dict:
    """Plan part handle -> the references of its 3D block's copies in the 3D document."""
    copies = {}
    for ref in document.modelspace().query("INSERT"):
        if ref.dxf.name.startswith("_KX_3D"):
            copies.setdefault(ref.dxf.name[len("_KX_3D"):].rsplit("_", 1)[0], []).append(ref)
    return copies


def body_of(document, reference):
    """The world vertices of the reference's solids, or None when a solid does not load or the
    block holds none."""
    try:
        points, count, _ = solids.body_points(document, reference)
    except Exception:  # the ACIS reader's own exceptions: a body it cannot take
        return None
    return points if count and points else None


def reference_height(part, face) -> float:
    """The height the route's height reference gives the end face: a rectangular duct's bottom,
    a round duct's or a pipe's centre."""
    zs = [p.z for p in face]
    return min(zs) if part.rectangular else (min(zs) + max(zs)) / 2


def solid_problems(drawn_doc, document) -> list:
    problems = []
    copies = copies_by_handle(document)
    drawn = parts.route_parts(drawn_doc)
    if not drawn:
        return ["drawn.dxf: no plan parts"]
    bodies = {}
    for part in drawn:
        found = copies.get(part.handle, [])
        if len(found) != 1:
            problems.append(f"model3d.dxf: {part}: {len(found)} 3D references, not one")
            continue
        body = body_of(document, found[0])
        if body is None:
            problems.append(f"model3d.dxf: {part}: no solid that loads")
            continue
        bodies[part.handle] = body
    for part in drawn:
        body = bodies.get(part.handle)
        if body is None or part.kind[1] != "straight" or len(part.points) < 2:
            continue
        faces = [solids.end_face(body, at) for at in part.points]
        if any(not face for face in faces):
            problems.append(f"model3d.dxf: {part}: an end face not found")
            continue
        heights = [reference_height(part, face) for face in faces]
        level = abs(heights[0] - heights[-1]) <= JOINT
        if level and part.height is not None and \
                any(abs(h - part.height) > JOINT for h in heights):
            problems.append(f"model3d.dxf: {part}: its ends at "
                            f"{', '.join(f'{h:.1f}' for h in heights)}, not at its height")
        for at, face in zip(part.points, faces):
            for other in drawn:
                if other is part or other.handle not in bodies or \
                        not any(parts.near(at, q) for q in other.points):
                    continue
                gap = solids.gap(face, bodies[other.handle])
                if gap == "none" or float(gap) > JOINT:
                    problems.append(f"model3d.dxf: {part}: its end at ({at[0]:.0f}, {at[1]:.0f})"
                                    f" lies {gap} from the body of {other}")
    return problems


def ifc_problems(drawn_doc, ifc: Path) -> list:
    elements, error = parts.ifc_elements(ifc)
    if elements is None:
        return [f"plan.ifc: web-ifc did not read it: {error}"]
    return ifc_part_counts.class_problems(drawn_doc, elements, "plan.ifc")


def import_problems(drawn_doc, back_path: Path) -> list:
    problems = [f"imported.dxf: {p}" for p in audit_dxf.audit(back_path)]
    doc = ezdxf.readfile(back_path)
    left = sorted({e.dxftype() for e in doc.modelspace() if e.dxftype().startswith("AEC")})
    if left:
        problems.append(f"imported.dxf: AEC objects left (parts not rebuilt): {left}")
    return problems + [f"imported.dxf: {p}" for p in parts.part_problems(drawn_doc, doc)]


def main(out: Path) -> list:
    files = [out / name for name in ("drawn.dxf", "model3d.dxf", "plan.ifc", "imported.dxf")]
    missing = [f"{path.name}: not written" for path in files if not path.is_file()]
    if missing:
        return missing
    drawn_path, model_path, ifc, back_path = files
    drawn_doc = ezdxf.readfile(drawn_path)
    problems = [f"model3d.dxf: {p}" for p in audit_dxf.audit(model_path)]
    problems += solid_problems(drawn_doc, ezdxf.readfile(model_path))
    problems += ifc_problems(drawn_doc, ifc)
    return problems + import_problems(drawn_doc, back_path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
