#!/usr/bin/python3
"""Checks what examples/model3d_insert.scr leaves in its output folder: the 3D model of the sample
3D model drawing.

Usage: model3d_insert.py OUT_DIR
model3d_insert.dxf must audit clean; every plan part (a reference of a "*U" block with a KX_LINK
record) has exactly one reference of its 3D block "_KX_3D<handle>", on a 3D layer that is on; every
3D solid of those blocks loads through ezdxf's ACIS reader (an independent reader) with one body,
and the crossing pipe's and the duct's model lie at the heights their records give (S401 within
the z range of the placed body); the solids of every part's 3D block lie in plan on its plan
piece (the piece's drawing without its texts, points and hidden-line mask, within a few
millimetres) and in height in the route's section at the part's S401 (a rectangular part's
section of height S122 standing on S401, its bottom; a pipe's body centred on S401 and no higher
than its plan piece is wide; the pipe palette's riser, part name "RBS-...", standing from the
sample bottom height 0 up past its S401);
the south-west picture model3d_iso.png shows ink over at least a quarter of its width or height.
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
    from ezdxf import bbox
    from ezdxf.acis import api as acis
except ImportError:
    print("model3d_insert: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "model3d_insert"
PICTURE = "model3d_iso.png"
HEIGHT_CHECKED = ("100", "4AB")  # the pipe crossing the duct, and the duct piece it crosses
SLACK = 5.0  # millimetres: facets of round bodies, the plan's line ends
NOT_DRAWN = ("TEXT", "MTEXT", "POINT", "ATTDEF")
HIDDEN_LINE_MASK = "_KX_HIDE"
RISER_PART = "RBS-"  # the pipe palette's riser symbol, by its part name
RISER_BOTTOM = 0.0  # the sample settings' VertPipeBottomHeight


def attribute(entity, key):
    """The value of attribute key in the entity's KX_ATTR record; None without it."""
    if not entity.has_xdata("KX_ATTR"):
        return None
    for code, value in entity.get_xdata("KX_ATTR"):
        if code == 1000 and str(value).startswith(key + "|"):
            return str(value).split("|")[1]
    return None


def body_box(doc, reference):
    """The world box (low corner, high corner) of the solids of the reference's block; None when
    a body does not load or there is none."""
    low, high = None, None
    matrix = reference.matrix44()
    for solid in doc.blocks[reference.dxf.name].query("3DSOLID"):
        try:
            bodies = acis.load(solid.acis_data)
        except Exception:  # reported by the load check
            return None
        for body in bodies:
            for mesh in acis.mesh_from_body(body):
                for v in mesh.vertices:
                    p = matrix.transform(v)
                    low = list(p) if low is None else [min(a, b) for a, b in zip(low, p)]
                    high = list(p) if high is None else [max(a, b) for a, b in zip(high, p)]
    return None if low is None else (low, high)


def plan_box(doc, part):
    """The plan box (low corner, high corner in x and y) of the part's drawing: its block's
    entities without texts, points and the hidden-line mask, placed by the reference."""
    drawn = [e for e in doc.blocks[part.dxf.name]
             if e.dxftype() not in NOT_DRAWN and e.dxf.layer != HIDDEN_LINE_MASK]
    box = bbox.extents(drawn)
    if not box.has_data:
        return None
    matrix = part.matrix44()
    corners = [matrix.transform((x, y, 0)) for x in (box.extmin.x, box.extmax.x)
               for y in (box.extmin.y, box.extmax.y)]
    return ([min(c.x for c in corners), min(c.y for c in corners)],
            [max(c.x for c in corners), max(c.y for c in corners)])


def is_riser(doc, part):
    """Whether the part is the pipe palette's riser symbol: its block's part name (KX_ELEMENT)."""
    record = doc.blocks[part.dxf.name].block_record
    if not record.has_xdata("KX_ELEMENT"):
        return False
    return any(code == 1000 and str(value).startswith(RISER_PART)
               for code, value in record.get_xdata("KX_ELEMENT"))


def placement_problems(doc, part, reference):
    """Where the part's 3D block leaves its plan piece or its route's section."""
    name = reference.dxf.name
    body, plan = body_box(doc, reference), plan_box(doc, part)
    if body is None or plan is None:
        return [f"{name}: no solids or no plan piece to compare"]
    problems = []
    for axis, label in ((0, "x"), (1, "y")):
        if body[0][axis] < plan[0][axis] - SLACK or body[1][axis] > plan[1][axis] + SLACK:
            problems.append(f"{name}: solids span {label} "
                            f"{body[0][axis]:.0f}..{body[1][axis]:.0f}, off its plan piece's "
                            f"{plan[0][axis]:.0f}..{plan[1][axis]:.0f}")
    z = float(attribute(part, "S401") or "nan")
    low, high = body[0][2], body[1][2]
    section = attribute(part, "S122")
    if is_riser(doc, part):
        if abs(low - RISER_BOTTOM) > SLACK or high <= z:
            problems.append(f"{name}: the riser's solids span z {low:.0f}..{high:.0f}, not from "
                            f"{RISER_BOTTOM:.0f} up past S401 {z:.0f}")
    elif section:
        top = z + float(section)
        if abs(low - z) > SLACK or abs(high - top) > SLACK:
            problems.append(f"{name}: solids span z {low:.0f}..{high:.0f}, its route's section "
                            f"{z:.0f}..{top:.0f}")
    else:
        across = min(plan[1][0] - plan[0][0], plan[1][1] - plan[0][1])
        if abs((low + high) / 2 - z) > SLACK or high - low > across + SLACK:
            problems.append(f"{name}: solids span z {low:.0f}..{high:.0f}, not its pipe's section "
                            f"about S401 {z:.0f}")
    return problems


def body_z_range(doc, reference):
    """The world z range of the solids of the reference's block; None when a body does not load."""
    low, high = None, None
    matrix = reference.matrix44()
    for solid in doc.blocks[reference.dxf.name].query("3DSOLID"):
        bodies = acis.load(solid.acis_data)
        if len(bodies) != 1:
            return None
        for mesh in acis.mesh_from_body(bodies[0]):
            for v in mesh.vertices:
                z = matrix.transform(v).z
                low = z if low is None else min(low, z)
                high = z if high is None else max(high, z)
    return None if low is None else (low, high)


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if not drawing.is_file():
        return problems
    doc = ezdxf.readfile(drawing)
    space = doc.modelspace()
    plan = [e for e in space.query("INSERT") if e.dxf.name.startswith("*U") and e.has_xdata("KX_LINK")]
    if not plan:
        problems.append(f"{drawing}: no plan parts")
    references = {}
    for e in space.query("INSERT"):
        if e.dxf.name.startswith("_KX_3D"):
            references.setdefault(e.dxf.name, []).append(e)
    for part in plan:
        name = "_KX_3D" + part.dxf.handle
        found = references.get(name, [])
        if len(found) != 1:
            problems.append(f"{drawing}: part {part.dxf.handle} has {len(found)} references of {name}")
            continue
        layer = doc.layers.get(found[0].dxf.layer)
        if layer is None or layer.is_off():
            problems.append(f"{drawing}: {name} lies on a layer that is off")
        for solid in doc.blocks[name].query("3DSOLID"):
            try:
                if len(acis.load(solid.acis_data)) != 1:
                    problems.append(f"{drawing}: {name}: solid {solid.dxf.handle} has not one body")
            except Exception as error:  # the reader's own exceptions name the fault
                problems.append(f"{drawing}: {name}: solid {solid.dxf.handle} does not load: {error}")
        problems += [f"{drawing}: {p}" for p in placement_problems(doc, part, found[0])]
        if part.dxf.handle in HEIGHT_CHECKED:
            z = float(attribute(part, "S401") or "nan")
            span = body_z_range(doc, found[0])
            if span is None or not span[0] - 0.5 <= z <= span[1] + 0.5:
                problems.append(f"{drawing}: {name} spans z {span}, its part stands at S401 {z}")
    picture = out / PICTURE
    if not picture.is_file():
        return problems + [f"{picture}: not written"]
    width, height = png_ink.png_size(picture)
    ink = png_ink.ink_box(picture, (255, 255, 255))
    if ink is None or (ink[2] - ink[0] < width / 4 and ink[3] - ink[1] < height / 4):
        problems.append(f"{picture}: ink box {ink} is too small for the model")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
