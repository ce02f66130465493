#!/usr/bin/python3
"""Checks what examples/flex-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: flex-route.py OUT_DIR
flex-route.dxf must audit clean and hold the route as block references of flexible-duct parts
(route kind 2 in KX_LINK, "$P0K" "1" in KX_ATTR, S120 200 and S401 2500), at least the three runs,
all in one route group. The parts' connection points (_KX_CONNECT) meet within 0.5 but the free
ends (0,0), (3000,2000) and (1500,-2000); an elbow (element name "RBL-") sits at the corner (3000,0); a
tee ("Cheese" in its KX_DUCTPARA, which also holds the placement number VsNo and the size D1) sits
at (1500,0), where the branch leaves the first run, its three connection points each the end of
one of its arms (a line from its centre or a bend arc); and no block the drags made is left
without a reference.
route.png shows the route with ink in each quarter of its window the route crosses, palette.png
the palette. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("flex-route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")
symbols = example_checks.load_example_check("flex_symbols")

NAME = "flex-route"
EXPECTED_ATTRS = {"$P0K": "1", "S120": "200", "S401": "2500"}
FREE_ENDS = [(0.0, 0.0), (3000.0, 2000.0), (1500.0, -2000.0)]
# The branch's tee: the part inserted there, the tee form its KX_DUCTPARA names and the
# connection points its arms reach.
TEE_AT = (1500.0, 0.0)
TEE_POINTS = 3
TEE_FORM = "Cheese"
TEE_ITEMS = ("複線PG", "VsNo", "D1")
# The corner's elbow: the element name of its block begins so.
ELBOW_AT = (3000.0, 0.0)
ELBOW_PREFIX = "RBL-"
MEET = 0.5
WHITE = (255, 255, 255)
# The route's picture window (x0, y0, x1, y1) as the script takes it.
WINDOW = (-400.0, -2400.0, 3400.0, 2400.0)


def check_parts(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if not link or not link[0].startswith("2|"):
            continue
        parts[ref.dxf.handle] = ref
        attrs = route.attributes(ref)
        for item, value in EXPECTED_ATTRS.items():
            if route.number(attrs.get(item, "")) != route.number(value) and \
                    attrs.get(item) != value:
                problems.append(f"part {ref.dxf.handle}: {item} is {attrs.get(item)!r}, "
                                f"not {value!r}")
    if len(parts) < 3:
        problems.append(f"{len(parts)} flexible-duct parts, not the three runs at least")
    return parts


def check_group(doc, parts, problems):
    members = [{e.dxf.handle for e in group} for _, group in doc.groups]
    if not any(set(parts) <= group for group in members):
        problems.append("no group holds every part of the route")


def check_connections(doc, parts, problems):
    route.check_free_ends(doc, parts.items(), FREE_ENDS, problems)


def check_tee_arms(doc, ref, problems):
    block = doc.blocks[ref.dxf.name]
    points = symbols.connect_points(block)
    if len(points) != TEE_POINTS:
        problems.append(f"tee {ref.dxf.handle}: {len(points)} connection points, not {TEE_POINTS}")
    for point in symbols.unreached_connect_points(block):
        problems.append(f"tee {ref.dxf.handle}: no arm reaches its connection point "
                        f"{symbols.shown(point)}")


def check_tee(doc, parts, problems):
    for ref in parts.values():
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        para = route.xdata(ref, "KX_DUCTPARA") or []
        if math.dist(at, TEE_AT) <= MEET and any(
                item.split(":", 1)[0].endswith("PG") and TEE_FORM in item for item in para):
            keys = {item.split(":", 1)[0] for item in para if ":" in item}
            for key in TEE_ITEMS:
                if key not in keys:
                    problems.append(f"tee {ref.dxf.handle}: no {key} in its KX_DUCTPARA")
            check_tee_arms(doc, ref, problems)
            return
    problems.append(f"no tee at ({TEE_AT[0]:g},{TEE_AT[1]:g})")


def check_elbow(doc, parts, problems):
    for ref in parts.values():
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        name = route.element_name(doc, ref.dxf.name)
        if math.dist(at, ELBOW_AT) <= MEET and name.upper().startswith(ELBOW_PREFIX):
            return
    problems.append(f"no {ELBOW_PREFIX} elbow at ({ELBOW_AT[0]:g},{ELBOW_AT[1]:g})")


def check_blocks(doc, problems):
    referenced = set()
    for layout_or_block in doc.blocks:
        for ref in layout_or_block.query("INSERT"):
            referenced.add(ref.dxf.name.lower())
    for block in doc.blocks:
        lower = block.name.lower()
        if lower in referenced or lower.startswith(("*model_space", "*paper_space")):
            continue
        if block.name.startswith("*"):
            problems.append(f"block {block.name} is defined but not referenced")


def check_ink_at(out, name, window, spots, problems):
    """Ink within 12 pixels of each (label, (x, y)) spot of the picture framed on window."""
    png = out / name
    if not png.is_file():
        problems.append(f"{name}: not saved")
        return
    width, height, rows = png_ink.read_png(png)
    to_pixel = route.world_to_pixel(route.fit_window(*window), (width, height))
    for label, (x, y) in spots:
        px, py = to_pixel(x, y)
        box = [row[max(0, int(px) - 12):int(px) + 13]
               for row in rows[max(0, int(py) - 12):int(py) + 13]]
        if not any(pixel != WHITE for row in box for pixel in row):
            problems.append(f"{name}: no ink at the {label} ({x:g},{y:g})")


def check_route_picture(out, problems):
    """Ink where each run lies: along y = 0, along x = 3000 above it and at the branch's end."""
    check_ink_at(out, "route.png", WINDOW,
                 (("first run", (750.0, 0.0)), ("second run", (3000.0, 1000.0)),
                  ("branch's end", (1480.0, -1960.0))), problems)


def main(out):
    out = Path(out)
    doc, problems = route.audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_parts(doc, problems)
        check_group(doc, parts, problems)
        check_connections(doc, parts, problems)
        check_tee(doc, parts, problems)
        check_elbow(doc, parts, problems)
        check_blocks(doc, problems)
    check_route_picture(out, problems)
    problems += png_ink.picture_problems(out, ["palette.png"], WHITE)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
