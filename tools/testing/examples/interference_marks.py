#!/usr/bin/python3
"""Checks what examples/interference_marks.scr leaves in its output folder: the saved drawing,
read with ezdxf (an independent reader) and audited.

Usage: interference_marks.py OUT_DIR
On layer _KX_INTERFERENCE the route - route check leaves one reference of a block BINnnn made
from 干渉マーク.dxf (its circle of radius 250 inside) at each collision, the places taken from
the sample plan data/Drawings/interference.dxf: where the pipe RT-P03 crosses the big pipe
RT-P01, at the foot of the riser RT-V01 on the big pipe, and where the two pipes of the attached
drawing cross, moved by the reference's insertion point; the pipe RT-P02 (clear of the big pipe
in height), the collinear pipe RT-P04, the wiring RT-W01 across the big pipe and the duct take
none. The route - equipment check leaves
two red closed rectangles: the box part KK-BOX by its corners (SSL0 along, SSW0 across, in the
order 4, 3, 1, 2) and the big pipe by its strip of its width S120. The job run again says on the
command line how many marks each check placed: the mark blocks, then the rectangles the drawing
holds. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("interference_marks: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import job_transcript  # noqa: E402

NAME = "interference_marks"
ROOT = HERE.parents[2]
DRAWINGS = ROOT / "data" / "Drawings"
SOURCE = DRAWINGS / "interference.dxf"
MARK_LAYER = "_KX_INTERFERENCE"
NEAR = 0.01


def element(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    record = block.block_record if block is not None else None
    if record is None or not record.has_xdata("KX_ELEMENT"):
        return None
    return next((v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000), None)


def pieces(doc):
    """The sample's parts by name: (insertion, rotation in radians, length, attributes)."""
    found = {}
    for ref in doc.modelspace().query("INSERT"):
        name = element(doc, ref)
        if name is None or not ref.has_xdata("KX_ATTR"):
            continue
        rows = {}
        for code, value in ref.get_xdata("KX_ATTR")[1:]:
            fields = str(value).split("|")
            if code == 1000 and len(fields) > 1:
                rows[fields[0]] = fields[1]
        points = [e.dxf.location for e in doc.blocks.get(ref.dxf.name)
                  if e.dxftype() == "POINT" and e.dxf.layer == "_KX_CONNECT"]
        length = max((math.hypot(p.x, p.y) for p in points), default=0.0)
        found[name] = (ref.dxf.insert, math.radians(ref.dxf.rotation), length, rows)
    return found


def expected_places(source):
    plan = pieces(source)
    big_y = plan["RT-P01"][0].y
    places = [(plan["RT-P03"][0].x, big_y), (plan["RT-V01"][0].x, big_y)]
    routes = pieces(ezdxf.readfile(DRAWINGS / "interference_routes.dxf"))
    attached = next(r for r in source.modelspace().query("INSERT") if r.dxf.name == "ROUTES")
    places.append((routes["RT-Q02"][0].x + attached.dxf.insert.x,
                   routes["RT-Q01"][0].y + attached.dxf.insert.y))
    return sorted(places)


def expected_rectangles(source):
    plan = pieces(source)
    at, turn, _, rows = plan["KK-BOX"]
    half_l, half_w = float(rows["SSL0"]) / 2, float(rows["SSW0"]) / 2
    u = (math.cos(turn), math.sin(turn))
    v = (-u[1], u[0])

    def corner(along, across):
        return (at.x + along * u[0] + across * v[0], at.y + along * u[1] + across * v[1])

    box = [corner(half_l, -half_w), corner(half_l, half_w), corner(-half_l, half_w),
           corner(-half_l, -half_w)]
    start, turn, length, rows = plan["RT-P01"]
    half = float(rows["S120"]) / 2
    end = (start.x + length * math.cos(turn), start.y + length * math.sin(turn))
    left, right = turn + math.pi / 2, turn - math.pi / 2
    strip = [(start.x + half * math.cos(left), start.y + half * math.sin(left)),
             (start.x + half * math.cos(right), start.y + half * math.sin(right)),
             (end[0] + half * math.cos(right), end[1] + half * math.sin(right)),
             (end[0] + half * math.cos(left), end[1] + half * math.sin(left))]
    return [box, strip]


def same(points, wanted):
    return len(points) == len(wanted) and all(
        math.dist(p, q) < NEAR for p, q in zip(points, wanted))


def drawing_problems(doc, source) -> list:
    problems = []
    marks = [e for e in doc.modelspace() if e.dxf.layer.upper() == MARK_LAYER]
    blocks = [e for e in marks if e.dxftype() == "INSERT"]
    places = sorted((e.dxf.insert.x, e.dxf.insert.y) for e in blocks)
    wanted = expected_places(source)
    if not same(places, wanted):
        problems.append(f"mark blocks at {places}, expected {wanted}")
    for ref in blocks:
        block = doc.blocks.get(ref.dxf.name)
        circles = [e for e in block if e.dxftype() == "CIRCLE"] if block is not None else []
        if not ref.dxf.name.startswith("BIN") or [c.dxf.radius for c in circles] != [250]:
            problems.append(f"mark {ref.dxf.handle}: block {ref.dxf.name} is not the mark drawing")
    outlines = [e for e in marks if e.dxftype() == "LWPOLYLINE"]
    for outline in outlines:
        if not outline.closed or outline.dxf.color != 1:
            problems.append(f"rectangle {outline.dxf.handle}: not closed and red")
    found = [[tuple(p[:2]) for p in o.get_points()] for o in outlines]
    for rectangle in expected_rectangles(source):
        if not any(same(f, rectangle) for f in found):
            problems.append(f"no rectangle through {rectangle} among {found}")
    if len(found) != 2:
        problems.append(f"{len(found)} rectangles, expected 2")
    others = [e.dxftype() for e in marks if e.dxftype() not in ("INSERT", "LWPOLYLINE")]
    if others:
        problems.append(f"other marks: {others}")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        doc = ezdxf.readfile(drawing)
        problems += [f"{drawing}: {p}" for p in drawing_problems(doc, ezdxf.readfile(SOURCE))]
        marks = [e.dxftype() for e in doc.modelspace() if e.dxf.layer.upper() == MARK_LAYER]
        problems += job_transcript.count_problems(
            NAME, [marks.count("INSERT"), marks.count("LWPOLYLINE")], [])
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
