#!/usr/bin/python3
"""Checks what examples/conduit-route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: conduit-route.py OUT_DIR
conduit-route.dxf must audit clean. The first conduit is two route-mark pieces ("RTM") and one
cross joint ("RBC") at (4000,0) with four connection points; its second piece runs along x = 4000
from the joint up to (4000,5000) (the last two segments are one piece). The second conduit is one
piece from (0,-2000) to (3000,-2000) and no joint: the undo pulled it back out to the corner. Every
part's KX_LINK is "1|電灯|PF管|<product>|PF|01|1|" and its KX_ATTR S401 is 2400; each conduit's
parts are one anonymous route group; every piece end meets a connection point of a neighbour
within 0.5 or is a free end of its route. The pictures (conduit-route.png, corner.png and
palette.png) must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("conduit-route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "conduit-route"
CONNECT = "_KX_CONNECT"
NEAR = 0.5
# The free ends of the two conduits: where they start and end.
FREE_ENDS = [(0, 0), (4000, 5000), (0, -2000), (3000, -2000)]


def close(a, b, tolerance=NEAR):
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def link_ok(fields):
    return (len(fields) >= 8 and fields[:3] == ["1", "電灯", "PF管"] and fields[4] == "PF"
            and fields[5:7] == ["01", "1"])


def check(doc, problems):
    parts = []
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith(("RTM", "RBC", "RT")):
            parts.append((name, ref, route.world_points(doc, ref, CONNECT)))
    pieces = [p for p in parts if p[0].startswith("RT")]
    joints = [p for p in parts if p[0].startswith("RBC")]
    if len(joints) != 1:
        problems.append(f"{len(joints)} cross joints, not 1")
    else:
        _, joint, ports = joints[0]
        if not close((joint.dxf.insert.x, joint.dxf.insert.y), (4000, 0)):
            problems.append(f"the joint stands at {tuple(joint.dxf.insert)[:2]}, not (4000,0)")
        if len(ports) != 4:
            problems.append(f"the joint has {len(ports)} connection points, not 4")
    if len(pieces) != 3 or any(not p[0].startswith("RTM") for p in pieces):
        problems.append(f"pieces {[p[0] for p in pieces]}, not three route-mark pieces")
    ends = {}
    for name, ref, points in pieces:
        if len(points) != 2:
            problems.append(f"{name}: {len(points)} connection points, not 2")
            continue
        ends[ref.dxf.handle] = sorted(points)
    spans = sorted(tuple(tuple(round(c) for c in p) for p in e) for e in ends.values())
    joint_ports = joints[0][2] if len(joints) == 1 else []
    rise = [e for e in ends.values()
            if all(abs(p[0] - 4000) <= NEAR for p in e) and any(close(p, (4000, 5000)) for p in e)]
    if len(rise) != 1 or not any(close(rise[0][0], port) for port in joint_ports):
        problems.append(f"no piece runs from the joint to (4000,5000): {spans}")
    second = [e for e in ends.values() if close(e[0], (0, -2000)) and close(e[1], (3000, -2000))]
    if len(second) != 1:
        problems.append(f"the second conduit is not one piece (0,-2000)-(3000,-2000): {spans}")
    for name, ref, _ in parts:
        link = route.xdata(ref, "KX_LINK") or []
        fields = "|".join(link).split("|")
        if not link_ok(fields):
            problems.append(f"{name}: KX_LINK {'|'.join(link) or 'missing'}")
        if not route.same_value(route.attributes(ref).get("S401"), 2400):
            problems.append(f"{name}: S401 {route.attributes(ref).get('S401')}, not 2400")
    # Every end meets a neighbour's connection point, unless it is a route's free end.
    all_points = [(ref.dxf.handle, p) for _, ref, points in parts for p in points]
    for handle, points in ends.items():
        for p in points:
            if any(close(p, free) for free in FREE_ENDS):
                continue
            if not any(h != handle and close(p, q) for h, q in all_points):
                problems.append(f"piece {handle}: its end {tuple(round(c, 1) for c in p)} "
                                "meets no neighbour")
    # Each conduit is one anonymous group: the first (its joint and two pieces), the second.
    handles = {ref.dxf.handle for _, ref, _ in parts}
    holding = [(n, {e.dxf.handle for e in g}) for n, g in doc.groups
               if handles & {e.dxf.handle for e in g}]
    sizes = sorted(len(members & handles) for _, members in holding)
    if sizes != [1, 3]:
        problems.append(f"route groups hold {sizes} parts, not one group of 3 and one of 1")
    for n, _ in holding:
        if not n.startswith("*"):
            problems.append(f"group {n} is not anonymous")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "corner.png", "palette.png"],
                                      (255, 255, 255)))
