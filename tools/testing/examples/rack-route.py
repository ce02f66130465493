#!/usr/bin/python3
"""Checks what examples/rack-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: rack-route.py OUT_DIR
The job draws, from the cable-rack palette, a main-beam rack 300 x 100 at FL 2500 (強電,
幹線設備) along (0,0), (5000,0), (5000,4000) and a branch from the middle of the first run at
(2500,0) down to (2500,-3000). rack-route.dxf must audit clean and hold the route as straight
pieces ("RTM") with KX_LINK "4|0|1|LRDF0|強電|幹線設備|0.0|0", S401 2500 and S304 the distance of
their length points, one bend ("RBL", KX_LINK field 3 "LJDF20") at (5000,0) and one tee ("RBT")
at (2500,0) that cut the first run, all in one anonymous route group; a piece long enough for
them carries the size and level texts "300X100 " and " FL+2500". Every connection point meets
one of a neighbour within 0.1 but the three free ends; no piece keeps an end line where it meets
a neighbour; no block the drag made is left unreferenced. The pictures must show ink. One line
per problem; exit 0 when there is none, 1 otherwise.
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
    print("rack-route: python3-ezdxf is not installed (./kx setup installs it)")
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


def check_pieces(doc, pieces, problems):
    texts_seen = False
    for handle, (name, ref) in sorted(pieces.items()):
        if link_of(ref) != PIECE_LINK:
            problems.append(f"{name} {handle}: KX_LINK {link_of(ref) or 'missing'}, "
                            f"not {PIECE_LINK}")
        attrs = route.attributes(ref)
        if not route.same_value(attrs.get("S401"), LEVEL):
            problems.append(f"{name} {handle}: S401 {attrs.get('S401')}, not {LEVEL:g}")
        marks = route.world_points(doc, ref, LENGTH)
        if len(marks) >= 2:
            length = math.dist(marks[0], marks[1])
            if not route.same_value(attrs.get("S304"), round(length)):
                problems.append(f"{name} {handle}: S304 {attrs.get('S304')}, not the length "
                                f"points' distance {length:g}")
        else:
            problems.append(f"{name} {handle}: {len(marks)} length points, not 2")
        texts = block_texts(doc, ref)
        if texts:
            texts_seen = True
            if sorted(texts) != sorted([SIZE_TEXT, LEVEL_TEXT]):
                problems.append(f"{name} {handle}: texts {texts}, not "
                                f"{[SIZE_TEXT, LEVEL_TEXT]}")
    if not texts_seen:
        problems.append("no piece carries the size and level texts")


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
    parts, pieces, _ = check_parts(doc, problems)
    route.check_group(doc, parts, problems)
    route.check_blocks(doc, problems)
    check_pieces(doc, pieces, problems)
    check_first_run_cut(doc, pieces, problems)
    route.MEET = MEET
    route.check_free_ends(doc, ((h, ref) for h, (_, ref) in parts.items()), FREE_ENDS, problems)
    check_end_lines(doc, parts, pieces, problems)


def main(out_dir):
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    doc, audited = route.audit(drawing)
    problems = [f"{drawing.name}: {p}" for p in audited]
    if doc is not None:
        check(doc, problems)
    for picture in PICTURES:
        png = out / picture
        if not png.is_file():
            problems.append(f"{picture}: not saved")
        elif route.png_ink.ink_share(png) < route.png_ink.NEAR_BLANK_SHARE:
            problems.append(f"{picture}: near-blank")
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
