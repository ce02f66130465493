#!/usr/bin/python3
"""Checks what examples/takeoff_palette.scr leaves in its output folder, with ezdxf and Pillow
(independent readers).

Usage: takeoff_palette.py OUT_DIR
numbers.dxf (after 通し番号) must hold one framed number per counted piece on _KX_REPORTCHECK:
a reference of a block COUNTER-<n> holding the number's text and a 1050 x 300 frame, placed
below its piece's middle, to the right of the piece's direction, by (2.5 x 0.5 + 0.5 + 1) x 100
plus the piece's half clearance (50 for the pipe, 75 for ducts and wiring), turned with the piece
and upright: 1 the round duct, 2 the square duct, 3 the turned duct, 4 the wiring, 5 the pipe.
takeoff_palette.dxf must audit clean and hold, instead of the framed numbers, five number
leaders (LEADER and MTEXT with KX_NUMLEADER), each from its piece's middle at the piece's
direction folded below 180 less 55 degrees (305 along x), the texts 1 to 5; and one circle of radius 500 round the square duct's
middle. palette-205.png, takeoff_palette.png, leaders.png and file-output-209.png must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"takeoff_palette: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

LAYER = "_KX_REPORTCHECK"
SCALE = 100.0
OFFSET = (2.5 * 0.5 + 0.5 + 1.0) * SCALE
HALF_CLEARANCE = {"RT-PIPE": 0.5 * SCALE}  # every other piece here: 0.75 x the scale
FRAME = ((2.5 * 0.8 * 5 + 0.5) * SCALE, (0.5 + 2.5) * SCALE)
# number: (element name, the y of its run along x; None for the turned duct)
NUMBERS = {"1": ("RT-DUCTR", 13500.0), "2": ("RT-DUCT", 12000.0), "3": ("RT-DUCT", None),
           "4": ("RT-WIRE", 15750.0), "5": ("RT-PIPE", 14800.0)}
SQUARE_DUCT_MIDDLE = (-1000.0, 12000.0)
PICTURES = ("palette-205.png", "takeoff_palette.png", "leaders.png", "file-output-209.png")


def element_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record if block is not None else None
    if record is not None and record.has_xdata("KX_ELEMENT"):
        for code, value in record.get_xdata("KX_ELEMENT"):
            if code == 1000:
                return value
    return insert.dxf.name


def route_line(doc, insert):
    """The piece's first block line in drawing coordinates."""
    line = next(e for e in doc.blocks.get(insert.dxf.name) if e.dxftype() == "LINE")
    a = math.radians(insert.dxf.rotation)
    x, y = insert.dxf.insert.x, insert.dxf.insert.y

    def place(p):
        return (x + p.x * math.cos(a) - p.y * math.sin(a), y + p.x * math.sin(a) + p.y * math.cos(a))
    return place(line.dxf.start), place(line.dxf.end)


def pieces(doc):
    """(element name, middle, direction in degrees) of every route piece."""
    found = []
    for insert in doc.modelspace().query("INSERT"):
        name = element_name(doc, insert)
        if name.startswith("RT") and insert.has_xdata("KX_LINK"):
            a, b = route_line(doc, insert)
            middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            found.append((name, middle, math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    return found


def near(p, q, tolerance=0.5):
    return abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance


def the_piece(doc, number):
    name, y = NUMBERS[number]
    for piece in pieces(doc):
        if piece[0] == name and (y is None) == (abs(piece[2]) > 1e-6) and \
                (y is None or abs(piece[1][1] - y) < 0.5):
            return piece
    return None


def check_framed(doc, problems):
    seen = set()
    for ref in doc.modelspace().query("INSERT"):
        if not ref.dxf.name.startswith("COUNTER-"):
            continue
        block = doc.blocks.get(ref.dxf.name)
        texts = [e.dxf.text for e in block if e.dxftype() == "TEXT"]
        frames = [e for e in block if e.dxftype() == "LWPOLYLINE"]
        if ref.dxf.layer != LAYER or len(texts) != 1 or len(frames) != 1:
            problems.append(f"{ref.dxf.name}: layer {ref.dxf.layer}, {len(texts)} texts, "
                            f"{len(frames)} frames")
            continue
        number = texts[0]
        xs = [p[0] for p in frames[0].get_points()]
        ys = [p[1] for p in frames[0].get_points()]
        if abs(max(xs) - min(xs) - FRAME[0]) > 0.01 or abs(max(ys) - min(ys) - FRAME[1]) > 0.01:
            problems.append(f"number {number}: frame {max(xs) - min(xs)} x {max(ys) - min(ys)}")
        seen.add(number)
        piece = the_piece(doc, number) if number in NUMBERS else None
        if piece is None:
            problems.append(f"number {number}: no piece of the list has it")
            continue
        name, middle, direction = piece
        away = OFFSET + HALF_CLEARANCE.get(name, 0.75 * SCALE)
        upright = direction - 180 if 90 < direction % 360 <= 270 else direction % 360
        turn = math.radians(upright + 270)
        wanted = (middle[0] + away * math.cos(turn), middle[1] + away * math.sin(turn))
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if not near(at, wanted):
            problems.append(f"number {number} of {name}: at {at}, not {wanted}")
        if abs((ref.dxf.rotation - upright + 180) % 360 - 180) > 1e-6:
            problems.append(f"number {number}: turned {ref.dxf.rotation}, not {upright}")
    if seen != set(NUMBERS):
        problems.append(f"framed numbers {sorted(seen)}, not {sorted(NUMBERS)}")


def check_leaders(doc, problems):
    msp = doc.modelspace()
    leaders = [e for e in msp.query("LEADER") if e.has_xdata("KX_NUMLEADER")]
    texts = sorted(e.text for e in msp.query("MTEXT") if e.has_xdata("KX_NUMLEADER"))
    if texts != sorted(NUMBERS):
        problems.append(f"leader texts {texts}, not {sorted(NUMBERS)}")
    for leader in leaders:
        start, end = leader.vertices[0], leader.vertices[-1]
        at = (start[0], start[1])
        piece = next((p for p in pieces(doc) if near(at, p[1])), None)
        if piece is None:
            problems.append(f"a leader starts at {at}, at no piece's middle")
            continue
        # The piece's direction folded below 180, less 55: 305 along x.
        wanted = (piece[2] % 180 - 55) % 360
        angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])) % 360
        if abs(angle - wanted) > 1e-3:
            problems.append(f"the leader of {piece[0]} at {at} leaves at {angle}, not {wanted}")
    if len(leaders) != len(NUMBERS):
        problems.append(f"{len(leaders)} number leaders, not {len(NUMBERS)}")
    if any(ref.dxf.name.startswith("COUNTER-") for ref in msp.query("INSERT")):
        problems.append("framed numbers left beside the leaders")
    circles = [c for c in msp.query("CIRCLE") if c.dxf.layer == LAYER]
    if len(circles) != 1 or not near((circles[0].dxf.center.x, circles[0].dxf.center.y),
                                     SQUARE_DUCT_MIDDLE) or abs(circles[0].dxf.radius - 500) > 1e-6:
        problems.append(f"marking circles {[(c.dxf.center, c.dxf.radius) for c in circles]}")


def check_pictures(out, problems):
    for name in PICTURES:
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            rgb = image.convert("RGB")
        if ImageChops.difference(rgb, Image.new("RGB", rgb.size, "white")).getbbox() is None:
            problems.append(f"{name}: blank")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    for name, check in (("numbers.dxf", check_framed), ("takeoff_palette.dxf", check_leaders)):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not saved")
            continue
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.has_errors:
            problems.append(f"{name}: {len(auditor.errors)} audit errors")
        check(doc, problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"takeoff_palette: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
