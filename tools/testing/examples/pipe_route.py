#!/usr/bin/python3
"""Checks what examples/pipe_route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: pipe_route.py OUT_DIR
The job draws, from the pipe palette, a single-line steel supply pipe (給水, 鋼管, SGP) of size 50
at FL 2500 along (0,0), (6000,0), (6000,4000) with an elbow, on to (6000,7000) in size 40 through
a reducer, and a branch from the middle of the first run down to (3000,-3000) on a tee. In
pipe_route.dxf the drawing must audit clean and leave no preview block; its "RT" pieces must
cover exactly the five straight stretches (the first run cut by the tee, the run to the corner,
the run on from it with its short piece at the reducer, the branch), with one elbow, one reducer
and one tee; the reducer shows its single-line symbol (a closed outline across the run on the
route's layer, wider at its 50 end than at its 40 end); every part's link, attribute rows, layer and connection points, the pieces' notes
and the one anonymous group of the route are checked, with the items the hand-over reads (the
use's category, middle-class code, system, line number, the empty area item; a piece's SSP1 its
S120, a fitting's S120 its port sizes). The drawing's picture must show ink where
the drawing has it and each text drawn; the other pictures must not be blank. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    import ezdxf.bbox  # noqa: F401
except ImportError:
    print("pipe_route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

from example_checks import load_example_check  # noqa: E402

# The duct route's check reads records, points and pictures the same way.
duct = load_example_check("duct-route")

NAME = "pipe_route"
MEET = 0.5
# How much two notes' boxes may share each way (the texts' own margins) before they run into each
# other.
NOTE_CLEARANCE = 1.0
# The straight stretches (start, end, the size of the piece reaching the end), the run up from the
# corner split where the reducer stands (drawn where the size changed, at (6000,4000)).
SIZE_CHANGE = (6000.0, 4000.0)
# How far from the size change the reducer may stand: its mark reaches 300 each way.
REDUCER_SLACK = 400.0
# The reducer's symbol at the drawing's scale: at least this wide across the run at its larger
# end (a joint tick across the line is not a reducer).
REDUCER_SYMBOL_WIDTH = 100.0
# Which way the run goes on from the size change in size 40.
SMALLER_SIDE = (0.0, 1.0)


def stretches(split):
    return [((0, 0), (3000, 0), "50"), ((3000, 0), (6000, 0), "50"),
            ((6000, 0), split, "50"), (split, (6000, 7000), "40"),
            ((3000, 0), (3000, -3000), "50")]


SHORT_PIECE_SIZES = {3: ("50", "40")}
FREE_ENDS = [(0.0, 0.0), (6000.0, 7000.0), (3000.0, -3000.0)]
# The fittings by the start of their element name, with their SSP1.
FITTINGS = {"RBL9": "50x50", "RBRD": "50x40", "RBT9": "50x50x50"}
PIECE = "RT"
OUTSIDE_DIAMETERS = {"50": "60.5", "40": "48.6"}
# The link record's head: route kind 1, the route table's folders and product, the material.
LINK_HEAD = ["1", "給水", "鋼管", "KX01", "SGP"]
# $P01: the display factor of the drawing scale 1:100.
EVERYWHERE = {"S401": "2500", "$TCB": "COP", "S040": "SGP", "$P01": "1"}
# What the hand-over reads, from the use's route table (鋼管.csv): the take-off's category and
# middle-class code, the system of the NF export, the area item (empty until an area is applied).
HANDOVER = {"S501": "P01", "S502": "P010", "S008": "CW1", "S966": ""}
# The NF export's line numbers: the run (its tee among it) is line 1, the branch drawn from the
# tee down to (3000,-3000) a line of its own, 2.
RUN_LINE, BRANCH_LINE, BRANCH_X = "1", "2", 3000.0
# A piece's link fields 5 and 6 (a fitting's 6 and 7, after its view number): the single-line
# linetype and line weight of the use (鋼管.pro), the linetype in any case, on every piece and
# fitting, the branch started on a pick of the first run as well as the run.
USE_LINETYPE, USE_WEIGHT = "CONTINUOUS", "25"
ROUTE_LAYER = "_KX_配管_給水"
SIZE_NOTE_LAYER, HEIGHT_NOTE_LAYER = "_KX_経路サイズ", "_KX_高さ"
NOTE_LAYERS = {SIZE_NOTE_LAYER, HEIGHT_NOTE_LAYER}
HEIGHT_NOTE = "FL+2500"
PICTURE_SIZE = (800, 600)
OTHER_PICTURES = ("preview-elbow.png", "pipe_route-detail.png")
WHITE = (255, 255, 255)


def link_fields(ref):
    link = duct.xdata(ref, "KX_LINK")
    fields = "|".join(link).split("|") if link else []
    while fields and fields[-1] == "":
        fields.pop()
    return fields


def route_parts(doc):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = duct.element_name(doc, ref.dxf.name)
        if name.startswith(("RT", "RB")):
            parts[ref.dxf.handle] = (name, ref)
    return parts


def fitting_kind(name):
    return next((k for k in FITTINGS if name.startswith(k)), None)


def check_kinds(parts, problems):
    pieces, fittings = [], {}
    for handle, (name, _) in sorted(parts.items()):
        kind = fitting_kind(name)
        if kind is not None:
            fittings.setdefault(kind, []).append(handle)
        elif name.startswith(PIECE):
            pieces.append(handle)
        else:
            problems.append(f"{name} {handle}: a route part that is no piece, elbow, reducer "
                            "or tee")
    for kind in FITTINGS:
        count = len(fittings.get(kind, []))
        if count != 1:
            problems.append(f"{count} fittings named {kind}..., not 1")
    return pieces, fittings


def on_stretch(p, stretch):
    (a, b, _) = stretch
    length = math.dist(a, b)
    along = ((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1])) / length
    return abs(duct.cross(a, b, p)) / length <= MEET and -MEET <= along <= length + MEET, along


def reducer_split(parts, fittings, problems):
    """Where the run up from the corner changes size: the reducer's centre, when it stands on the
    run near the size change."""
    for handle in fittings.get("RBRD", []):
        name, ref = parts[handle]
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if abs(at[0] - SIZE_CHANGE[0]) <= MEET and abs(at[1] - SIZE_CHANGE[1]) <= REDUCER_SLACK:
            return at
        problems.append(f"{name} {handle}: at ({at[0]:.1f},{at[1]:.1f}), not on the run within "
                        f"{REDUCER_SLACK:g} of ({SIZE_CHANGE[0]:g},{SIZE_CHANGE[1]:g})")
    return SIZE_CHANGE


def outline_points(entity):
    if entity.dxftype() == "LWPOLYLINE" and entity.closed:
        return [tuple(p) for p in entity.get_points("xy")]
    if entity.dxftype() == "POLYLINE" and entity.is_closed:
        return [(v.dxf.location.x, v.dxf.location.y) for v in entity.vertices]
    return None


def check_reducer_symbol(parts, fittings, problems):
    """The reducer's symbol: a closed outline on the route's layer across the run, its larger end
    (the 50 side) wider than its smaller end (the 40 side) and at least REDUCER_SYMBOL_WIDTH
    across."""
    along = SMALLER_SIDE
    across = (-along[1], along[0])
    for handle in fittings.get("RBRD", []):
        name, ref = parts[handle]
        outlines = [pts for e in ref.virtual_entities()
                    if e.dxf.layer == ROUTE_LAYER and (pts := outline_points(e))]
        best = None
        for pts in outlines:
            a = [p[0] * along[0] + p[1] * along[1] for p in pts]
            c = [p[0] * across[0] + p[1] * across[1] for p in pts]

            def spread(end):
                ends = [ci for ai, ci in zip(a, c) if abs(ai - end) <= MEET]
                return max(ends) - min(ends) if ends else 0.0
            larger, smaller = spread(min(a)), spread(max(a))
            if best is None or larger > best[0]:
                best = (larger, smaller)
        if best is None:
            problems.append(f"{name} {handle}: no reducer symbol (no closed outline on "
                            f"{ROUTE_LAYER})")
        elif best[0] < REDUCER_SYMBOL_WIDTH or best[0] <= best[1]:
            problems.append(f"{name} {handle}: its symbol is {best[0]:.0f} across at the 50 end "
                            f"and {best[1]:.0f} at the 40 end, not at least "
                            f"{REDUCER_SYMBOL_WIDTH:g} and narrowing towards 40")


def check_stretches(doc, parts, pieces, split, problems):
    """Each piece lies on one stretch; each stretch's pieces cover it end to end, the one reaching
    its end in the stretch's size."""
    route = stretches(split)
    covered = {i: [] for i in range(len(route))}
    for handle in pieces:
        name, ref = parts[handle]
        ends = duct.world_points(doc, ref, "_KX_LENGTH")
        if len(ends) != 2:
            problems.append(f"{name} {handle}: {len(ends)} length points, not 2")
            continue
        homes = [i for i, s in enumerate(route)
                 if all(on_stretch(p, s)[0] for p in ends)]
        if len(homes) != 1:
            problems.append(f"{name} {handle}: from ({ends[0][0]:.1f},{ends[0][1]:.1f}) to "
                            f"({ends[1][0]:.1f},{ends[1][1]:.1f}) on no one stretch of the route")
            continue
        span = sorted(on_stretch(p, route[homes[0]])[1] for p in ends)
        covered[homes[0]].append((span[0], span[1], handle))
    for i, (a, b, size) in enumerate(route):
        spans = sorted(covered[i])
        reach, gaps = 0.0, []
        for start, end, _ in spans:
            if start > reach + MEET:
                gaps.append((reach, start))
            reach = max(reach, end)
        length = math.dist(a, b)
        if reach < length - MEET:
            gaps.append((reach, length))
        if gaps:
            problems.append(f"the stretch {a}-{b}: not covered by pieces at "
                            + ", ".join(f"{g0:.0f}..{g1:.0f}" for g0, g1 in gaps))
        for start, end, handle in spans:
            pname, ref = parts[handle]
            got = duct.attributes(ref).get("S120")
            allowed = (size,) if end >= length - MEET else SHORT_PIECE_SIZES.get(i, (size,))
            if got not in allowed:
                problems.append(f"{pname} {handle}: S120 {got}, not {' or '.join(allowed)}")
    return covered


def check_records(doc, parts, problems):
    for handle, (name, ref) in sorted(parts.items()):
        where = f"{name} {handle}"
        fields = link_fields(ref)
        if fields[:len(LINK_HEAD)] != LINK_HEAD:
            problems.append(f"{where}: KX_LINK {'|'.join(fields) or 'missing'}, not "
                            f"{'|'.join(LINK_HEAD)}|...")
        if not fields or fields[-1] != "0":
            problems.append(f"{where}: KX_LINK ends with {fields[-1] if fields else None}, "
                            "not 0")
        attrs = duct.attributes(ref)
        for key, value in {**EVERYWHERE, **HANDOVER}.items():
            if attrs.get(key) != value:
                problems.append(f"{where}: KX_ATTR {key} {attrs.get(key)}, not {value}")
        on_branch = (name.startswith("RT") and abs(ref.dxf.insert.x - BRANCH_X) < MEET
                     and ref.dxf.insert.y < -MEET)
        line = BRANCH_LINE if on_branch else RUN_LINE
        if attrs.get("S037") != line:
            problems.append(f"{where}: KX_ATTR S037 {attrs.get('S037')}, not {line}")
        kind = fitting_kind(name)
        if kind is not None:
            if len(fields) < 6 or fields[5] != "01":
                problems.append(f"{where}: KX_LINK field 5 "
                                f"{fields[5] if len(fields) > 5 else None}, not 01")
            if len(fields) < 8 or fields[7] != USE_WEIGHT:
                problems.append(f"{where}: KX_LINK field 7 "
                                f"{fields[7] if len(fields) > 7 else None}, not the use's line "
                                f"weight {USE_WEIGHT}")
            for key in ("SSP1", "S120"):
                if attrs.get(key) != FITTINGS[kind]:
                    problems.append(f"{where}: KX_ATTR {key} {attrs.get(key)}, not "
                                    f"{FITTINGS[kind]}")
        else:
            linetype = fields[5] if len(fields) > 5 else None
            weight = fields[6] if len(fields) > 6 else None
            if linetype is None or linetype.upper() != USE_LINETYPE or weight != USE_WEIGHT:
                problems.append(f"{where}: KX_LINK fields 5 and 6 {linetype} {weight}, not the "
                                f"use's linetype and line weight {USE_LINETYPE} {USE_WEIGHT}")
            size = attrs.get("S120")
            if attrs.get("SSP1") != size:
                problems.append(f"{where}: KX_ATTR SSP1 {attrs.get('SSP1')}, not its size {size}")
            wanted = OUTSIDE_DIAMETERS.get(size)
            if wanted is not None and attrs.get("$P40") != wanted:
                problems.append(f"{where}: KX_ATTR $P40 {attrs.get('$P40')}, not {wanted} "
                                f"(size {size})")
        if ref.dxf.layer != ROUTE_LAYER:
            problems.append(f"{where}: on layer {ref.dxf.layer}, not {ROUTE_LAYER}")


def rounded(value):
    """Halves away from zero, as the drawing's numbers are rounded (Python's round goes to even)."""
    return int(math.floor(value + 0.5))


def check_lengths(doc, parts, pieces, problems):
    for handle in pieces:
        name, ref = parts[handle]
        ends = duct.world_points(doc, ref, "_KX_LENGTH")
        if len(ends) != 2:
            continue
        length = rounded(math.dist(*ends))
        stored = duct.attributes(ref).get("S304")
        if duct.number(stored) != length:
            problems.append(f"{name} {handle}: S304 {stored}, not {length} (its length points "
                            f"{math.dist(*ends):.2f} apart)")


def check_notes(doc, parts, pieces, problems):
    for handle in pieces:
        name, ref = parts[handle]
        block = doc.blocks.get(ref.dxf.name)
        texts = {(t.dxf.layer, t.dxf.text) for t in block.query("TEXT")} if block else set()
        size = duct.attributes(ref).get("S120")
        for layer, text in ((SIZE_NOTE_LAYER, f"{size}A"), (HEIGHT_NOTE_LAYER, HEIGHT_NOTE)):
            if (layer, text) not in texts:
                problems.append(f"{name} {handle}: no note {text!r} on {layer}")


def note_boxes(parts):
    """Each note text of the pieces with its box in the drawing: (piece handle, text, (x0, y0),
    (x1, y1))."""
    boxes = []
    for handle, (_, ref) in parts.items():
        for entity in ref.virtual_entities():
            if entity.dxftype() != "TEXT" or entity.dxf.layer not in NOTE_LAYERS:
                continue
            box = ezdxf.bbox.extents([entity])
            if box.has_data:
                boxes.append((handle, entity.dxf.text, (box.extmin.x, box.extmin.y),
                              (box.extmax.x, box.extmax.y)))
    return boxes


def check_notes_apart(parts, problems):
    """No two notes run into each other: their boxes share no area."""
    boxes = note_boxes(parts)
    for i, (handle, text, low, high) in enumerate(boxes):
        for other, other_text, other_low, other_high in boxes[i + 1:]:
            overlap_x = min(high[0], other_high[0]) - max(low[0], other_low[0])
            overlap_y = min(high[1], other_high[1]) - max(low[1], other_low[1])
            if overlap_x > NOTE_CLEARANCE and overlap_y > NOTE_CLEARANCE:
                problems.append(f"the note {text!r} of {handle} runs into {other_text!r} of "
                                f"{other} ({overlap_x:.0f} x {overlap_y:.0f} shared)")


def check_connections(doc, parts, problems):
    """The parts' connection points meet in one chain, leaving the three free ends."""
    points = [(handle, p) for handle, (_, ref) in parts.items()
              for p in duct.world_points(doc, ref, "_KX_CONNECT")]
    links = {handle: set() for handle in parts}
    free = []
    for handle, p in points:
        meets = {other for other, q in points if other != handle and math.dist(p, q) <= MEET}
        links[handle] |= meets
        if not meets:
            free.append(p)
    expected = list(FREE_ENDS)
    for p in free:
        match = next((e for e in expected if math.dist(e, p) <= MEET), None)
        if match is None:
            problems.append(f"connection point ({p[0]:.2f},{p[1]:.2f}) meets no other part")
        else:
            expected.remove(match)
    for e in expected:
        problems.append(f"no free end at ({e[0]:g},{e[1]:g})")
    if parts:
        seen, todo = set(), [next(iter(parts))]
        while todo:
            handle = todo.pop()
            if handle not in seen:
                seen.add(handle)
                todo += links[handle] - seen
        if len(seen) != len(parts):
            apart = sorted(parts[h][0] for h in set(parts) - seen)
            problems.append(f"the route's parts do not make one chain: {', '.join(apart)} "
                            "apart")


def check_other_pictures(out, problems):
    for name in OTHER_PICTURES:
        png = out / name
        if not png.is_file():
            problems.append(f"{name}: not saved")
        elif png_ink.ink_box(png, WHITE) is None:
            problems.append(f"{name}: blank")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    drawing = out / f"{NAME}.dxf"
    doc, audit_problems = duct.audit(drawing)
    problems += [f"{drawing.name}: {p}" for p in audit_problems]
    if doc is not None:
        parts = route_parts(doc)
        pieces, fittings = check_kinds(parts, problems)
        check_stretches(doc, parts, pieces, reducer_split(parts, fittings, problems), problems)
        check_reducer_symbol(parts, fittings, problems)
        duct.check_group(doc, parts, problems)
        duct.check_blocks(doc, problems)
        check_records(doc, parts, problems)
        check_lengths(doc, parts, pieces, problems)
        check_notes(doc, parts, pieces, problems)
        check_notes_apart(parts, problems)
        duct.check_upright_texts(doc, parts, problems)
        check_connections(doc, parts, problems)
        png = out / f"{NAME}.png"
        if png.is_file():
            duct.check_drawing_picture(doc, png, problems)
        else:
            problems.append(f"{png.name}: not saved")
    duct.check_window_pictures(out, problems)
    check_other_pictures(out, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
