#!/usr/bin/python3
"""Checks what examples/box-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: box-route.py OUT_DIR
before-slope.dxf and box-route.dxf must audit clean. Before the slope dialog the route is three
pits ("KK", KX_LINK kind 0, S501 P01, SM06 and SSH0 set) at (0,0), (5000,0) and (5000,8000) and
two pipes (KX_LINK kind 1, double-line route-mark pieces "RTM") falling 1/100 (S402 -0.01), one
route group of the five. After it the first pipe's S402 is -100 / L (L the distance of its two
length points), the second pipe's is still -0.01, and the pits' depths follow the deepest pipe
at each: SM06 -500 at (0,0) and -600 at (5000,0) (deeper than the second pipe's -350 there),
-430 at (5000,8000) as drawn; SSH0 = |SM06| + 150 and S401 = SM06 - 150. No text is left on
the slope layer "_KX_BOXSLOPE". The pictures (box-route.png, route.png, route-slope.png and
slope-dialog.png) must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("box-route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "box-route"
NEAR = 0.5
PITS = [(0, 0), (5000, 0), (5000, 8000)]
DEPTHS_AFTER = {(0, 0): -500, (5000, 0): -600, (5000, 8000): -430}
ALLOWANCE = 150


def all_attributes(ref):
    """Every KX_ATTR row's id and value."""
    items = {}
    for row in route.xdata(ref, "KX_ATTR") or []:
        fields = row.split("|")
        if len(fields) > 1:
            items.setdefault(fields[0], fields[1])
    return items


def link_kind(ref):
    link = route.xdata(ref, "KX_LINK") or []
    return link[0].split("|")[0] if link else None


def close(a, b, tolerance=NEAR):
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def parts_of(doc):
    pits, pipes = [], []
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith("KK"):
            pits.append(ref)
        elif name.startswith("RT"):
            pipes.append((name, ref))
    return pits, pipes


def check_route(doc, problems, label):
    pits, pipes = parts_of(doc)
    where = sorted((round(p.dxf.insert.x), round(p.dxf.insert.y)) for p in pits)
    if where != sorted(PITS):
        problems.append(f"{label}: pits at {where}, not {PITS}")
    for pit in pits:
        attrs = all_attributes(pit)
        if link_kind(pit) != "0":
            problems.append(f"{label}: pit {pit.dxf.handle}: KX_LINK kind {link_kind(pit)}")
        if attrs.get("S501") != "P01":
            problems.append(f"{label}: pit {pit.dxf.handle}: S501 {attrs.get('S501')}")
        for item in ("SM06", "SSH0"):
            if route.number(attrs.get(item)) in (None, 0):
                problems.append(f"{label}: pit {pit.dxf.handle}: {item} not set")
    if len(pipes) != 2:
        problems.append(f"{label}: {len(pipes)} pipes, not 2")
    for name, pipe in pipes:
        if link_kind(pipe) != "1":
            problems.append(f"{label}: pipe {pipe.dxf.handle}: KX_LINK kind {link_kind(pipe)}")
        if not name.startswith("RTM"):
            problems.append(f"{label}: pipe {pipe.dxf.handle} is {name}, not a route-mark piece")
    handles = {r.dxf.handle for r in pits} | {r.dxf.handle for _, r in pipes}
    sizes = sorted(len({e.dxf.handle for e in g} & handles) for _, g in doc.groups
                   if {e.dxf.handle for e in g} & handles)
    if sizes != [5]:
        problems.append(f"{label}: route groups hold {sizes} parts, not one group of 5")
    return pits, pipes


def first_pipe(doc, pipes):
    """The pipe with a length point at the first pit, with that length."""
    for _, pipe in pipes:
        ends = route.world_points(doc, pipe, "_KX_LENGTH")
        if len(ends) >= 2 and any(close(p, PITS[0]) for p in ends[:2]):
            return pipe, math.dist(ends[0], ends[1])
    return None, 0.0


def check_before(problems, out):
    doc, audited = route.audit(out / "before-slope.dxf")
    problems += [f"before-slope.dxf: {p}" for p in audited]
    if doc is None:
        return
    _, pipes = check_route(doc, problems, "before-slope.dxf")
    for _, pipe in pipes:
        if not route.same_value(all_attributes(pipe).get("S402"), -0.01):
            problems.append(f"before-slope.dxf: pipe {pipe.dxf.handle}: S402 "
                            f"{all_attributes(pipe).get('S402')}, not -0.01")


def check(doc, problems):
    pits, pipes = check_route(doc, problems, f"{NAME}.dxf")
    pipe, length = first_pipe(doc, pipes)
    if pipe is None:
        problems.append("no pipe starts at the first pit")
    else:
        slope = route.number(all_attributes(pipe).get("S402"))
        if slope is None or length <= 0 or abs(slope - (-100.0 / length)) > 1e-9:
            problems.append(f"first pipe: S402 {slope}, not -100 / {length:g}")
        for _, other in pipes:
            if other is not pipe and not route.same_value(all_attributes(other).get("S402"), -0.01):
                problems.append(f"second pipe: S402 {all_attributes(other).get('S402')}")
    for pit in pits:
        at = (round(pit.dxf.insert.x), round(pit.dxf.insert.y))
        depth = DEPTHS_AFTER.get(at)
        attrs = all_attributes(pit)
        expected = {"SM06": depth, "SSH0": abs(depth) + ALLOWANCE, "S401": depth - ALLOWANCE}
        for item, value in expected.items():
            if depth is not None and not route.same_value(attrs.get(item), value):
                problems.append(f"pit at {at}: {item} {attrs.get(item)}, not {value}")
    texts = [t for t in doc.modelspace().query("TEXT") if t.dxf.layer == "_KX_BOXSLOPE"]
    if texts:
        problems.append(f"{len(texts)} texts left on _KX_BOXSLOPE")


def check_all(doc, problems):
    check(doc, problems)
    check_before(problems, OUT)


if __name__ == "__main__":
    OUT = Path(sys.argv[1]) if len(sys.argv) == 2 else Path(".")
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check_all,
                                      [f"{NAME}.png", "route.png", "route-slope.png",
                                       "slope-dialog.png"], (255, 255, 255)))
