#!/usr/bin/python3
"""Checks what examples/hidden_lines.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: hidden_lines.py OUT_DIR
hidden.dxf (after the hiding and the swap): D2 (handle 4E) runs unbroken across D1, D1 (42) is cut
around D2's outline (its lines inside its block broken there, the originals kept on "_KX_RECOVER",
marks on "_KX_HIDEMARK"); P (58, at 2200) is broken under D2 at 3000,-1000 and under D1 at 5000,0,
with type-1 marks (single slanted ticks) at the hide points and no break-mark pieces; KxConfig.ini
is not read here (the hostcad tests check [HIDE] MARK). hidden_lines.dxf (after the revival):
every block of D1, D2 and P holds the same lines, points and outlines (in drawing coordinates)
as in data/Drawings/duct_cross.dxf and
nothing on "_KX_HIDEMARK" or "_KX_RECOVER" remains. Both drawings audit clean; hide-dialog.png,
hidden.png and hide-detail.png show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("hidden_lines: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "hidden_lines"
SOURCE = HERE.parents[2] / "data" / "Drawings" / "duct_cross.dxf"
D1, D2, P = "42", "4E", "58"
MARK_LAYER = "_KX_HIDEMARK"
RECOVER_LAYER = "_KX_RECOVER"
NEAR = 1.0


def world_lines(doc, handle, layer=None):
    """The block's lines of the reference with the handle, in drawing coordinates (x, y pairs)."""
    ref = doc.entitydb.get(handle)
    if ref is None:
        return None
    matrix = ref.matrix44()
    lines = []
    for entity in doc.blocks[ref.dxf.name]:
        if entity.dxftype() != "LINE" or (layer is not None and entity.dxf.layer != layer):
            continue
        a, b = (matrix.transform(p) for p in (entity.dxf.start, entity.dxf.end))
        lines.append(((a.x, a.y), (b.x, b.y)))
    return lines


def members(doc, handle):
    ref = doc.entitydb.get(handle)
    return [] if ref is None else list(doc.blocks[ref.dxf.name])


def body_layer(doc, handle):
    return doc.entitydb[handle].dxf.layer


def near(p, q, reach=NEAR):
    return math.dist(p, q) <= reach


def check_hidden(doc, problems):
    for handle in (D1, D2, P):
        if doc.entitydb.get(handle) is None:
            problems.append(f"hidden.dxf: no reference {handle}")
            return
    d2 = world_lines(doc, D2, body_layer(doc, D2))
    if len(d2) != 2:
        problems.append(f"hidden.dxf: D2 has {len(d2)} side lines, not 2 unbroken ones")
    d1 = world_lines(doc, D1, body_layer(doc, D1))
    if len(d1) != 4:
        problems.append(f"hidden.dxf: D1 has {len(d1)} side lines, not 4 (both sides cut at D2)")
    for line in d1:
        xs = sorted(p[0] for p in line)
        if xs[0] < 3000 < xs[1]:
            problems.append(f"hidden.dxf: a side line of D1 runs across D2: {line}")
    for handle, label in ((D1, "D1"), (P, "P")):
        kept = [m for m in members(doc, handle) if m.dxf.layer == RECOVER_LAYER]
        if not kept:
            problems.append(f"hidden.dxf: {label} keeps no originals on {RECOVER_LAYER}")
    if not [m for m in members(doc, D1) if m.dxf.layer == MARK_LAYER]:
        problems.append(f"hidden.dxf: D1 has no marks on {MARK_LAYER}")
    pipe = world_lines(doc, P, body_layer(doc, P))
    if len(pipe) != 3:
        problems.append(f"hidden.dxf: P has {len(pipe)} stretches, not 3")
    ends = [p for line in pipe for p in line]
    for crossing in ((3000, -1000), (5000, 0)):
        if not any(math.dist(p, crossing) < 700 for p in ends):
            problems.append(f"hidden.dxf: P is not broken at {crossing}")
        for line in pipe:
            (ax, ay), (bx, by) = line
            t = ((crossing[0] - ax) * (bx - ax) + (crossing[1] - ay) * (by - ay)) / (
                (bx - ax) ** 2 + (by - ay) ** 2)
            if 0 < t < 1 and near((ax + t * (bx - ax), ay + t * (by - ay)), crossing, 5):
                problems.append(f"hidden.dxf: P runs through {crossing}")
    marks = world_lines(doc, P, MARK_LAYER)
    stretch_starts = sorted(p for line in pipe for p in line
                            if not near(p, (0, -2500)) and not near(p, (6000, 500)))
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in marks]
    for point in stretch_starts:
        if not any(near(m, point) for m in middles):
            problems.append(f"hidden.dxf: no type-1 mark of P at the hide point {point}")
    if len(marks) != len(stretch_starts):
        problems.append(f"hidden.dxf: P has {len(marks)} mark lines, not one per hide point "
                        "(single ticks, no break-mark pieces)")
    if [m for m in members(doc, P) if m.dxftype() == "INSERT"]:
        problems.append("hidden.dxf: P holds break-mark references")


def content(doc, handle):
    """What a block holds, in drawing coordinates (the cut may fold the reference's rotation into
    its block): entity kind, layer, rounded geometry and extended data names, sorted."""
    ref = doc.entitydb.get(handle)
    if ref is None:
        return None
    matrix = ref.matrix44()
    rows = []
    for entity in doc.blocks[ref.dxf.name]:
        kind = entity.dxftype()
        if kind == "LINE":
            points = [entity.dxf.start, entity.dxf.end]
        elif kind == "POINT":
            points = [entity.dxf.location]
        elif kind == "LWPOLYLINE":
            points = sorted(entity.get_points("xy"))
            points = [ezdxf.math.Vec3(x, y, 0) for x, y in points]
        else:
            points = []
        geometry = tuple(sorted(tuple(round(c + 0.0, 3) + 0.0 for c in matrix.transform(p))
                                for p in points))
        xdata = tuple(sorted(entity.xdata.data.keys())) if entity.xdata else ()
        rows.append((kind, entity.dxf.layer, geometry, xdata))
    return sorted(rows)


def check(doc, problems):
    hidden = Path(sys.argv[1]) / "hidden.dxf"
    hidden_doc, hidden_problems = route.audit(hidden)
    problems += [f"hidden.dxf: {p}" for p in hidden_problems]
    if hidden_doc is not None:
        check_hidden(hidden_doc, problems)
    source = ezdxf.readfile(str(SOURCE))
    for handle, label in ((D1, "D1"), (D2, "D2"), (P, "P")):
        before, after = content(source, handle), content(doc, handle)
        if after is None:
            problems.append(f"{NAME}.dxf: no reference {handle}")
        elif before != after:
            problems.append(f"{NAME}.dxf: {label}'s block differs from duct_cross.dxf after the "
                            "revival")
    for handle in (D1, D2, P):
        left = [m for m in members(doc, handle) if m.dxf.layer in (MARK_LAYER, RECOVER_LAYER)]
        if left:
            problems.append(f"{NAME}.dxf: {len(left)} entities of {handle} left on the mark or "
                            "recover layer")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "hide-dialog.png", "hidden.png", "hide-detail.png"],
                                      (255, 255, 255)))
