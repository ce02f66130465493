#!/usr/bin/python3
"""Checks what examples/rack-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: rack-route.py OUT_DIR
The job draws, from the cable-rack palette, a main-beam rack 300 x 100 at FL 2500 (強電,
幹線設備) along (0,0), (5000,0), (5000,4000) and a branch from the middle of the first run at
(2500,0) down to (2500,-3000). rack-route.dxf must audit clean and hold the route as straight
pieces ("RTM") with KX_LINK "4|0|1|LRDF0|強電|幹線設備|0.0|0", S401 2500 and S304 the distance of
their length points, one bend ("RBL", KX_LINK field 3 "LJDF20") at (5000,0) and one tee ("RBT")
at (2500,0) that cut the first run, all in one anonymous route group. A piece long enough for
its notes carries them whole: the size text "300X100 " right-aligned and the level text
" FL+2500" left-aligned at one point beside the middle of its length points, 250 off its axis
(the spacing at 1:100 and half the width), reading upwards or rightwards; a shorter one carries
neither. So the piece after the bend (4000 long from the bend's centre) and the piece after the
tee (3000 from the tee's centre) carry them, the first run's halves (2500 each) do not. The notes
lie apart, clear of each other and of every part's lines. Every connection point meets one of a
neighbour within 0.1 but the three free ends; no piece keeps an end line where it meets a
neighbour; no block the drag made is left unreferenced. The pictures must show ink, rack-route.png
inside each note. One line per problem; exit 0 when there is none, 1 otherwise.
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
    from shapely.geometry import LineString, Polygon
except ImportError:
    print("rack-route: python3-ezdxf or python3-shapely is not installed (./kx setup installs them)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "rack-route"
CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
MEET = 0.1
PIECE_LINK = "4|0|1|LRDF0|強電|幹線設備|0.0|0"
LEVEL = 2500.0
FREE_ENDS = [(0.0, 0.0), (5000.0, 4000.0), (2500.0, -3000.0)]
BEND_AT, TEE_AT = (5000.0, 0.0), (2500.0, 0.0)
SIZE_TEXT, LEVEL_TEXT = "300X100 ", " FL+2500"
# The notes: their height, the annotation width factor, their distance from the axis, and the
# width of a character as the host measures texts (a glyph box of 0.8 of the height); a piece
# carries them when its length points are that much and half a unit of the scale apart.
NOTE_HEIGHT, NOTE_WIDTH_FACTOR, NOTE_OFFSET, GLYPH = 250.0, 0.8, 250.0, 0.8
NOTE_LENGTH = len(SIZE_TEXT + LEVEL_TEXT) * GLYPH * NOTE_HEIGHT * NOTE_WIDTH_FACTOR
NOTE_MARGIN = 50.0
# The notes of the job's picture (its window), where it must show their ink.
WINDOW = (-800.0, -3800.0, 5800.0, 4800.0)
WHITE = (255, 255, 255)
PICTURES = ("palette.png", f"{NAME}.png", "bend.png", "tee.png")


def link_of(ref):
    values = route.xdata(ref, "KX_LINK")
    return values[0] if values else ""


def block_texts(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    return [t.dxf.text for t in block.query("TEXT")] if block is not None else []


def world_lines(doc, ref):
    """The lines of the reference's block in world XY, with their layers."""
    block = doc.blocks.get(ref.dxf.name)
    if block is None:
        return []
    angle = math.radians(ref.dxf.get("rotation", 0.0))
    base = block.block.dxf.get("base_point", (0.0, 0.0, 0.0))

    def world(p):
        x, y = p.x - base[0], p.y - base[1]
        return (ref.dxf.insert.x + x * math.cos(angle) - y * math.sin(angle),
                ref.dxf.insert.y + x * math.sin(angle) + y * math.cos(angle))
    return [(world(line.dxf.start), world(line.dxf.end), line.dxf.layer)
            for line in block.query("LINE")]


def check_parts(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith(("RT", "RB")):
            parts[ref.dxf.handle] = (name, ref)
    pieces = {h: p for h, p in parts.items() if p[0].startswith("RTM")}
    bends = {h: p for h, p in parts.items() if p[0].startswith("RBL")}
    tees = {h: p for h, p in parts.items() if p[0].startswith("RBT")}
    if len(pieces) != 4:
        problems.append(f"{len(pieces)} straight pieces (RTM), not 4")
    if len(bends) != 1:
        problems.append(f"{len(bends)} bends (RBL), not 1")
    if len(tees) != 1:
        problems.append(f"{len(tees)} tees (RBT), not 1")
    others = sorted(n for n, _ in parts.values() if not n.startswith(("RTM", "RBL", "RBT")))
    if others:
        problems.append(f"route parts besides the pieces, bend and tee: {', '.join(others)}")
    for what, found, at, code in (("bend", bends, BEND_AT, "LJDF20"), ("tee", tees, TEE_AT, None)):
        for handle, (name, ref) in found.items():
            where = (ref.dxf.insert.x, ref.dxf.insert.y)
            if math.dist(where, at) > MEET:
                problems.append(f"{what} {handle} at ({where[0]:g},{where[1]:g}), not {at}")
            fields = link_of(ref).split("|")
            if fields[:3] != ["4", "0", "1"] or fields[4:6] != ["強電", "幹線設備"] or (
                    code and fields[3] != code):
                problems.append(f"{what} {handle}: KX_LINK {link_of(ref) or 'missing'}")
    return parts, pieces, tees


def text_point(ref, text):
    """A text's alignment point in world XY (its insert for a left-aligned one)."""
    p = text.dxf.align_point if text.dxf.get("halign", 0) else text.dxf.insert
    return (ref.dxf.insert.x + p[0], ref.dxf.insert.y + p[1])


def note_box(at, rotation_deg):
    """The world outline of the two texts about their common point: the size text before it and
    the level text after it along the reading direction, from the baseline up."""
    angle = math.radians(rotation_deg)
    along = (math.cos(angle), math.sin(angle))
    up = (-along[1], along[0])
    half = NOTE_LENGTH / 2

    def corner(t, h):
        return (at[0] + along[0] * t + up[0] * h, at[1] + along[1] * t + up[1] * h)
    return Polygon([corner(-half, 0), corner(half, 0), corner(half, NOTE_HEIGHT),
                    corner(-half, NOTE_HEIGHT)])


def check_note(doc, handle, name, ref, texts, problems):
    """The two texts of one piece whole at one point beside the middle of its length points;
    the outline of the note, or None."""
    by_text = {t.dxf.text: t for t in texts}
    if sorted(by_text) != sorted([SIZE_TEXT, LEVEL_TEXT]) or len(texts) != 2:
        problems.append(f"{name} {handle}: texts {[t.dxf.text for t in texts]}, not "
                        f"{[SIZE_TEXT, LEVEL_TEXT]}")
        return None
    size, level = by_text[SIZE_TEXT], by_text[LEVEL_TEXT]
    if size.dxf.get("halign", 0) != 2 or level.dxf.get("halign", 0) != 0:
        problems.append(f"{name} {handle}: the size text is not right-aligned before the level "
                        "text left-aligned")
    at, level_at = text_point(ref, size), text_point(ref, level)
    if math.dist(at, level_at) > MEET:
        problems.append(f"{name} {handle}: the size and level texts stand apart, at "
                        f"({at[0]:g},{at[1]:g}) and ({level_at[0]:g},{level_at[1]:g})")
    rotation = size.dxf.get("rotation", 0.0) % 360.0
    if not (rotation < 90.0 + 1e-6 or rotation > 270.0 - 1e-6) or \
            abs(rotation - level.dxf.get("rotation", 0.0) % 360.0) > 1e-6:
        problems.append(f"{name} {handle}: the notes are turned {rotation:g} degrees, "
                        "reading downwards or leftwards")
    marks = route.world_points(doc, ref, LENGTH)
    if len(marks) >= 2:
        middle = ((marks[0][0] + marks[1][0]) / 2, (marks[0][1] + marks[1][1]) / 2)
        if abs(math.dist(at, middle) - NOTE_OFFSET) > MEET:
            problems.append(f"{name} {handle}: the notes stand at ({at[0]:g},{at[1]:g}), not "
                            f"{NOTE_OFFSET:g} beside the middle ({middle[0]:g},{middle[1]:g}) "
                            "of its length points")
    return note_box(at, rotation)


def check_pieces(doc, pieces, problems):
    """Each piece's records, and its notes when it is long enough for them."""
    notes = {}
    for handle, (name, ref) in sorted(pieces.items()):
        if link_of(ref) != PIECE_LINK:
            problems.append(f"{name} {handle}: KX_LINK {link_of(ref) or 'missing'}, "
                            f"not {PIECE_LINK}")
        attrs = route.attributes(ref)
        if not route.same_value(attrs.get("S401"), LEVEL):
            problems.append(f"{name} {handle}: S401 {attrs.get('S401')}, not {LEVEL:g}")
        marks = route.world_points(doc, ref, LENGTH)
        length = math.dist(marks[0], marks[1]) if len(marks) >= 2 else 0.0
        if len(marks) >= 2:
            if not route.same_value(attrs.get("S304"), round(length)):
                problems.append(f"{name} {handle}: S304 {attrs.get('S304')}, not the length "
                                f"points' distance {length:g}")
        else:
            problems.append(f"{name} {handle}: {len(marks)} length points, not 2")
        block = doc.blocks.get(ref.dxf.name)
        texts = list(block.query("TEXT")) if block is not None else []
        fits = length >= NOTE_LENGTH + NOTE_MARGIN
        if fits and not texts:
            problems.append(f"{name} {handle}: {length:g} long, room for its notes, and none")
        elif texts and not fits:
            problems.append(f"{name} {handle}: {length:g} long, too short for its notes, and "
                            "carries some")
        elif texts:
            box = check_note(doc, handle, name, ref, texts, problems)
            if box is not None:
                notes[handle] = box
    if len(notes) < 2:
        problems.append(f"{len(notes)} pieces carry their notes, not the two after the bend "
                        "and the tee")
    return notes


def check_notes_apart(doc, parts, notes, problems):
    """No note runs into another, nor into a line of any part."""
    boxes = sorted(notes.items())
    for i, (first, a) in enumerate(boxes):
        for second, b in boxes[i + 1:]:
            if a.intersects(b):
                problems.append(f"the notes of {first} and {second} run into each other")
    for handle, box in boxes:
        for other, (name, ref) in parts.items():
            for start, end, layer in world_lines(doc, ref):
                if layer.upper().startswith("_KX_") or start == end:
                    continue
                if box.intersects(LineString([start, end])):
                    problems.append(f"the notes of {handle} run into a line of {name} {other}")
                    break


def check_first_run_cut(doc, pieces, problems):
    """The tee opened the first run: no piece runs across x = 2500 on y = 0."""
    for handle, (name, ref) in pieces.items():
        ends = route.world_points(doc, ref, CONNECT)
        if len(ends) == 2 and all(abs(p[1]) < MEET for p in ends):
            low, high = sorted(p[0] for p in ends)
            if low < TEE_AT[0] - MEET and high > TEE_AT[0] + MEET:
                problems.append(f"{name} {handle} runs on through the tee")


def check_end_lines(doc, parts, pieces, problems):
    """A piece keeps no line across its axis at an end where it meets a neighbour."""
    points = [(h, p) for h, (_, ref) in parts.items() for p in route.world_points(doc, ref, CONNECT)]
    for handle, (name, ref) in pieces.items():
        ends = route.world_points(doc, ref, CONNECT)
        if len(ends) != 2:
            continue
        axis = (ends[1][0] - ends[0][0], ends[1][1] - ends[0][1])
        size = math.hypot(*axis) or 1.0
        for end in ends:
            if not any(o != handle and math.dist(end, q) <= MEET for o, q in points):
                continue
            for a, b, layer in world_lines(doc, ref):
                if layer.upper().startswith("_KX_HIDE"):
                    continue
                along = ((b[0] - a[0]) * axis[0] + (b[1] - a[1]) * axis[1]) / size
                across = math.dist(a, b)
                mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                if across > 1 and abs(along) < 0.01 * across and math.dist(mid, end) < 1:
                    problems.append(f"{name} {handle}: end line at ({end[0]:g},{end[1]:g}) "
                                    "where it meets a neighbour")


def check(doc, problems):
    """The drawing's facts; the outlines of the pieces' notes."""
    parts, pieces, _ = check_parts(doc, problems)
    route.check_group(doc, parts, problems)
    route.check_blocks(doc, problems)
    notes = check_pieces(doc, pieces, problems)
    check_notes_apart(doc, parts, notes, problems)
    check_first_run_cut(doc, pieces, problems)
    route.MEET = MEET
    route.check_free_ends(doc, ((h, ref) for h, (_, ref) in parts.items()), FREE_ENDS, problems)
    check_end_lines(doc, parts, pieces, problems)
    return notes


def check_note_ink(png, notes, problems):
    """The job's picture shows ink inside each note's outline (shrunk by a fifth of the height,
    clear of the rack beside it)."""
    width, height, rows = route.png_ink.read_png(png)
    to_pixel = route.world_to_pixel(route.fit_window(*WINDOW), (width, height))
    for handle, box in sorted(notes.items()):
        inner = box.buffer(-NOTE_HEIGHT / 5)
        x0, y0, x1, y1 = inner.bounds
        left, bottom = to_pixel(x0, y0)
        right, top = to_pixel(x1, y1)
        region = (math.floor(left), math.floor(top), math.ceil(right), math.ceil(bottom))
        if route.png_ink.ink_box_of(rows, WHITE, region) is None:
            problems.append(f"{png.name}: no ink where the notes of {handle} stand")


def main(out_dir):
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    doc, audited = route.audit(drawing)
    problems = [f"{drawing.name}: {p}" for p in audited]
    notes = check(doc, problems) if doc is not None else {}
    for picture in PICTURES:
        png = out / picture
        if not png.is_file():
            problems.append(f"{picture}: not saved")
        elif route.png_ink.ink_share(png) < route.png_ink.NEAR_BLANK_SHARE:
            problems.append(f"{picture}: near-blank")
    if (out / f"{NAME}.png").is_file():
        check_note_ink(out / f"{NAME}.png", notes, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
