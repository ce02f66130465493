#!/usr/bin/python3
"""Checks what examples/wiring_room.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: wiring_room.py OUT_DIR
wiring_room.dxf must audit clean and hold no unreferenced drag, bend or anonymous block. Every
wiring part (KX_LINK of kind 3) has the link "3|電灯コンセント|電灯|天井隠ぺい|VVF|", layer
"E-電灯", colour 3, S401 "2400", S002 "VVF1.6-2C" and S013 "HIDDEN", and all of them, with the
lights and the panel, are in one route group. Route 1 has bends of radius 150 at (3000,0) and
(3000,1500); the piece that leaves L1 carries S390 "300", and KX_KKWIRING
links it and L1 both ways with connection number 1 (route 2's branch splits route 1's first piece:
the half at L1 keeps the link); its last piece ends short of P's
connection point (5700,1500), where the arrow end symbol stands turned to 0 degrees, without
records and in no group, its connection point meeting the piece's end. That piece's S304 is its
length from the corner plus the rounded distance from its end to (5700,1500), and KX_KKWIRING
links it and P both ways with connection number 1. Route 2 splits route 1's first piece into two
pieces that meet a branch block near (1500,0), bends at (1500,3000) and ends at L2's connection
point (0,3000), without KX_KKWIRING as end symbols are off for it. The palette has no R-branch
switch, so the branch is the black-dot branch: its block (named, as every branch symbol, from
"RBT") holds a SOLID disc of the branch distance 5 round its insertion point (1500,0) and its
three connection points at that distance, and no arc of a one-sided branch. Every piece end meets
a neighbour's connection point within 0.5. The pictures must show ink, wiring_room.png at the
bends, the branch, along the piece to P and at the arrow, wiring-corner.png along the rubber line
from the second corner and at its corner arc, branch.png inside the dot off the wires (the disc is
filled). One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    from ezdxf.math import Vec3
except ImportError:
    print("wiring_room: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "wiring_room"
LINK = "3|電灯コンセント|電灯|天井隠ぺい|VVF|"
LAYER = "E-電灯"
RECORDS = {"S401": "2400", "S002": "VVF1.6-2C", "S013": "HIDDEN"}
CONNECT = "_KX_CONNECT"
HIDE = "_KX_HIDE"
MEET = 0.5
BENDS = [(3000.0, 0.0), (3000.0, 1500.0), (1500.0, 3000.0)]
BEND_RADIUS = 150.0
L1, L2, PANEL = (0.0, 0.0), (0.0, 3000.0), (5700.0, 1500.0)
BRANCH_NEAR, BRANCH_REACH = (1500.0, 0.0), 300.0
BRANCH_AT, BRANCH_DISTANCE = (1500.0, 0.0), 5.0
# The drawing's pictures show their window with a margin of 5% of each side.
WINDOW = (-600.0, -900.0, 6600.0, 3400.0)
BRANCH_WINDOW = (1440.0, -60.0, 1560.0, 60.0)
WHITE = (255, 255, 255)
PICTURES = ["wiring-palette.png", "wiring-palette-after.png", f"{NAME}.png", "wiring-corner.png",
            "branch.png"]


def link_of(ref):
    values = route.xdata(ref, "KX_LINK")
    return values[0] if values else ""


def records_of(ref):
    found = {}
    for item in route.xdata(ref, "KX_ATTR"):
        fields = item.split("|")
        if len(fields) > 1:
            found[fields[0]] = fields[1]
    return found


def connect_points(doc, ref):
    matrix = ref.matrix44()
    block = doc.blocks.get(ref.dxf.name)
    if block is None:
        return []
    return [matrix.transform(Vec3(p.dxf.location)) for p in block
            if p.dxftype() == "POINT" and p.dxf.layer.upper() == CONNECT]


def near(a, b, reach=MEET):
    return math.dist((a[0], a[1]), (b[0], b[1])) <= reach


def check_blocks(doc, problems):
    referenced = {e.dxf.name.upper() for block in doc.blocks for e in block
                  if e.dxftype() == "INSERT"}
    for block in doc.blocks:
        name = block.name.upper()
        if name.startswith(("DRAG", "RB", "*U")) and name not in referenced:
            problems.append(f"block {block.name} is referenced nowhere")


def check_wiring(doc, problems):
    refs = list(doc.modelspace().query("INSERT"))
    wiring = [r for r in refs if link_of(r).startswith("3|")]
    if not wiring:
        problems.append("no wiring part")
        return
    for ref in wiring:
        what = f"{route.element_name(doc, ref.dxf.name)} ({ref.dxf.handle})"
        if link_of(ref) != LINK:
            problems.append(f"{what}: KX_LINK {link_of(ref)!r}, not {LINK!r}")
        if ref.dxf.layer != LAYER or ref.dxf.get("color", 256) != 3:
            problems.append(f"{what}: layer {ref.dxf.layer}, colour {ref.dxf.get('color', 256)}")
        records = records_of(ref)
        for key, wanted in RECORDS.items():
            if records.get(key) != wanted:
                problems.append(f"{what}: {key} {records.get(key)!r}, not {wanted!r}")
    pieces = [r for r in wiring if route.element_name(doc, r.dxf.name).startswith("RT")]
    bends = [r for r in wiring if route.element_name(doc, r.dxf.name).startswith("RB")
             and not route.element_name(doc, r.dxf.name).startswith("RBT")]
    branches = [r for r in wiring if route.element_name(doc, r.dxf.name).startswith("RBT")]
    for at in BENDS:
        found = [b for b in bends if near(b.dxf.insert, at)]
        if len(found) != 1:
            problems.append(f"{len(found)} bends at {at}, not 1")
            continue
        radii = [a.dxf.radius for a in doc.blocks.get(found[0].dxf.name)
                 if a.dxftype() == "ARC" and a.dxf.layer.upper() != HIDE]
        if radii != [BEND_RADIUS]:
            problems.append(f"the bend at {at} has the radii {radii}, not [{BEND_RADIUS}]")
    check_ends(doc, pieces, branches, refs, problems)
    check_group(doc, wiring, refs, problems)


def piece_at(doc, pieces, point):
    return [p for p in pieces if any(near(c, point) for c in connect_points(doc, p))]


def check_ends(doc, pieces, branches, refs, problems):
    from_l1 = piece_at(doc, pieces, L1)
    if len(from_l1) != 1 or records_of(from_l1[0]).get("S390") != "300":
        problems.append(f"the piece leaving L1: {[records_of(p).get('S390') for p in from_l1]}, "
                        "not one with S390 '300'")
    else:
        check_start_link(doc, from_l1[0], refs, problems)
    if len(piece_at(doc, pieces, L2)) != 1:
        problems.append(f"{len(piece_at(doc, pieces, L2))} pieces end at L2's connection point, "
                        "not 1")
    for piece in piece_at(doc, pieces, L2):
        if piece.has_xdata("KX_KKWIRING"):
            problems.append("the piece at L2 is linked to equipment with end symbols off")
    check_panel_end(doc, pieces, refs, problems)
    branch = [b for b in branches if near(b.dxf.insert, BRANCH_NEAR, BRANCH_REACH)]
    if len(branch) != 1:
        problems.append(f"{len(branch)} branch blocks near {BRANCH_NEAR}, not 1")
    else:
        points = connect_points(doc, branch[0])
        on_route_1 = [p for p in pieces if any(abs(c.y) < MEET for c in connect_points(doc, p))
                      and any(near(c, b) for c in connect_points(doc, p) for b in points)]
        if len(on_route_1) != 2:
            problems.append(f"{len(on_route_1)} pieces of route 1 meet the branch block, not 2")
        leaving = [p for p in pieces if p not in on_route_1
                   and any(near(c, b) for c in connect_points(doc, p) for b in points)]
        if len(leaving) != 1:
            problems.append(f"{len(leaving)} pieces leave the branch block, not 1")
        check_branch_dot(doc, branch[0], problems)
    for piece in pieces:
        others = [c for r in refs if r is not piece for c in connect_points(doc, r)]
        for end in connect_points(doc, piece):
            if not any(near(end, c) for c in others):
                problems.append(f"piece {piece.dxf.handle}: its end ({end.x:.1f}, {end.y:.1f}) "
                                "meets no neighbour")


def check_branch_dot(doc, branch, problems):
    """The black-dot branch: a SOLID disc of the branch distance round the branch point, its
    three connection points on that circle, and no arc of a one-sided branch."""
    what = f"the branch block {route.element_name(doc, branch.dxf.name)}"
    if not near(branch.dxf.insert, BRANCH_AT):
        problems.append(f"{what} stands at ({branch.dxf.insert.x:.1f}, {branch.dxf.insert.y:.1f}),"
                        f" not {BRANCH_AT}")
    block = doc.blocks.get(branch.dxf.name)
    entities = list(block) if block is not None else []
    discs = []
    for hatch in (e for e in entities if e.dxftype() == "HATCH"):
        edges = [edge for path in hatch.paths for edge in getattr(path, "edges", [])]
        if (hatch.dxf.pattern_name.upper() == "SOLID" and len(edges) == 1
                and edges[0].EDGE_TYPE == "ArcEdge"
                and abs(abs(edges[0].end_angle - edges[0].start_angle) - 360.0) < 1e-6):
            discs.append((edges[0].center, edges[0].radius))
    if len(discs) != 1 or not near(discs[0][0], (0.0, 0.0), 1e-6) or \
            abs(discs[0][1] - BRANCH_DISTANCE) > 1e-6:
        problems.append(f"{what}: dots {discs}, not one SOLID disc of radius "
                        f"{BRANCH_DISTANCE:g} round its origin")
    arcs = [e for e in entities if e.dxftype() == "ARC"]
    if arcs:
        problems.append(f"{what} holds {len(arcs)} arcs: a one-sided branch, not the black dot")
    ends = connect_points(doc, branch)
    if len(ends) != 3 or any(abs(math.dist((c.x, c.y), BRANCH_AT) - BRANCH_DISTANCE) > 0.01
                             for c in ends):
        problems.append(f"{what}: connection points "
                        f"{[(round(c.x, 2), round(c.y, 2)) for c in ends]}, not three at "
                        f"{BRANCH_DISTANCE:g} from {BRANCH_AT}")


def light_at(refs, point):
    return [r for r in refs if link_of(r).startswith("0|") and near(r.dxf.insert, point)]


def check_start_link(doc, piece, refs, problems):
    """Route 1 starts on L1's connection point: the piece leaving L1 and L1 name each other with
    connection number 1."""
    light = light_at(refs, L1)
    if len(light) != 1:
        problems.append(f"{len(light)} lights at L1, not 1")
        return
    if route.xdata(piece, "KX_KKWIRING") != [light[0].dxf.handle, "1"]:
        problems.append(f"the piece leaving L1 has KX_KKWIRING "
                        f"{route.xdata(piece, 'KX_KKWIRING')}, not [L1, 1]")
    if route.xdata(light[0], "KX_KKWIRING") != [piece.dxf.handle, "1"]:
        problems.append(f"L1's KX_KKWIRING is {route.xdata(light[0], 'KX_KKWIRING')}, not "
                        "[the piece leaving it, 1]")


def check_panel_end(doc, pieces, refs, problems):
    """Route 1's end at P: the arrow, the piece short of P, its wire length and the links."""
    arrows = [r for r in refs if route.element_name(doc, r.dxf.name).startswith("RB")
              and near(r.dxf.insert, PANEL)]
    if len(arrows) != 1:
        problems.append(f"{len(arrows)} end symbols at P's connection point, not 1")
        return
    arrow = arrows[0]
    if arrow.dxf.get("rotation", 0.0) % 360 > 1e-6 or arrow.dxf.get("xscale", 1.0) < 0:
        problems.append(f"the arrow is turned {arrow.dxf.get('rotation', 0.0)} with x scale "
                        f"{arrow.dxf.get('xscale', 1.0)}, not 0 and plain")
    if arrow.has_xdata("KX_LINK") or arrow.has_xdata("KX_ATTR"):
        problems.append("the arrow carries route records")
    if any(arrow.dxf.handle in {e.dxf.handle for e in g} for _, g in doc.groups):
        problems.append("the arrow is in a route group")
    panel = [r for r in refs if route.element_name(doc, r.dxf.name) == "KK-P"]
    panel_handle = panel[0].dxf.handle if panel else "?"
    linked = [p for p in pieces if (route.xdata(p, "KX_KKWIRING") or ["?"])[0] == panel_handle]
    if len(linked) != 1:
        problems.append(f"{len(linked)} pieces linked to P, not 1")
        return
    piece = linked[0]
    if route.xdata(piece, "KX_KKWIRING") != [panel[0].dxf.handle if panel else "?", "1"]:
        problems.append(f"the last piece's KX_KKWIRING is {route.xdata(piece, 'KX_KKWIRING')}")
    if panel and route.xdata(panel[0], "KX_KKWIRING")[:2] != [piece.dxf.handle, "1"]:
        problems.append(f"P's KX_KKWIRING is {route.xdata(panel[0], 'KX_KKWIRING')}")
    ends = connect_points(doc, piece)
    if len(ends) != 2:
        problems.append("the last piece has no two connection points")
        return
    end = min(ends, key=lambda c: math.dist((c.x, c.y), PANEL))
    if near(end, PANEL):
        problems.append("the last piece runs on to P's connection point")
    if not any(near(end, c) for c in connect_points(doc, arrow)):
        problems.append("the last piece's end meets no connection point of the arrow")
    matrix = piece.matrix44()
    lengths = [matrix.transform(Vec3(p.dxf.location)) for p in doc.blocks.get(piece.dxf.name)
               if p.dxftype() == "POINT" and p.dxf.layer.upper() == "_KX_LENGTH"]
    if lengths:
        start = max(lengths, key=lambda c: math.dist((c.x, c.y), PANEL))
        wanted = round(math.dist((start.x, start.y), (end.x, end.y))) + \
            round(math.dist((end.x, end.y), PANEL))
        if records_of(piece).get("S304") != str(wanted):
            problems.append(f"the last piece's S304 is {records_of(piece).get('S304')}, "
                            f"not {wanted}")
    else:
        problems.append("the last piece has no length points")


def check_group(doc, wiring, refs, problems):
    handles = {r.dxf.handle for r in wiring}
    handles |= {r.dxf.handle for r in refs
                if route.element_name(doc, r.dxf.name) in ("KK-L1", "KK-L2", "KK-P")}
    holding = [g for _, g in doc.groups if handles & {e.dxf.handle for e in g}]
    if len(holding) != 1:
        problems.append(f"the route's parts are in {len(holding)} groups, not 1")
    elif not handles <= {e.dxf.handle for e in holding[0]}:
        problems.append("the route group lacks some of the route's parts")


def missing_ink(rows, size, window, boxes, slack_px=2):
    """The world boxes (x0, y0, x1, y1) of which the picture of window shows no ink."""
    to_pixel = route.world_to_pixel(route.fit_window(*window), size)
    missing = []
    for x0, y0, x1, y1 in boxes:
        left, bottom = to_pixel(x0, y0)
        right, top = to_pixel(x1, y1)
        region = (math.floor(left) - slack_px, math.floor(top) - slack_px,
                  math.ceil(right) + slack_px, math.ceil(bottom) + slack_px)
        if png_ink.ink_box_of(rows, WHITE, region) is None:
            missing.append((x0, y0, x1, y1))
    return missing


def around(x, y, reach=40.0):
    return (x - reach, y - reach, x + reach, y + reach)


# What each picture of the drawing (its window and world boxes) must show: the rounded corners at
# their middles, the branch where route 2 leaves route 1, the piece to P (dashed: a stretch of it)
# and the arrow; in the drag's picture the rubber line from the second corner and the corner arc;
# close up, the dot filled inside, off the wires that meet at its centre.
PICTURE_INK = {
    f"{NAME}.png": (WINDOW, [around(2956.0, 44.0), around(3044.0, 1456.0), around(1500.0, 0.0),
                             (4000.0, 1490.0, 5000.0, 1510.0), (1490.0, 1000.0, 1510.0, 2000.0),
                             around(5650.0, 1500.0)]),
    "wiring-corner.png": (WINDOW, [(3500.0, 1490.0, 4400.0, 1510.0), around(3044.0, 1456.0)]),
    "branch.png": (BRANCH_WINDOW, [(1502.0, -4.0, 1504.0, -2.0), (1496.0, -4.0, 1498.0, -2.0)]),
}


def check_pictures(out, problems):
    for name, (window, boxes) in PICTURE_INK.items():
        png = out / name
        if not png.is_file():
            continue  # the common picture check reports it
        width, height, rows = png_ink.read_png(png)
        for box in missing_ink(rows, (width, height), window, boxes):
            problems.append(f"{name}: no ink in the world box {box}")


def check(doc, problems):
    check_blocks(doc, problems)
    check_wiring(doc, problems)


if __name__ == "__main__":
    code = example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check, PICTURES, WHITE)
    if code == 0 and len(sys.argv) == 2:
        picture_problems = []
        check_pictures(Path(sys.argv[1]), picture_problems)
        for problem in picture_problems:
            print(f"{NAME}: {problem}")
        code = 1 if picture_problems else 0
    sys.exit(code)
