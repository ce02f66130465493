#!/usr/bin/python3
"""Checks what examples/flex-size.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: flex-size.py OUT_DIR
before.dxf, after.dxf and flex-size.dxf (the drawing after UNDO) must audit clean. In after.dxf
the straight piece that reaches (3000,2000) has S120 150; exactly one reducer ("RBHP...") stands
on x = 3000 with SSP1 "200x150", its insertion point L/2 + 100 from the corner's end of the piece
in before.dxf (L the distance between the reducer's two connection points, the reducer length
the engine's probe measures); a straight piece of S120 200 runs from that end to the reducer's
nearer connection point; every connection point meets one of another part within 0.05 but the
free ends (0,0), (3000,2000) and (1500,-2000); no anonymous block is left without a reference.
After UNDO the flexible-duct parts and their records (KX_LINK, KX_ATTR, KX_DUCTPARA) are those of
before.dxf. before.png, after.png and after-corner.png show ink where the route runs. One line
per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("flex-size: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")
flex = example_checks.load_example_check("flex-route")

NAME = "flex-size"
FREE_ENDS = [(0.0, 0.0), (3000.0, 2000.0), (1500.0, -2000.0)]
CORNER = (3000.0, 0.0)
FAR_END = (3000.0, 2000.0)
NEW, OLD = 150.0, 200.0
CLEARANCE = 100.0
MEET = 0.05
RECORDS = ("KX_LINK", "KX_ATTR", "KX_DUCTPARA")
# The pictures' windows (x0, y0, x1, y1) as the script takes them.
WINDOW = (-400.0, -2400.0, 3400.0, 2400.0)
CORNER_WINDOW = (2400.0, -400.0, 3600.0, 1200.0)


def flex_parts(doc):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if link and link[0].startswith("2|"):
            parts[ref.dxf.handle] = ref
    return parts


def name_of(doc, ref):
    return route.element_name(doc, ref.dxf.name).upper()


def ends_of(doc, ref):
    return route.world_points(doc, ref, "_KX_CONNECT")


def corner_end(doc):
    """The end of the piece after the corner nearer the corner, in before.dxf."""
    for ref in flex_parts(doc).values():
        ends = ends_of(doc, ref)
        if name_of(doc, ref).startswith("RT") and any(math.dist(p, FAR_END) <= MEET
                                                      for p in ends):
            return min(ends, key=lambda p: math.dist(p, CORNER))
    return None


def check_reducer(doc, parts, start, problems):
    reducers = [ref for ref in parts.values() if name_of(doc, ref).startswith("RBHP")]
    if len(reducers) != 1:
        problems.append(f"after: {len(reducers)} reducers, not one")
        return None
    reducer = reducers[0]
    size = route.attributes(reducer).get("SSP1")
    if size != "200x150":
        problems.append(f"after: the reducer's SSP1 is {size!r}, not '200x150'")
    ports = ends_of(doc, reducer)
    if len(ports) < 2:
        problems.append(f"after: the reducer has {len(ports)} connection points, not two")
        return None
    length = math.dist(ports[0], ports[1])
    at = (reducer.dxf.insert.x, reducer.dxf.insert.y)
    expected = (start[0], start[1] + length / 2 + CLEARANCE)
    if math.dist(at, expected) > MEET:
        problems.append(f"after: the reducer stands at ({at[0]:.2f},{at[1]:.2f}), not "
                        f"L/2 + 100 = {length / 2 + CLEARANCE:.2f} from the corner's end "
                        f"({expected[0]:.2f},{expected[1]:.2f})")
    return min(ports, key=lambda p: math.dist(p, start))


def check_pieces(doc, parts, start, near, problems):
    resized = stubs = 0
    for handle, ref in parts.items():
        if not name_of(doc, ref).startswith("RT"):
            continue
        ends = ends_of(doc, ref)
        size = route.number(route.attributes(ref).get("S120"))
        if any(math.dist(p, FAR_END) <= MEET for p in ends):
            resized += 1
            if size != NEW:
                problems.append(f"after: the resized piece {handle} has S120 {size}, not {NEW:g}")
        elif near is not None and all(abs(p[0] - CORNER[0]) <= MEET for p in ends):
            stubs += 1
            if size != OLD:
                problems.append(f"after: the short piece {handle} has S120 {size}, not {OLD:g}")
            for point, what in ((start, "the corner's end"), (near, "the reducer")):
                if not any(math.dist(p, point) <= MEET for p in ends):
                    problems.append(f"after: the short piece {handle} does not reach {what}")
    if resized != 1:
        problems.append(f"after: {resized} pieces reach (3000,2000), not one")
    if stubs != 1:
        problems.append(f"after: {stubs} short pieces between the corner and the reducer, not one")


def check_after(doc, start, problems):
    parts = flex_parts(doc)
    near = check_reducer(doc, parts, start, problems)
    check_pieces(doc, parts, start, near, problems)
    saved = route.MEET
    route.MEET = MEET
    try:
        route.check_free_ends(doc, parts.items(), FREE_ENDS, problems)
    finally:
        route.MEET = saved
    flex.check_blocks(doc, problems)


def records(doc):
    return {handle: tuple(tuple(route.xdata(ref, app) or []) for app in RECORDS)
            for handle, ref in flex_parts(doc).items()}


def check_undone(before, undone, problems):
    old, new = records(before), records(undone)
    if set(old) != set(new):
        problems.append(f"undone: parts {sorted(set(old) ^ set(new))} differ from before.dxf")
    for handle in sorted(set(old) & set(new)):
        if old[handle] != new[handle]:
            problems.append(f"undone: part {handle}'s records differ from before.dxf")


def main(out):
    out = Path(out)
    problems = []
    loaded = {}
    for label, file in (("before", "before.dxf"), ("after", "after.dxf"),
                        ("undone", f"{NAME}.dxf")):
        doc, found = route.audit(out / file)
        problems += [f"{file}: {p}" for p in found]
        loaded[label] = doc
    start = corner_end(loaded["before"]) if loaded["before"] is not None else None
    if start is None:
        problems.append("before: no piece after the corner reaches (3000,2000)")
    elif loaded["after"] is not None:
        check_after(loaded["after"], start, problems)
    if loaded["before"] is not None and loaded["undone"] is not None:
        check_undone(loaded["before"], loaded["undone"], problems)
    route_spots = (("first run", (750.0, 0.0)), ("resized piece", (3000.0, 1500.0)),
                   ("branch", (1500.0, -1000.0)))
    for picture in ("before.png", "after.png"):
        flex.check_ink_at(out, picture, WINDOW, route_spots, problems)
    flex.check_ink_at(out, "after-corner.png", CORNER_WINDOW,
                      (("corner", CORNER), ("resized piece", (3000.0, 1000.0))), problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
