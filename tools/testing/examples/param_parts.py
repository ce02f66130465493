#!/usr/bin/python3
"""Checks what examples/param_parts.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: param_parts.py OUT_DIR
param_parts.dxf must audit without errors and fixes. Every (code, view) cell of the contact sheet
that was drawn has its block PP-<code>-<view>, referenced once, and every refused one none: the
box codes draw views 1 and 3 to 6 and refuse the bottom view 2, the profiles and strip symbols
draw the plan only, the bodies all six views. P007's plan has five POINTs on _KX_CONNECT, P307's
one on _KX_CONNECT and eight on _KX_SNAP. P501's plan of 3 by 2 by 2 panels has 26 POINTs on
_KX_CONNECT. P005's plan keeps its inner frame: four LINEs in the
program linetype "DASH-DOTX1(01)", which the drawing loads from the host's standard linetype file.
Each P001-family plan block
(P001) holds five POINTs on _KX_CONNECT in the order (0,0), (W/2,0), (0,D/2), (-W/2,0), (0,-D/2)
and one LWPOLYLINE on _KX_HIDE through c0, c1, c2, c3, c0, not closed by its flag. The variable
part's block PV-P001 holds P001's plan of 150 by 80 (its outline exploded into lines on _KX_HIDE)
and its five connection points. The blocks of the codes the parametric-part library draws hold
the entities of its golden tables, in all and by program layer; PQV1003101's plan lifts its first
connection point to the branch flange's top. The pictures must show ink. One line per problem; exit 0 when
there is none, 1 otherwise.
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
    print("param_parts: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "param_parts"
BOX_VIEWS, PLAN_ONLY, SIX_VIEWS = (1, 3, 4, 5, 6), (1,), (1, 2, 3, 4, 5, 6)
# Each built code with the views it draws from the sheet's dimensions.
DRAWN_VIEWS = {code: BOX_VIEWS for code in (
    "P001", "P301", "P002", "P302", "P602", "P702", "P802",
    "P003", "P303", "P603", "P703", "P803",
    "P004", "P005", "P006", "P007", "P307", "P008", "P308", "P013", "P113", "P014", "P114",
    "P021", "P022", "P009", "P010", "P017", "P018", "P011", "P012", "P015", "P016", "P019",
    "P028", "P029", "P030", "P031", "P032", "P132", "P033", "P034", "P035", "P036", "P037",
    "P038", "P338", "P039", "P339", "P042")}
DRAWN_VIEWS.update({code: PLAN_ONLY for code in (
    "P020", "P023", "P024", "P241", "P242", "P243", "P244", "P251",
    "P025", "P026", "P027", "P327", "P043")})
DRAWN_VIEWS.update({code: SIX_VIEWS for code in (
    "P201", "P202", "P211", "P212", "P213", "P221", "P252", "P253", "P254", "P255",
    "P256", "P271", "P360", "P361", "P362", "P363", "P371", "P372", "P373", "P374",
    "P351", "P352", "P353", "P354", "P355", "P356", "P391", "P392", "P393", "P394")})
DRAWN_VIEWS.update({code: BOX_VIEWS for code in ("P508", "P509", "P510", "P511", "P512")})
DRAWN_VIEWS.update({code: tuple(range(1, 15)) for code in ("P381", "P382")})
DRAWN_VIEWS.update({code: tuple(range(1, 9)) for code in ("P383", "P384", "P385", "P386", "P387")})
DRAWN_VIEWS.update({code: BOX_VIEWS for code in (
    "P501", "P502", "P503", "P504", "P540", "P505", "P506", "P507", "P050", "P650", "P750", "P850",
    "P513", "P514", "P515")})
DRAWN_VIEWS["P516"] = SIX_VIEWS
# The codes the parametric-part library draws: every view but the pedestal box's bottom view.
DRAWN_VIEWS.update({code: SIX_VIEWS for code in (
    "PQV9000101", "PQV9000201", "PQV9000301", "PQV1000101", "PQV1000102",
    "PQV0107401", "PQV0107402", "PQV0107405", "PQV0107403", "PQV0107404", "PQV0107406",
    "PQV0107407")})
DRAWN_VIEWS["PQV9000401"] = BOX_VIEWS
DRAWN_VIEWS.update({code: SIX_VIEWS for code in (
    "PQV001", "PQV002", "PQV0100401", "PQV0100701", "PQV0100301", "PQV0100302", "PQV0100601")})
# The library's process equipment: all six views.
DRAWN_VIEWS.update({code: SIX_VIEWS for code in (
    "PQV0103901", "PQV0104001", "PQV0104101", "PQV0105001", "PQV0106001", "PQV0106101",
    "PQV1003101")})
# Library blocks drawn with the values of the library's golden tables: entities in all, and by
# program layer (hidden outline, base lines, connection points).
BASIS = "_KX_基準線"
LIBRARY_COUNTS = {
    "PP-PQV9000101-1": (16, {"_KX_HIDE": 4, BASIS: 2, "_KX_CONNECT": 4}),
    "PP-PQV9000201-1": (19, {"_KX_HIDE": 4, BASIS: 2, "_KX_CONNECT": 4}),
    "PP-PQV9000401-1": (21, {"_KX_HIDE": 1, BASIS: 2, "_KX_CONNECT": 9}),
    "PP-PQV1000101-6": (16, {"_KX_HIDE": 0, BASIS: 2, "_KX_CONNECT": 2}),
    "PP-PQV1000102-5": (15, {"_KX_HIDE": 0, BASIS: 0, "_KX_CONNECT": 1}),
    "PP-PQV0107402-1": (53, {"_KX_HIDE": 24, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0107404-5": (64, {"_KX_HIDE": 28, BASIS: 4, "_KX_CONNECT": 1}),
    "PP-PQV001-1": (39, {"_KX_HIDE": 16, BASIS: 1, "_KX_CONNECT": 1}),
    "PP-PQV002-1": (60, {"_KX_HIDE": 12, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0100401-2": (24, {"_KX_HIDE": 8, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0100701-5": (40, {"_KX_HIDE": 16, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0103901-5": (110, {"_KX_HIDE": 46, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0104101-4": (36, {"_KX_HIDE": 0, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0105001-3": (66, {"_KX_HIDE": 32, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV0106001-1": (27, {"_KX_HIDE": 10, BASIS: 2, "_KX_CONNECT": 1}),
    "PP-PQV1003101-1": (35, {"_KX_HIDE": 4, BASIS: 0, "_KX_CONNECT": 2}),
}
# The sheet's valve with a stem: D, L, H, S, W.
VALVE = (200.0, 600.0, 700.0, 300.0, 500.0)
FAMILY_PICTURES = tuple(f"param_parts_{family}.png" for family in (
    "box_shapes", "hatched_boxes", "corner_arrows", "profiles", "lying_bodies", "module_grid",
    "strip_symbols", "simple_bodies", "square_round", "process_marks", "front_boxes",
    "rectangle_symbols", "upright_cylinders", "flange_pairs", "headed_vessels", "nozzle_vessels",
    "vessels", "stem_valves", "valve_bodies", "panel_grid", "nozzle_casing", "pipe_on_stands",
    "tapered_bases", "unit_grids", "flanged_stubs", "base_plate_box", "plate_base_units",
    "library_boxes", "collar_tubes", "round_bodies", "stepped_vessels", "arm_vessel",
    "process_equipment"))
W, D = 1000.0, 800.0
CONNECT, SNAP, HIDE = "_KX_CONNECT", "_KX_SNAP", "_KX_HIDE"
PICTURES = ("param_parts_check.png", f"{NAME}.png") + FAMILY_PICTURES
WHITE = (255, 255, 255)
NEAR = 1e-6


def near(a, b):
    return all(abs(x - y) < NEAR for x, y in zip(a, b))


def points_on(block, layer):
    return [(p.dxf.location.x, p.dxf.location.y) for p in block.query("POINT")
            if p.dxf.layer == layer]


def box_points(w, d):
    return [(0, 0), (w / 2, 0), (0, d / 2), (-w / 2, 0), (0, -d / 2)]


def corners(w, d):
    c = [(-w / 2, -d / 2), (w / 2, -d / 2), (w / 2, d / 2), (-w / 2, d / 2)]
    return c + [c[0]]


def check_connect_points(name, block, w, d, problems):
    found = points_on(block, CONNECT)
    want = box_points(w, d)
    if len(found) != len(want) or not all(near(f, e) for f, e in zip(found, want)):
        problems.append(f"{name}: connection points {found}, expected {want} in that order")


def check_sheet(doc, problems):
    referenced = {}
    for ref in doc.modelspace().query("INSERT"):
        referenced[ref.dxf.name] = referenced.get(ref.dxf.name, 0) + 1
    for code, views in DRAWN_VIEWS.items():
        for view in range(1, max(6, max(views)) + 1):
            name = f"PP-{code}-{view}"
            drawn = view in views
            if drawn and (name not in doc.blocks or referenced.get(name) != 1):
                problems.append(f"{name}: expected one block referenced once")
            if not drawn and referenced.get(name):
                problems.append(f"{name}: a refused view is referenced")
    plan = doc.blocks.get("PP-P001-1")
    if plan is None:
        problems.append("PP-P001-1: no block")
        return
    check_connect_points("PP-P001-1", plan, W, D, problems)
    outlines = [p for p in plan.query("LWPOLYLINE") if p.dxf.layer == HIDE]
    if len(outlines) != 1:
        problems.append(f"PP-P001-1: {len(outlines)} outlines on {HIDE}, expected 1")
        return
    outline = outlines[0]
    vertices = [(x, y) for x, y, *_ in outline.get_points()]
    if len(vertices) != 5 or not all(near(v, c) for v, c in zip(vertices, corners(W, D))):
        problems.append(f"PP-P001-1: outline through {vertices}, expected {corners(W, D)}")
    if outline.closed:
        problems.append("PP-P001-1: the outline is closed by its flag")


def check_library_counts(doc, problems):
    """The library's blocks hold the golden tables' entities, by program layer."""
    for name, (total, layers) in LIBRARY_COUNTS.items():
        block = doc.blocks.get(name)
        if block is None:
            problems.append(f"{name}: no block")
            continue
        entities = list(block)
        if len(entities) != total:
            problems.append(f"{name}: {len(entities)} entities, expected {total}")
        for layer, count in layers.items():
            found = sum(1 for e in entities if e.dxf.layer == layer)
            if found != count:
                problems.append(f"{name}: {found} entities on {layer}, expected {count}")


def check_variable_part(doc, problems):
    block = doc.blocks.get("PV-P001")
    if block is None:
        problems.append("PV-P001: no block made by _stMakePartsVariable")
        return
    check_connect_points("PV-P001", block, 150.0, 80.0, problems)
    hidden = [line for line in block.query("LINE") if line.dxf.layer == HIDE]
    if len(hidden) != 4:
        problems.append(f"PV-P001: {len(hidden)} outline lines on {HIDE}, expected the four sides")
    if not any(ref.dxf.name == "PV-P001" for ref in doc.modelspace().query("INSERT")):
        problems.append("PV-P001: not placed")


def check_point_counts(doc, problems):
    """P007's plan has the five box points; P307's the centred set of one and eight."""
    for name, connect, snap in (("PP-P007-1", 5, 0), ("PP-P307-1", 1, 8)):
        block = doc.blocks.get(name)
        if block is None:
            continue
        found = (len(points_on(block, CONNECT)), len(points_on(block, SNAP)))
        if found != (connect, snap):
            problems.append(f"{name}: {found[0]} connection and {found[1]} snap points, "
                            f"expected {connect} and {snap}")


def check_panel_grid(doc, problems):
    """P501's plan of 3 by 2 by 2 panels: 26 connection points, one per wall and roof panel."""
    block = doc.blocks.get("PP-P501-1")
    if block is None:
        return
    found = len(points_on(block, CONNECT))
    if found != 26:
        problems.append(f"PP-P501-1: {found} POINTs on {CONNECT}, expected 26")


def check_program_linetypes(doc, problems):
    """Entities in a program linetype the drawing lacked are kept, not dropped."""
    block = doc.blocks.get("PP-P005-1")
    if block is None:
        return
    dashed = [e for e in block.query("LINE") if e.dxf.get("linetype") == "DASH-DOTX1(01)"]
    if len(dashed) != 4:
        problems.append(f"PP-P005-1: {len(dashed)} inner-frame lines in DASH-DOTX1(01), expected 4")


def check_tilted_wheel(doc, problems):
    """P381 view 7: the wheel ellipse seen at an angle, less its top between the two cuts."""
    block = doc.blocks.get("PP-P381-7")
    if block is None:
        return
    ellipses = list(block.query("ELLIPSE"))
    if len(ellipses) != 1:
        problems.append(f"PP-P381-7: {len(ellipses)} ELLIPSE entities, expected the wheel alone")
        return
    wheel = ellipses[0]
    _, _, h, _, w = VALVE
    rise = w / 4 * math.sqrt(1 - 1 / 9)
    start, end = math.atan2(rise, -w / 6), math.atan2(rise, w / 6)
    found = (wheel.dxf.center.x, wheel.dxf.center.y, wheel.dxf.major_axis.x,
             wheel.dxf.major_axis.y, wheel.dxf.ratio)
    want = (0.0, 0.707 * h, w / 2, 0.0, 0.5)
    if not near(found, want):
        problems.append(f"PP-P381-7: wheel centre, major axis and ratio {found}, expected {want}")
    params = (wheel.dxf.start_param % math.tau, wheel.dxf.end_param % math.tau)
    if not near(params, (start, end)):
        problems.append(f"PP-P381-7: wheel from {params}, expected {(start, end)}")
    if wheel.dxf.layer != "0":
        problems.append(f"PP-P381-7: the wheel is on layer {wheel.dxf.layer}, expected 0")


def check_lifted_point(doc, problems):
    """PQV1003101's plan puts its first connection point at the branch flange's top, z = T."""
    block = doc.blocks.get("PP-PQV1003101-1")
    if block is None:
        return
    points = [p.dxf.location for p in block.query("POINT") if p.dxf.layer == CONNECT]
    top = 0.8 * 114.3 + 55  # nominal size 100: outside diameter 114.3
    if not points or not near((points[0].x, points[0].y, points[0].z), (0.0, 0.0, top)):
        problems.append(f"PP-PQV1003101-1: first connection point {points[:1]}, "
                        f"expected (0, 0, {top})")


def check(doc, problems):
    check_sheet(doc, problems)
    check_lifted_point(doc, problems)
    check_tilted_wheel(doc, problems)
    check_point_counts(doc, problems)
    check_library_counts(doc, problems)
    check_panel_grid(doc, problems)
    check_program_linetypes(doc, problems)
    check_variable_part(doc, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, "usage: param_parts.py OUT_DIR", NAME, route.audit,
                                      check, PICTURES, WHITE))
