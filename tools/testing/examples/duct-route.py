#!/usr/bin/python3
"""Checks what examples/duct-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-route.py OUT_DIR
The job draws, from the duct palette, a rectangular supply duct (W 400, H 300, FL 2700, 低圧 GI,
double line, hatched) along (0,0), (6000,0), (6000,4000) and a branch from (3000,0) to
(3000,-3000). In duct-route.dxf the drawing must audit clean, hold the route as four straight
pieces, one elbow and one tee in one anonymous group with their link, attribute and parameter
records, and its connection points must meet, leaving the three free ends. Every part, the tee
and the two pieces it re-made among them, lies on the route's layer with its outline: no route
reference and no member of its block on layer "0". The pictures must
show ink where the drawing has it. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

# The shared reader is imported from the source tree, which the check leaves as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
    from ezdxf import bbox, recover
except ImportError:
    print("duct-route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "duct-route"
WIDTH, HEIGHT, FL = 400, 300, 2700
# A rectangular duct's stored height is its bottom: the palette's FL at the bottom reference.
STORED_HEIGHT = FL
EXPECTED_ATTRS = {"S121": WIDTH, "S122": HEIGHT, "S303": "SA", "STYP": "低圧", "SZAI": "GI",
                  "S401": STORED_HEIGHT}
LINK_HEAD = ["2", "角ダクト", "給気", "SA"]
FREE_ENDS = [(0.0, 0.0), (6000.0, 4000.0), (3000.0, -3000.0)]
MEET = 0.5
ELBOW_CODE = "LJD120"
TEE_CODES = ("LJD140", "LJD14A", "LJD141")
# Element name prefixes of the route's parts: straight pieces, elbows, tees; any other route
# part block starts with "RB" or "RT".
PIECE, ELBOW, TEE = "RTM-", "RBL", "RBT"
ROUTE_PART_PREFIXES = ("RB", "RT")
# The drawing's picture: hostcad's --render size, fitted to the drawn extents and 5% about them.
PICTURE_SIZE = (800, 600)
PICTURES = ("palette.png", "palette-after.png", f"{NAME}.png")
INK_SLACK_PX = 1.0
WHITE = (255, 255, 255)


def xdata(entity, app):
    try:
        return [str(value) for _, value in entity.get_xdata(app)]
    except Exception:
        return None


def element_name(doc, block_name):
    block = doc.blocks.get(block_name)
    if block is None:
        return block_name
    values = xdata(block.block_record, "KX_ELEMENT")
    return values[0] if values else block_name


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def same_value(actual, expected):
    """Numbers compare as numbers ("400" and "400.0" are one value), texts as they are."""
    if isinstance(expected, (int, float)):
        value = number(actual)
        return value is not None and abs(value - expected) < 1e-6
    return actual == expected


def audit(path):
    try:
        doc, recovered = recover.readfile(str(path))
    except (IOError, ezdxf.DXFStructureError) as exc:
        return None, [f"cannot read: {exc}"]
    problems = [f"recover: {e.message}" for e in recovered.errors]
    problems += [f"recover fixed: {f.message}" for f in recovered.fixes]
    audited = doc.audit()
    problems += [f"audit: {e.message}" for e in audited.errors]
    problems += [f"audit fixed: {f.message}" for f in audited.fixes]
    return doc, problems


def attributes(ref):
    """The KX_ATTR items by id (element 0 is the record's head)."""
    items = {}
    for item in (xdata(ref, "KX_ATTR") or [])[1:]:
        fields = item.split("|")
        if len(fields) > 1:
            items[fields[0]] = fields[1]
    return items


def para_items(ref):
    """The KX_DUCTPARA items as key -> value ("KEY:value"; an item without ":" keeps all)."""
    items = {}
    for item in xdata(ref, "KX_DUCTPARA") or []:
        key, _, value = item.partition(":")
        items.setdefault(key, value)
    return items


def world_points(doc, ref, layer):
    """The reference's points on layer inside its block, in world XY."""
    block = doc.blocks.get(ref.dxf.name)
    if block is None:
        return []
    angle = math.radians(ref.dxf.get("rotation", 0.0))
    sx, sy = ref.dxf.get("xscale", 1.0), ref.dxf.get("yscale", 1.0)
    base = block.block.dxf.get("base_point", (0.0, 0.0, 0.0))
    points = []
    for point in block.query("POINT"):
        if point.dxf.layer != layer:
            continue
        x = (point.dxf.location.x - base[0]) * sx
        y = (point.dxf.location.y - base[1]) * sy
        points.append((ref.dxf.insert.x + x * math.cos(angle) - y * math.sin(angle),
                       ref.dxf.insert.y + x * math.sin(angle) + y * math.cos(angle)))
    return points


def check_parts(doc, problems):
    msp = doc.modelspace()
    parts = {}
    for ref in msp.query("INSERT"):
        name = element_name(doc, ref.dxf.name)
        if name.startswith(ROUTE_PART_PREFIXES):
            parts[ref.dxf.handle] = (name, ref)
    pieces = [h for h, (n, _) in parts.items() if n.startswith(PIECE)]
    elbows = [h for h, (n, _) in parts.items() if n.startswith(ELBOW)]
    tees = [h for h, (n, _) in parts.items() if n.startswith(TEE)]
    if len(pieces) != 4:
        problems.append(f"{len(pieces)} straight pieces ({PIECE}), not 4")
    if len(elbows) != 1:
        problems.append(f"{len(elbows)} elbows ({ELBOW}), not 1")
    if len(tees) != 1:
        problems.append(f"{len(tees)} tees ({TEE}), not 1")
    others = sorted(n for n, _ in parts.values() if not n.startswith((PIECE, ELBOW, TEE)))
    if others:
        problems.append(f"route parts besides the pieces, elbow and tee: {', '.join(others)}")
    return parts, pieces, elbows, tees


def check_layers(doc, parts, problems):
    """No route reference and no member of a route part's block lies on layer "0": the tee split
    and the pieces it re-makes take the route's layer as the drag's first pieces do."""
    for handle, (name, ref) in sorted(parts.items()):
        if ref.dxf.layer == "0":
            problems.append(f"{name} ({handle}) lies on layer 0")
        block = doc.blocks.get(ref.dxf.name)
        on_zero = [e.dxftype() for e in block if e.dxf.layer == "0"] if block is not None else []
        if on_zero:
            problems.append(f"{name} ({handle}): {len(on_zero)} members of its block on layer 0 "
                            f"({', '.join(sorted(set(on_zero)))})")


def check_group(doc, parts, problems):
    handles = set(parts)
    holding = [(name, group) for name, group in doc.groups
               if handles & {e.dxf.handle for e in group}]
    if len(holding) != 1:
        problems.append(f"the route's parts are in {len(holding)} groups, not one")
        return
    name, group = holding[0]
    members = {e.dxf.handle for e in group}
    if members != handles:
        problems.append(f"group {name} holds {len(members)} entities, not the {len(handles)} "
                        f"route parts (missing {sorted(handles - members)}, "
                        f"besides {sorted(members - handles)})")
    if not name.startswith("*") or group.dxf.get("unnamed", 0) != 1:
        problems.append(f"group {name} is not anonymous")


def check_blocks(doc, problems):
    """No block the drag made is left defined without a reference: the route's parts and their
    previews are anonymous blocks, so no anonymous block (but the layouts) and no block named as
    a route part may stand unreferenced."""
    referenced = set()
    for layout_or_block in doc.blocks:
        for ref in layout_or_block.query("INSERT"):
            referenced.add(ref.dxf.name.lower())
    for block in doc.blocks:
        lower = block.name.lower()
        if lower in referenced or lower.startswith(("*model_space", "*paper_space")):
            continue
        name = element_name(doc, block.name)
        if block.name.startswith("*") or name.startswith(ROUTE_PART_PREFIXES):
            problems.append(f"block {block.name} ({name}) is defined but not referenced")


def check_records(parts, problems):
    for handle, (name, ref) in sorted(parts.items()):
        link = xdata(ref, "KX_LINK")
        fields = "|".join(link).split("|") if link else []
        if fields[:len(LINK_HEAD)] != LINK_HEAD or len(fields) < 2 or fields[-2] != "1":
            problems.append(f"{name} {handle}: KX_LINK {'|'.join(fields) or 'missing'}, "
                            f"not {'|'.join(LINK_HEAD)}|...|1|...")
        attrs = attributes(ref)
        for key, expected in EXPECTED_ATTRS.items():
            if not same_value(attrs.get(key), expected):
                problems.append(f"{name} {handle}: KX_ATTR {key} {attrs.get(key)}, "
                                f"not {expected}")


def check_lengths(doc, parts, pieces, problems):
    """A piece's S304 is its length between the points that measure it (on _KX_LENGTH: at a
    fitting the fitting's centre, past the arm its connection point stands on), rounded; its
    connection points lie on that line."""
    for handle in pieces:
        name, ref = parts[handle]
        ends = world_points(doc, ref, "_KX_LENGTH")
        connects = world_points(doc, ref, "_KX_CONNECT")
        if len(ends) != 2 or len(connects) != 2:
            problems.append(f"{name} {handle}: {len(ends)} length and {len(connects)} connection "
                            "points, not 2 and 2")
            continue
        length = math.dist(ends[0], ends[1])
        stored = number(attributes(ref).get("S304"))
        if stored is None or stored != round(length):
            problems.append(f"{name} {handle}: S304 {attributes(ref).get('S304')}, not "
                            f"{round(length)} (its length points {length:.2f} apart)")
        for p in connects:
            if length > 0 and abs(cross(ends[0], ends[1], p)) / length > MEET:
                problems.append(f"{name} {handle}: connection point ({p[0]:.2f},{p[1]:.2f}) "
                                "off the line of its length points")


def cross(a, b, p):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])


def check_paras(parts, elbows, tees, problems):
    for handle in elbows:
        name, ref = parts[handle]
        items = para_items(ref)
        wanted = {"複線PG": ELBOW_CODE, "A2": "90.000000"}
        for key, value in wanted.items():
            if items.get(key) != value:
                problems.append(f"{name} {handle}: KX_DUCTPARA {key}:{items.get(key)}, "
                                f"not {value}")
        if items.get("VsNo") not in ("1", "2"):
            problems.append(f"{name} {handle}: KX_DUCTPARA VsNo:{items.get('VsNo')}, not 1 or 2")
        for key, value in (("W1", WIDTH), ("W2", WIDTH), ("H1", HEIGHT), ("H2", HEIGHT)):
            if not same_value(items.get(key), value):
                problems.append(f"{name} {handle}: KX_DUCTPARA {key}:{items.get(key)}, "
                                f"not {value}")
    for handle in tees:
        name, ref = parts[handle]
        code = para_items(ref).get("複線PG")
        if code not in TEE_CODES:
            problems.append(f"{name} {handle}: KX_DUCTPARA 複線PG:{code}, not a tee code "
                            f"({', '.join(TEE_CODES)})")


def check_upright_texts(doc, parts, problems):
    """The pieces' size and height texts read from the bottom or from the right of the drawing:
    their angle in the drawing is above -90 and at most 90 degrees."""
    for handle, (name, ref) in sorted(parts.items()):
        block = doc.blocks.get(ref.dxf.name)
        for text in block.query("TEXT") if block is not None else []:
            angle = (ref.dxf.get("rotation", 0.0) + text.dxf.get("rotation", 0.0)) % 360.0
            if 90.0 + 1e-6 < angle <= 270.0 + 1e-6:
                problems.append(f"{name} {handle}: the text {text.dxf.text!r} stands at "
                                f"{angle:g} degrees, upside down")


def check_free_ends(doc, refs, free_ends, problems):
    """Every connection point of the (handle, block reference) pairs meets one of another part
    within MEET, but the free ends, each of which is one of free_ends."""
    points = [(handle, p) for handle, ref in refs
              for p in world_points(doc, ref, "_KX_CONNECT")]
    free = []
    for handle, p in points:
        if not any(other != handle and math.dist(p, q) <= MEET for other, q in points):
            free.append(p)
    expected = list(free_ends)
    for p in free:
        match = next((e for e in expected if math.dist(e, p) <= MEET), None)
        if match is None:
            problems.append(f"connection point ({p[0]:.2f},{p[1]:.2f}) meets no other part")
        else:
            expected.remove(match)
    for e in expected:
        problems.append(f"no free end at ({e[0]:g},{e[1]:g})")


def check_connections(doc, parts, problems):
    check_free_ends(doc, ((handle, ref) for handle, (_, ref) in parts.items()), FREE_ENDS,
                    problems)


def fit_window(x0, y0, x1, y1):
    """The window hostcad's fitted picture shows: 5% of each side's size beyond it (a side with
    no size takes the other's margin)."""
    mx, my = (x1 - x0) * 0.05, (y1 - y0) * 0.05
    if mx == 0:
        mx = my
    if my == 0:
        my = mx
    return x0 - mx, y0 - my, x1 + mx, y1 + my


def world_to_pixel(window, size):
    """The map of a window centred in a picture of size, in proportion, Y down in pixels."""
    x0, y0, x1, y1 = window
    width, height = size
    scale = min(width / (x1 - x0), height / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2

    def to_pixel(x, y):
        return width / 2 + (x - cx) * scale, height / 2 - (y - cy) * scale
    return to_pixel


def check_drawing_picture(doc, png, problems):
    width, height, rows = png_ink.read_png(png)
    if (width, height) != PICTURE_SIZE:
        problems.append(f"{png.name}: {width} x {height}, not "
                        f"{PICTURE_SIZE[0]} x {PICTURE_SIZE[1]}")
        return
    box = bbox.extents(doc.modelspace())
    if not box.has_data:
        problems.append("the drawing has no extents")
        return
    to_pixel = world_to_pixel(fit_window(box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y),
                              PICTURE_SIZE)
    left, bottom = to_pixel(box.extmin.x, box.extmin.y)
    right, top = to_pixel(box.extmax.x, box.extmax.y)
    ink = png_ink.ink_box_of(rows, WHITE)
    if ink is None:
        problems.append(f"{png.name}: blank")
        return
    for side, seen, computed in zip(("left", "top", "right", "bottom"), ink,
                                    (left, top, right, bottom)):
        if abs(seen - computed) > INK_SLACK_PX:
            problems.append(f"{png.name}: ink {side} at {seen} px, the drawing's extents at "
                            f"{computed:.1f} px")
    check_text_runs(doc, rows, to_pixel, problems, png.name)


def text_boxes(doc):
    """The texts of model space and of the blocks its references show: (text, world box)."""
    found = []

    def add(text, transform):
        try:
            box = bbox.extents([text])
        except Exception:
            return
        if not box.has_data:
            return
        corners = [transform(x, y) for x in (box.extmin.x, box.extmax.x)
                   for y in (box.extmin.y, box.extmax.y)]
        xs, ys = [c[0] for c in corners], [c[1] for c in corners]
        found.append((text.dxf.text, (min(xs), min(ys), max(xs), max(ys))))

    msp = doc.modelspace()
    for text in msp.query("TEXT"):
        add(text, lambda x, y: (x, y))
    for ref in msp.query("INSERT"):
        block = doc.blocks.get(ref.dxf.name)
        if block is None:
            continue
        angle = math.radians(ref.dxf.get("rotation", 0.0))
        ix, iy = ref.dxf.insert.x, ref.dxf.insert.y

        def transform(x, y, a=angle, ix=ix, iy=iy):
            return ix + x * math.cos(a) - y * math.sin(a), iy + x * math.sin(a) + y * math.cos(a)
        for text in block.query("TEXT"):
            if text.dxf.text.strip():
                add(text, transform)
    return found


def check_text_runs(doc, rows, to_pixel, problems, picture):
    """Each text is drawn: ink more than one pixel wide where it stands."""
    for text, (x0, y0, x1, y1) in text_boxes(doc):
        left, bottom = to_pixel(x0, y0)
        right, top = to_pixel(x1, y1)
        ink = png_ink.ink_box_of(rows, WHITE, (math.floor(left), math.floor(top),
                                               math.ceil(right), math.ceil(bottom)))
        if ink is None or ink[2] - ink[0] < 1:
            problems.append(f"{picture}: the text {text!r} has no ink where it stands")


def check_window_pictures(out, problems):
    """A window's picture is the window with its frame: its ink reaches every edge."""
    for name in PICTURES[:2]:
        png = out / name
        if not png.is_file():
            problems.append(f"{name}: not saved")
            continue
        width, height, rows = png_ink.read_png(png)
        ink = png_ink.ink_box_of(rows, WHITE)
        if ink is None:
            problems.append(f"{name}: blank")
            continue
        edges = (0, 0, width - 1, height - 1)
        for side, seen, edge in zip(("left", "top", "right", "bottom"), ink, edges):
            if abs(seen - edge) > INK_SLACK_PX:
                problems.append(f"{name}: ink {side} at {seen} px, the window's edge at {edge} px")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    drawing = out / f"{NAME}.dxf"
    doc, audit_problems = audit(drawing)
    problems += [f"{drawing.name}: {p}" for p in audit_problems]
    if doc is not None:
        parts, pieces, elbows, tees = check_parts(doc, problems)
        check_group(doc, parts, problems)
        check_layers(doc, parts, problems)
        check_blocks(doc, problems)
        check_records(parts, problems)
        check_lengths(doc, parts, pieces, problems)
        check_paras(parts, elbows, tees, problems)
        check_upright_texts(doc, parts, problems)
        check_connections(doc, parts, problems)
        png = out / f"{NAME}.png"
        if png.is_file():
            check_drawing_picture(doc, png, problems)
        else:
            problems.append(f"{png.name}: not saved")
    check_window_pictures(out, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
