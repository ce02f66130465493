#!/usr/bin/python3
"""Checks what examples/route3d.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: route3d.py OUT_DIR
The job draws on the plant a pipe route from (0,-3000) to (5000,-3000), then, after the rise
keyword with 45 degrees, on to (8000,-3000). In route3d.dxf the drawing must audit clean and hold
the route as two straight pieces starting at (0,-3000) and (5000,-3000). The first lies flat: no
KX_ROTATE3D. The rising one carries the rise the 3D editing add-in wrote on its drag piece:
KX_ROTATE3D of seven elements (45 degrees in radians, a horizontal unit axis square to the run,
the rise base (5000,-3000,0)), KX_ZDIR3D square to the rising direction and pointing up, and
KX_SLOPE3D "1" (45 / 45). With real-time updates on, the 3D view has built each piece's 3D block:
a reference of "_KX_3D<handle>" at the piece. The picture during the drag shows the rising
preview in the 3D viewport. Before that build the 3D editing add-in gave the
rising piece its heights from its Z direction: S402 the rise over the plan length S304 (tan 45),
S401 the height at its middle; and the 3D view wrote KX_CONNECT3D, the piece's two ends on the
axis of its 3D block: the run's plan ends at the height S401. Both pictures must be there. One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("route3d: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "route3d"
STARTS = [(0.0, -3000.0), (5000.0, -3000.0)]
END = (8000.0, -3000.0)  # the end of the rising run in plan
RISE_DEG = 45.0
RISE_BASE = (5000.0, -3000.0, 0.0)
RUN = (1.0, 0.0, 0.0)  # the plan direction of both runs
PICTURES = ["route3d_drag.png", "route3d.png"]
TOLERANCE = 1e-6


def xdata_strings(entity, app):
    if not entity.has_xdata(app):
        return None
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def part_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    if block is not None and block.block_record.has_xdata("KX_ELEMENT"):
        names = xdata_strings(block.block_record, "KX_ELEMENT")
        if names:
            return names[0]
    return insert.dxf.name


def route_pieces(doc):
    """The straight pieces of the job's route, by start."""
    pieces = {}
    for insert in doc.modelspace().query("INSERT"):
        if not insert.has_xdata("KX_LINK") or not part_name(doc, insert).startswith("RT"):
            continue
        at = (round(insert.dxf.insert.x, 3), round(insert.dxf.insert.y, 3))
        if at in STARTS:
            pieces.setdefault(at, []).append(insert)
    return pieces


def numbers(texts):
    return [float(text) for text in texts]


def attribute(piece, name):
    """The value of a KX_ATTR attribute ("ID|value|..."), or None."""
    for text in xdata_strings(piece, "KX_ATTR") or []:
        fields = text.split("|")
        if fields[0] == name and len(fields) > 1:
            return fields[1]
    return None


def height_problems(piece) -> list:
    problems = []
    try:
        length = float(attribute(piece, "S304"))
        gradient = float(attribute(piece, "S402"))
        height = float(attribute(piece, "S401"))
    except (TypeError, ValueError):
        texts = [attribute(piece, name) for name in ("S304", "S402", "S401")]
        return [f"{NAME}.dxf: the rising piece's S304, S402, S401 are {texts}"]
    run = STARTS[1][0], END[0]
    if abs(length - (run[1] - run[0])) > TOLERANCE:
        problems.append(f"{NAME}.dxf: the rising piece's S304 is {length}, not its plan length")
    if abs(gradient - math.tan(math.radians(RISE_DEG))) > 1e-3:
        problems.append(f"{NAME}.dxf: the rising piece's S402 is {gradient}, not tan 45")
    middle = RISE_BASE[2] + length * math.tan(math.radians(RISE_DEG)) / 2
    if abs(height - middle) > 1e-3:
        problems.append(f"{NAME}.dxf: the rising piece's S401 is {height}, not {middle}")
    connect = xdata_strings(piece, "KX_CONNECT3D")
    if connect is None or len(connect) != 6:
        problems.append(f"{NAME}.dxf: the rising piece's KX_CONNECT3D is {connect}")
        return problems
    ends = numbers(connect)
    for point, plan in ((ends[0:3], STARTS[1]), (ends[3:6], END)):
        if any(abs(p - e) > TOLERANCE for p, e in zip(point, plan)) or \
                abs(point[2] - height) > 1e-3:
            problems.append(f"{NAME}.dxf: KX_CONNECT3D holds {point}, not {plan} at S401 {height}")
    return problems


def rising_piece_problems(piece) -> list:
    problems = []
    rotate = xdata_strings(piece, "KX_ROTATE3D")
    if rotate is None or len(rotate) != 7:
        return [f"{NAME}.dxf: the rising piece's KX_ROTATE3D is {rotate} (7 elements expected)"]
    angle, *rest = numbers(rotate)
    axis, base = rest[0:3], rest[3:6]
    if abs(angle - math.radians(RISE_DEG)) > TOLERANCE:
        problems.append(f"{NAME}.dxf: the rise turns by {math.degrees(angle)} degrees, not 45")
    if abs(math.hypot(*axis) - 1.0) > TOLERANCE or abs(axis[2]) > TOLERANCE or \
            abs(sum(a * r for a, r in zip(axis, RUN))) > TOLERANCE:
        problems.append(f"{NAME}.dxf: the rise axis {axis} is not horizontal across the run")
    if any(abs(b - e) > TOLERANCE for b, e in zip(base, RISE_BASE)):
        problems.append(f"{NAME}.dxf: the rise turns about {base}, not {RISE_BASE}")
    zdir = xdata_strings(piece, "KX_ZDIR3D")
    if zdir is None or len(zdir) != 3:
        problems.append(f"{NAME}.dxf: the rising piece's KX_ZDIR3D is {zdir}")
    else:
        z = numbers(zdir)
        rising = (math.cos(math.radians(RISE_DEG)), 0.0, math.sin(math.radians(RISE_DEG)))
        length = math.hypot(*z)
        if length == 0 or abs(sum(a * b for a, b in zip(z, rising))) / length > 1e-9 or z[2] <= 0:
            problems.append(f"{NAME}.dxf: KX_ZDIR3D {z} is not the up side of the rising piece")
    slope = xdata_strings(piece, "KX_SLOPE3D")
    if slope != ["1"]:
        problems.append(f"{NAME}.dxf: the rising piece's KX_SLOPE3D is {slope}, not ['1']")
    return problems + height_problems(piece)


def drawing_problems(out: Path) -> list:
    path = out / f"{NAME}.dxf"
    if not path.is_file():
        return [f"{path}: not saved"]
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        return [f"{path}: unreadable: {error}"]
    problems = []
    if auditor.has_errors:
        problems.append(f"{path}: the audit finds {len(auditor.errors)} errors")
    pieces = route_pieces(doc)
    for start in STARTS:
        found = pieces.get(start, [])
        if len(found) != 1:
            problems.append(f"{NAME}.dxf: {len(found)} route pieces start at {start} (1 expected)")
    if problems:
        return problems
    flat, rising = pieces[STARTS[0]][0], pieces[STARTS[1]][0]
    if flat.has_xdata("KX_ROTATE3D"):
        problems.append(f"{NAME}.dxf: the first piece carries a KX_ROTATE3D: it lies flat")
    built = {e.dxf.name.upper() for e in doc.modelspace().query("INSERT")}
    for piece in (flat, rising):
        if f"_KX_3D{piece.dxf.handle}".upper() not in built:
            problems.append(f"{NAME}.dxf: the piece {piece.dxf.handle} has no 3D block")
    return problems + rising_piece_problems(rising)


def preview_rise_problems(path: Path) -> list:
    """The 3D viewport (the left half of the screen), on its own view, shows the dragged piece in
    colour, framed on it: the flat template piece and its copy turned by the rise. Seen from
    south-west, a piece along X climbs at 30 degrees on screen when flat and steeper than 45 when
    it rises at 45: the top of the coloured ink stands higher above its lowest point than it lies
    to the right of it."""
    try:
        from PIL import Image
    except ImportError:
        return ["route3d: python3-pil is not installed (./kx setup installs it)"]
    with Image.open(path) as image:
        rgb = image.convert("RGB")
    width, height = rgb.size
    pixels = rgb.load()
    coloured = [(x, y) for x in range(width // 2) for y in range(height)
                if max(pixels[x, y]) - min(pixels[x, y]) > 60]
    if not coloured:
        return [f"{path}: the 3D viewport shows no preview of the dragged piece"]
    low = max(coloured, key=lambda p: (p[1], -p[0]))
    top = min(coloured, key=lambda p: p[1])
    if low[1] - top[1] <= top[0] - low[0]:
        return [f"{path}: the dragged piece's preview does not rise (from {low} up to {top})"]
    # The viewport's own view, moved onto the piece being drawn, shows it large: a view of the
    # whole plant would leave it a few pixels tall.
    if low[1] - top[1] < height // 10:
        return [f"{path}: the 3D viewport is not framed on the dragged piece: its preview stands "
                f"{low[1] - top[1]} pixels tall"]
    return []


def picture_problems(out: Path) -> list:
    problems = [f"{out / name}: not saved" for name in PICTURES if not (out / name).is_file()]
    if not problems:
        problems += preview_rise_problems(out / PICTURES[0])
    return problems


def main(argv) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
