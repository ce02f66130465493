#!/usr/bin/python3
"""Checks what examples/stage_stairs.scr leaves in its output folder: the two-level stage of the
sample settings, a handrail round each deck and the flight from the floor to the upper deck.

Usage: stage_stairs.py OUT_DIR
The saved drawing stage_stairs.dxf must audit clean in ezdxf (an independent reader) and hold:
- the stage placed at 5000,5000, 2000 x 1500, its decks' tops at 1500 and 2500 (KX_STAGE);
- on each deck a handrail inset by 50 from its edge, the opening at the right end of the front
  side (side A): per side two rails (top at 1000, mid at 500 above the deck), side A's ending at
  the opening's edge 1000 from the corner, and posts 1000 high at the corners, the opening's edge
  and 1, 2, 1 and 2 along sides A to D;
- the flight beside the front side, 50 away, rising 2500 from the floor over the default run of
  2500 to its landing at the deck's right end: 45 degrees, so treads of 260 (the stairs table's
  last row, 42.5 to 45 degrees, and risers of 200 or more), 2500 / 200 = 12.5 giving twelve folded
  treads and the landing plate at risers of 2500 / 13; two stringers from the foot to the top of
  the run, whose bodies (the axis ends moved by the end offsets) end on the cut planes there; its
  handrail posts 1150 high at thirds of the run on both stringer lines and one at the landing's
  end.
The pictures after the stage, after the handrails and at the end (stage_stairs.png) must be
framed on the stage, and the stairs dialog's picture must not be blank. One line per problem;
exit 0 when there is none, 1 otherwise.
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
except ImportError:
    print("stage_stairs: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "stage_stairs"
DRAWING_PICTURES = ["stage_stairs-stage.png", "stage_stairs-handrails.png", "stage_stairs.png"]
PICTURES = DRAWING_PICTURES + ["stairs-dialog.png"]
X0, Y0, WIDTH, DEPTH = 5000.0, 5000.0, 2000.0, 1500.0
DECK_TOPS = (1500.0, 2500.0)
INSET, OPENING, RAIL_TOP, RAIL_MID = 50.0, 1000.0, 1000.0, 500.0
# Posts along sides A to D besides the corners (and side A's opening edge).
SIDE_POSTS = {"A": 1, "B": 2, "C": 1, "D": 2}
# The flight: gap to the deck, stair width, stringer width (C-100x50x5x7.5), run, landing, rise.
GAP, STAIR_WIDTH, STRINGER_WIDTH = 50.0, 700.0, 50.0
RUN, LANDING, RISE = 2500.0, 800.0, 2500.0
TREAD_DEPTH, TREAD_THICKNESS, FOLD = 260.0, 4.5, 30.0
FOLDED_TREADS = 12
STAIR_RAIL_HEIGHT = 1150.0
STAIR_POST_GAPS = 2  # posts between the ends of the run
TOL = 1e-3


def near(a: float, b: float, tolerance: float = TOL) -> bool:
    return abs(a - b) < tolerance


def members_of(doc) -> list:
    """(start, end) of each structural member's body: its axis ends (10, 11) moved along the axis
    by its start and end offsets (42 beyond the start, 43 beyond the end)."""
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() != "AECSTRUCTURALMEMBER":
            continue
        tags = {}
        for subclass in entity.xtags.subclasses:
            for tag in subclass:
                tags.setdefault(tag.code, tag.value)
        start, end = tuple(tags.get(10, (0, 0, 0))), tuple(tags.get(11, (0, 0, 0)))
        length = math.dist(start, end)
        if length > 0:
            unit = [(e - s) / length for s, e in zip(start, end)]
            before, beyond = float(tags.get(42, 0.0)), float(tags.get(43, 0.0))
            start = tuple(s - u * before for s, u in zip(start, unit))
            end = tuple(e + u * beyond for e, u in zip(end, unit))
        found.append((start, end))
    return found


def solid_box(solid):
    """The solid's box from its ACIS body, or None when ezdxf cannot read it."""
    try:
        from ezdxf.acis import api as acis
        points = [v for body in acis.load(solid.sat if solid.sat else solid.sab)
                  for mesh in acis.mesh_from_body(body) for v in mesh.vertices]
    except Exception:  # noqa: BLE001 - a body ezdxf cannot read is reported as such
        return None
    if not points:
        return None
    xs, ys, zs = zip(*points)
    return min(xs), min(ys), min(zs), max(xs), max(ys), max(zs)


def is_upright(member) -> bool:
    (x1, y1, _), (x2, y2, _) = member
    return near(x1, x2) and near(y1, y2)


def height_of(member) -> float:
    return abs(member[1][2] - member[0][2])


def handrail_problems(drawing: Path, members: list) -> list:
    """Each deck's rails and posts, side by side."""
    problems = []
    left, right = X0 + INSET, X0 + WIDTH - INSET
    front, back = Y0 + INSET, Y0 + DEPTH - INSET
    opening_edge = right - OPENING
    for top in DECK_TOPS:
        posts = [m[0] for m in members if is_upright(m) and near(min(m[0][2], m[1][2]), top)
                 and near(height_of(m), RAIL_TOP)]
        rails = [m for m in members if not is_upright(m) and near(m[0][2], m[1][2])
                 and m[0][1] >= Y0 - TOL
                 and (near(m[0][2], top + RAIL_TOP) or near(m[0][2], top + RAIL_MID))]
        sides = {
            "A": lambda p: near(p[1], front), "B": lambda p: near(p[0], right),
            "C": lambda p: near(p[1], back), "D": lambda p: near(p[0], left),
        }
        for side, on in sides.items():
            corners_and_edge = 3 if side == "A" else 2
            want = corners_and_edge + SIDE_POSTS[side]
            got = sum(1 for p in posts if on(p))
            if got != want:
                problems.append(f"{drawing}: deck at {top}: {got} posts on side {side}, not {want}")
            on_side = [r for r in rails if on(r[0]) and on(r[1])]
            if len(on_side) != 2:
                problems.append(f"{drawing}: deck at {top}: {len(on_side)} rails on side {side}, "
                                "not 2")
            if side == "A":
                for start, end in on_side:
                    xs = sorted((start[0], end[0]))
                    if not (near(xs[0], left) and near(xs[1], opening_edge)):
                        problems.append(f"{drawing}: deck at {top}: side A's rail spans {xs}, "
                                        f"not {left} to the opening at {opening_edge}")
        if len(posts) != 4 + 1 + sum(SIDE_POSTS.values()):
            problems.append(f"{drawing}: deck at {top}: {len(posts)} posts, not 11")
        if len(rails) != 8:
            problems.append(f"{drawing}: deck at {top}: {len(rails)} rails, not 8")
    return problems


def flight_lines():
    """x of the flight's foot, top and landing end; y of the inner and outer stringer lines."""
    landing_end = X0 + WIDTH
    top = landing_end - LANDING
    foot = top - RUN
    inner = Y0 - GAP
    outer = inner - (STAIR_WIDTH + STRINGER_WIDTH)
    return foot, top, landing_end, inner, outer


def stairs_problems(drawing: Path, members: list, treads: list) -> list:
    problems = []
    foot, top, landing_end, inner, outer = flight_lines()
    slope = math.degrees(math.atan2(RISE, RUN))
    riser = RISE / (FOLDED_TREADS + 1)
    if len(treads) != FOLDED_TREADS + 1:
        problems.append(f"{drawing}: {len(treads)} treads beside the deck, not "
                        f"{FOLDED_TREADS} and the landing plate (slope {slope:.1f})")
    boxes = sorted((b for b in (solid_box(t) for t in treads) if b is not None),
                   key=lambda b: b[5])
    if len(boxes) == len(treads) == FOLDED_TREADS + 1:
        for s, box in enumerate(boxes):
            rise = (s + 1) * riser
            landing = s == FOLDED_TREADS
            want_top = rise if landing else rise + FOLD - TREAD_THICKNESS
            depth = box[3] - box[0]
            if not near(box[5], want_top, 1e-2):
                problems.append(f"{drawing}: tread {s} tops at {box[5]:.2f}, not {want_top:.2f}")
            if not landing and not near(depth, TREAD_DEPTH, 1e-2):
                problems.append(f"{drawing}: tread {s} is {depth:.2f} deep, not {TREAD_DEPTH}")
            if landing and not near(box[3], landing_end, 1e-2):
                problems.append(f"{drawing}: the landing plate ends at {box[3]:.2f}, "
                                f"not {landing_end}")
            if not (near(box[4], inner - STRINGER_WIDTH / 2, 1e-2)
                    and near(box[1], inner - STRINGER_WIDTH / 2 - STAIR_WIDTH, 1e-2)):
                problems.append(f"{drawing}: tread {s} spans y {box[1]:.2f} to {box[4]:.2f}")
    # The stringers' bodies end on the cut planes at the foot and the top of the run.
    stringers = [m for m in members if not is_upright(m)
                 and all(near(a, b) for a, b in zip(sorted((m[0][0], m[1][0])), (foot, top)))
                 and all(near(a, b) for a, b in zip(sorted((m[0][2], m[1][2])), (0.0, RISE)))]
    lines = sorted(round(m[0][1], 3) for m in stringers)
    if lines != sorted([round(inner, 3), round(outer, 3)]):
        problems.append(f"{drawing}: stringers on the lines {lines}, not {inner} and {outer}")
    posts = sorted((round(m[0][0], 3), round(m[0][1], 3), round(min(m[0][2], m[1][2]), 3))
                   for m in members if is_upright(m) and near(height_of(m), STAIR_RAIL_HEIGHT))
    want = []
    for k in range(STAIR_POST_GAPS + 2):
        a = k * RUN / (STAIR_POST_GAPS + 1)
        for y in (inner, outer):
            want.append((round(foot + a, 3), round(y, 3), round(a * RISE / RUN, 3)))
    want.append((round(landing_end, 3), round(outer, 3), round(RISE, 3)))
    if posts != sorted(want):
        problems.append(f"{drawing}: stair posts at {posts}, not {sorted(want)}")
    return problems


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    members = members_of(doc)
    decks, treads = [], []
    for solid in doc.modelspace().query("3DSOLID"):
        if solid.has_xdata("KX_STAGE"):
            decks.append([tag.value for tag in solid.get_xdata("KX_STAGE")])
            continue
        box = solid_box(solid)
        if box is not None and box[4] < Y0 - GAP + TOL:
            treads.append(solid)
    tops = sorted(float(record[2]) for record in decks)
    if tops != list(DECK_TOPS):
        problems.append(f"{drawing}: decks with tops {tops}, not {list(DECK_TOPS)}")
    problems += handrail_problems(drawing, members)
    problems += stairs_problems(drawing, members, treads)
    return problems


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    for name in DRAWING_PICTURES:
        picture = out / name
        box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
        if box is None:
            continue
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        # Framed on the stage: its ink spans most of the picture one way or the other.
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"{name}: the stage's ink {box} is not framed on it")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    drawing = out / f"{NAME}.dxf"
    problems = drawing_problems(drawing) if drawing.is_file() else [f"{drawing}: not saved"]
    problems += picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
