#!/usr/bin/python3
"""Checks what examples/designers-day.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: designers-day.py OUT_DIR
designers-day.dxf: every entity of the architect's plan data/Drawings/office_floor.dxf is there
under its handle, on its layer, where it was and as it was, and the architect's blocks hold what
they held; the supply duct's run down the office is 500 x 250 and the rest of it 400 x 300; the
water pipe's piece between the tee and the valve is 65 and says "65A", the size change took the
elbow, the run north (one piece of 65, its reducer to 40 dropped) and the tee's run with a reducer
to the 50 before it; the gate valve stands on the first run at (7500, 1500) on the pipe's layer; the cable rack is cut where the duct runs
over it; the wiring runs in the meeting room; the two diffusers reference the block made from
ceiling_diffuser.dxf; the section view holds section pieces of the pipe's fittings as well as
of its straight pieces. The pictures of each step show ink. One line per problem; exit 0 when
there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf  # noqa: F401
    from ezdxf.math import Vec3
except ImportError:
    print("designers-day: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")

NAME = "designers-day"
PLAN = HERE.parents[2] / "data" / "Drawings" / "office_floor.dxf"
ARCHITECT_BLOCKS = ("CHAIR", "DESK", "MEETING-TABLE", "WC-PAN")
PIPE_LAYER = "_KX_配管_給水"
NEAR = 1.0
# The duct's run down the office (x 12000) and the cable rack under it along y 7000.
DUCT_RUN_X, DUCT_RUN_Y = 12000.0, (4000.0, 10000.0)
RACK_Y = 7000.0
PIPE_65_BETWEEN = (5000.0, 7500.0)  # the tee and the valve on the first run, y 1500
VALVE_AT = (7500.0, 1500.0)
# The run north at x 10000 from the elbow, drawn to 40 after a reducer at y 4500.
RISER_X, ELBOW_AT, TEE_AT = 10000.0, (10000.0, 1500.0), (5000.0, 1500.0)
# Layers of a route block that hold no outline of the part.
# _KX_RECOVER keeps the lines hidden-line cuts took, for their revival.
HELPER_LAYERS = {"_KX_HIDE", "_KX_SUBHIDE", "_KX_HIDEMARK", "_KX_TEMP", "_KX_細線", "_KX_中心線",
                 "_KX_CONNECT", "_KX_LENGTH", "_KX_RECOVER"}
DIFFUSERS = [(6000.0, 6000.0), (3000.0, 8000.0)]
PICTURES = ["plan.png", "duct.png", "duct-size.png", "pipe.png", "pipe-size.png",
            "rack-wiring.png", "hidden.png", "diffusers.png", "section.png"]
# Attributes that are not part of what an entity looks like or where it is.
NOT_COMPARED = {"handle", "owner"}
# What an attribute without a DXF default means when a file leaves it out.
ABSENT_MEANS = {"width": 0.0, "flow_direction": 1, "line_spacing_style": 1,
                "line_spacing_factor": 1.0, "text_direction": (1.0, 0.0, 0.0)}


def comparable(value):
    if isinstance(value, Vec3):
        return tuple(round(c, 6) for c in value)
    if isinstance(value, float):
        return round(value, 6)
    return value


def look(entity, keys):
    """What an entity is and where: its type and the given DXF attributes (a default written or
    left out is one value), with vertices for polylines and the text of multi-line texts."""
    attribs = {}
    for key in keys:
        default = entity.dxf.get_default(key)
        value = entity.dxf.get(key, ABSENT_MEANS.get(key) if default is None else default)
        attribs[key] = comparable(value)
    if entity.dxftype() == "LWPOLYLINE":
        attribs["points"] = [tuple(round(c, 6) for c in p) for p in entity.get_points()]
    if entity.dxftype() == "MTEXT":
        attribs["text"] = entity.text
    return entity.dxftype(), attribs


def same_look(before, after):
    keys = (set(before.dxf.all_existing_dxf_attribs()) | set(after.dxf.all_existing_dxf_attribs())) - NOT_COMPARED
    return before.dxftype() == after.dxftype() and look(before, keys) == look(after, keys)


def check_outside_plan(doc, problems):
    source = ezdxf.readfile(PLAN)
    for entity in source.modelspace():
        saved = doc.entitydb.get(entity.dxf.handle)
        if saved is None or not saved.is_alive:
            problems.append(f"the plan's {entity.dxftype()} {entity.dxf.handle} is gone")
            continue
        if not same_look(entity, saved):
            problems.append(f"the plan's {entity.dxftype()} {entity.dxf.handle} changed")
    for name in ARCHITECT_BLOCKS:
        before = list(source.blocks[name])
        block = doc.blocks.get(name)
        after = list(block) if block is not None else []
        if len(after) != len(before) or not all(map(same_look, before, after)):
            problems.append(f"the architect's block {name} changed")


def route_parts(doc):
    """The model space's route parts as (reference, element name, attributes)."""
    for ref in doc.modelspace().query("INSERT"):
        element = route.element_name(doc, ref.dxf.name)
        if element != ref.dxf.name:
            yield ref, element, route.attributes(ref)


def ends(doc, ref):
    return route.world_points(doc, ref, "_KX_LENGTH")


def on_line(points, x=None, y=None):
    return points and all((x is None or abs(p[0] - x) <= NEAR) and (y is None or abs(p[1] - y) <= NEAR)
                          for p in points)


def texts(doc, ref):
    return [e.dxf.text for e in doc.blocks[ref.dxf.name] if e.dxftype() == "TEXT"]


def check_duct(doc, parts, problems):
    ducts = [(ref, attrs) for ref, element, attrs in parts if element.startswith("RTM") and "S016" in attrs]
    run = [ref for ref, attrs in ducts if on_line(ends(doc, ref), x=DUCT_RUN_X)
           and all(DUCT_RUN_Y[0] - NEAR <= p[1] <= DUCT_RUN_Y[1] + NEAR for p in ends(doc, ref))]
    if len(run) != 1:
        problems.append(f"{len(run)} duct pieces on the run down the office, expected 1")
    for ref, attrs in ducts:
        expected = ("500", "250") if ref in run else ("400", "300")
        if (attrs.get("S121"), attrs.get("S122")) != expected:
            problems.append(f"duct piece {ref.dxf.handle}: {attrs.get('S121')} x {attrs.get('S122')}, "
                            f"expected {expected[0]} x {expected[1]}")


def check_pipe(doc, parts, problems):
    pipes = [(ref, attrs) for ref, element, attrs in parts if element.startswith("RT-")
             and ref.dxf.layer == PIPE_LAYER]
    between = [(ref, attrs) for ref, attrs in pipes if on_line(ends(doc, ref), y=VALVE_AT[1])
               and all(PIPE_65_BETWEEN[0] - NEAR <= p[0] <= PIPE_65_BETWEEN[1] + NEAR for p in ends(doc, ref))]
    if len(between) != 1:
        problems.append(f"{len(between)} pipe pieces between the tee and the valve, expected 1")
    for ref, attrs in between:
        if attrs.get("S120") != "65":
            problems.append(f"the piece between the tee and the valve is {attrs.get('S120')}, expected 65")
        if "65A" not in texts(doc, ref):
            problems.append(f"the piece between the tee and the valve says {texts(doc, ref)}, expected 65A")
    # The size change takes the whole run: the elbow, the run north (its reducer to 40 dropped,
    # one piece of 65) and the tee's run port toward the piece, with a reducer to the 50 before it.
    run_north = [attrs.get("S120") for ref, attrs in pipes if on_line(ends(doc, ref), x=RISER_X)]
    if run_north != ["65"]:
        problems.append(f"the run north at x {RISER_X:.0f} is {run_north}, expected one piece of 65")
    for name, at in (("elbow", ELBOW_AT), ("tee", TEE_AT)):
        sizes = [attrs.get("S120") for ref, element, attrs in parts
                 if element.startswith(("RBL", "RBT")) and math.dist(ref.dxf.insert.vec2, at) <= NEAR]
        if len(sizes) != 1 or "65" not in (sizes[0] or "").split("x"):
            problems.append(f"the {name} at {at} is {sizes}, expected one taking 65")
    reducers = [ref for ref, element, attrs in parts if element.startswith("RBRD")
                and abs(ref.dxf.insert.y - TEE_AT[1]) <= NEAR and 2000 < ref.dxf.insert.x < TEE_AT[0]]
    if len(reducers) != 1:
        problems.append(f"{len(reducers)} reducers between the first piece and the tee, expected 1")
    valves = [ref for ref, element, attrs in parts if attrs.get("SSNM") == "GVS"]
    if len(valves) != 1 or math.dist(valves[0].dxf.insert.vec2, VALVE_AT) > NEAR:
        problems.append(f"gate valves at {[tuple(v.dxf.insert.vec2) for v in valves]}, expected one at {VALVE_AT}")
    elif valves[0].dxf.layer != PIPE_LAYER:
        problems.append(f"the gate valve is on {valves[0].dxf.layer}, expected {PIPE_LAYER}")


def check_rack_cut(doc, parts, problems):
    racks = [ref for ref, element, attrs in parts if attrs.get("S121") == "300" and "S016" not in attrs]
    if len(racks) != 1:
        problems.append(f"{len(racks)} cable rack pieces, expected 1")
        return
    rack = racks[0]
    matrix = rack.matrix44()
    crossing = []
    for line in doc.blocks[rack.dxf.name].query("LINE"):
        if line.dxf.layer in HELPER_LAYERS:
            continue
        a, b = matrix.transform(line.dxf.start), matrix.transform(line.dxf.end)
        if abs(a.y - b.y) < NEAR and min(a.x, b.x) < DUCT_RUN_X < max(a.x, b.x):
            crossing.append((round(a.x), round(b.x), round(a.y)))
    if crossing:
        problems.append(f"the cable rack runs whole under the duct at x {DUCT_RUN_X:.0f}: {crossing}")


def check_wiring(parts, problems):
    if not any(ref.dxf.layer == "E-電灯" and element.startswith("RT") for ref, element, _ in parts):
        problems.append("no wiring piece on E-電灯")


def check_diffusers(doc, problems):
    refs = [e for e in doc.modelspace().query("INSERT") if e.dxf.name == "ceiling_diffuser"]
    places = sorted(tuple(round(c) for c in e.dxf.insert.vec2) for e in refs)
    if places != sorted(tuple(round(c) for c in p) for p in DIFFUSERS):
        problems.append(f"diffusers at {places}, expected {DIFFUSERS}")
    block = doc.blocks.get("ceiling_diffuser")
    if block is None or len(block) != 4 or any(e.dxf.layer != "M-SYMB" for e in block):
        problems.append("the block ceiling_diffuser does not hold the symbol's four entities on M-SYMB")


def check_section(doc, problems):
    plan_parts = {route.element_name(doc, ref.dxf.name) for ref in doc.modelspace().query("INSERT")}
    pieces = [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_PLANE")]
    views = [e for e in doc.modelspace().query("INSERT")
             if abs(e.dxf.insert.x - 12000) < NEAR and abs(e.dxf.insert.y + 12000) < NEAR]
    inside = []
    for view in views:
        inside += [e for e in doc.blocks[view.dxf.name].query("INSERT")]
    names = {route.element_name(doc, e.dxf.name) for e in inside + pieces}
    fittings = [n for n in names if n.startswith(("RBL", "RBT", "RB-", "RBRD"))]
    if not views:
        problems.append("no section view at (12000, -12000)")
    elif not fittings:
        problems.append(f"the section holds no pipe fitting: {sorted(names - plan_parts) or 'nothing'}")


def check(doc, problems):
    parts = list(route_parts(doc))
    check_outside_plan(doc, problems)
    check_duct(doc, parts, problems)
    check_pipe(doc, parts, problems)
    check_rack_cut(doc, parts, problems)
    check_wiring(parts, problems)
    check_diffusers(doc, problems)
    check_section(doc, problems)


def main(argv):
    return example_checks.run_check(argv, __doc__.splitlines()[3], NAME, route.audit, check,
                                    PICTURES, (255, 255, 255))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
