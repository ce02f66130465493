#!/usr/bin/python3
"""Checks what examples/stage_handrail.scr leaves in its output folder: the stage's deck and its
handrail run drawn by the stage builders, and their picture from the south-west.

Usage: stage_handrail.py OUT_DIR
The saved drawing stage_handrail.dxf (audited clean in ezdxf, an independent reader) must hold one
3DSOLID, the deck, and the handrail's structural members: two rails a side, at the deck's top
+ H and + S of the sample KxConfig.ini's section ステージ手摺作図, and posts of height H at the
corners, at the opening's edge and as many along each side as its count says. The deck and every
member carry a MATERIAL named mat and the three components of their colour. In
stage_handrail.png, the south-west view framed as the host frames a picture (5% beyond each side,
kept in proportion), the deck's and members' projection must fill the picture so (the ink inside
their projected box reaching each of its sides) and every rail and post must be drawn where it
projects (ink at a quarter, the middle and three quarters of its axis). One line per problem; exit 0 when
there is none, 1 otherwise.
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
except ImportError:
    print("stage_handrail: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "stage_handrail"
PICTURE = "stage_handrail.png"
SAMPLE_CONFIG = HERE.parents[2] / "data" / "System" / "KxConfig.ini"
SECTION = "ステージ手摺作図"
COUNT_KEYS = ("Ａ辺垂直支持材数", "Ｂ辺垂直支持材数", "Ｃ辺垂直支持材数", "Ｄ辺垂直支持材数")
DECK_TOP = 1100.0
FIXED_POSTS = 5  # four corners and the opening's edge
MARGIN = 0.05
FRAME_TOLERANCE = 5.0
NEAR = 2  # pixels round a projected point where its ink must be


def normalised(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


TOWARDS = normalised((-1.0, -1.0, 1.0))
ACROSS = normalised(cross((0.0, 0.0, 1.0), TOWARDS))
UP = cross(TOWARDS, ACROSS)


def projected(point):
    return (sum(a * b for a, b in zip(point, ACROSS)), sum(a * b for a, b in zip(point, UP)))


def sample_handrail() -> dict:
    values, section = {}, None
    for line in SAMPLE_CONFIG.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        elif section == SECTION and "=" in line:
            key, value = line.split("=", 1)
            values[key.strip()] = value.strip()
    return values


def members_of(doc) -> list:
    """(start, end, section, material handle) of each structural member."""
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() != "AECSTRUCTURALMEMBER":
            continue
        tags = {}
        for subclass in entity.xtags.subclasses:
            for tag in subclass:
                tags.setdefault(tag.code, tag.value)
        found.append((tuple(tags.get(10, (0, 0, 0))), tuple(tags.get(11, (0, 0, 0))),
                      max(float(tags.get(40, 0)), float(tags.get(41, 0))), tags.get(347)))
    return found


def material_names(doc) -> dict:
    return {material.dxf.handle: material.dxf.name for material in doc.objects.query("MATERIAL")}


def drawing_problems(doc, drawing) -> list:
    problems = []
    sample = sample_handrail()
    h, s = float(sample["手摺高さ"]), float(sample["水平支持材高さ"])
    posts_expected = FIXED_POSTS + sum(int(float(sample[k])) for k in COUNT_KEYS)
    materials = material_names(doc)
    solids = list(doc.modelspace().query("3DSOLID"))
    if len(solids) != 1:
        problems.append(f"{drawing}: {len(solids)} solids, not the deck alone")
    for solid in solids:
        name = materials.get(solid.dxf.get("material_handle"), "")
        rgb = ezdxf.colors.int2rgb(solid.dxf.true_color) if solid.dxf.hasattr("true_color") else None
        if rgb is None or name != "mat%03d%03d%03d" % tuple(rgb):
            problems.append(f"{drawing}: the deck's material {name!r}, its colour {rgb}")
    members = members_of(doc)
    rails = [m for m in members if m[0][2] == m[1][2]]
    posts = [m for m in members if m[0][2] != m[1][2]]
    rail_heights = sorted({m[0][2] for m in rails})
    if rail_heights != [DECK_TOP + s, DECK_TOP + h] or len(rails) != 8:
        problems.append(f"{drawing}: {len(rails)} rails at {rail_heights}, not four at each of "
                        f"{DECK_TOP + s} and {DECK_TOP + h}")
    if len(posts) != posts_expected or any(
            (m[0][2], m[1][2]) != (DECK_TOP, DECK_TOP + h) for m in posts):
        problems.append(f"{drawing}: {len(posts)} posts, not {posts_expected} from {DECK_TOP} up "
                        f"by {h}")
    for start, end, _, handle in members:
        if not materials.get(handle, "").startswith("mat"):
            problems.append(f"{drawing}: the member {start} to {end} has no colour material")
    return problems


def picture_problems(doc, picture) -> list:
    points = []
    for solid in doc.modelspace().query("3DSOLID"):
        mesh = acis.mesh_from_body(acis.load(solid.acis_data)[0])[0]
        points += [projected(p) for p in mesh.vertices]
    members = members_of(doc)
    # A member's section lies round its axis: the box its ends make, grown by half the section.
    for start, end, size, _ in members:
        r = size / 2
        for corner in ((x, y, z) for x in (min(start[0], end[0]) - r, max(start[0], end[0]) + r)
                       for y in (min(start[1], end[1]) - r, max(start[1], end[1]) + r)
                       for z in (min(start[2], end[2]) - r, max(start[2], end[2]) + r)):
            points.append(projected(corner))
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    window = (x0 - (x1 - x0) * MARGIN, y0 - (y1 - y0) * MARGIN,
              x1 + (x1 - x0) * MARGIN, y1 + (y1 - y0) * MARGIN)
    width, height, rows = png_ink.read_png(picture)
    scale = min(width / (window[2] - window[0]), height / (window[3] - window[1]))
    cx, cy = (window[0] + window[2]) / 2, (window[1] + window[3]) / 2

    def pixel(p):
        return (width / 2 + (p[0] - cx) * scale, height / 2 - (p[1] - cy) * scale)

    left, bottom = pixel((x0, y0))
    right, top = pixel((x1, y1))
    expected = (left, top, right, bottom)
    # Within the projected box (the sheet's border crosses the picture's corners outside it), the
    # ink must reach each side.
    region = (math.floor(left) - 1, math.floor(top) - 1, math.ceil(right) + 1,
              math.ceil(bottom) + 1)
    problems = []
    ink = png_ink.ink_box_of(rows, (255, 255, 255), region)
    if not png_ink.box_within(ink, expected, FRAME_TOLERANCE):
        problems.append(f"{picture}: ink box {ink}, the deck and handrail project to {expected}")
    for start, end, _, _ in members:
        for t in (0.25, 0.5, 0.75):
            at = pixel(projected(tuple(a + (b - a) * t for a, b in zip(start, end))))
            spot = (round(at[0]) - NEAR, round(at[1]) - NEAR, round(at[0]) + NEAR,
                    round(at[1]) + NEAR)
            if png_ink.ink_box_of(rows, (255, 255, 255), spot) is None:
                kind = "rail" if start[2] == end[2] else "post"
                problems.append(f"{picture}: the {kind} {start} to {end} is not drawn at "
                                f"{t:.2f} of it ({at[0]:.0f}, {at[1]:.0f})")
                break
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    if not drawing.is_file():
        return [f"{drawing}: not saved"]
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(drawing)
    problems += drawing_problems(doc, drawing)
    picture = out / PICTURE
    if not picture.is_file():
        return problems + [f"{picture}: not written"]
    return problems + picture_problems(doc, picture)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
