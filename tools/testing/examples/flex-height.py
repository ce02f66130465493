#!/usr/bin/python3
"""Checks what examples/flex-height.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: flex-height.py OUT_DIR
before.dxf, after.dxf and flex-height.dxf (the drawing after UNDO) must audit clean. In after.dxf
the straight piece along x = 3000 lies at S401 2800 and every other straight piece at 2500; no
plain corner ("RBL-") is left at (3000,0), where a rise elbow stands with an "RBS" level mark
whose S304 is 300; every connection point meets one of another part within 0.5 but the free ends
(0,0), (3000,2000) and (1500,-2000); no anonymous block is left without a reference. After UNDO
the flexible-duct parts and their records (KX_LINK, KX_ATTR, KX_DUCTPARA) are those of
before.dxf. before.png and after.png show ink where the route runs. One line per problem; exit 0
when there is none, 1 otherwise.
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
    print("flex-height: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")
flex = example_checks.load_example_check("flex-route")

NAME = "flex-height"
FREE_ENDS = [(0.0, 0.0), (3000.0, 2000.0), (1500.0, -2000.0)]
CORNER = (3000.0, 0.0)
RAISED, KEPT, RUN = 2800.0, 2500.0, 300.0
RISE_PREFIXES = ("RB90L", "RBSLU", "RBSLD")
MEET = 0.5
RECORDS = ("KX_LINK", "KX_ATTR", "KX_DUCTPARA")
# The pictures' window (x0, y0, x1, y1) as the script takes it.
WINDOW = (-400.0, -2400.0, 3400.0, 2400.0)


def flex_parts(doc):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if link and link[0].startswith("2|"):
            parts[ref.dxf.handle] = ref
    return parts


def is_raised_piece(doc, ref):
    ends = route.world_points(doc, ref, "_KX_CONNECT")
    return len(ends) >= 2 and all(abs(x - 3000.0) <= MEET and y > 1.0 for x, y in ends)


def check_after(doc, problems):
    parts = flex_parts(doc)
    raised = 0
    for handle, ref in parts.items():
        name = route.element_name(doc, ref.dxf.name).upper()
        if not name.startswith("RT"):
            continue
        level = route.number(route.attributes(ref).get("S401"))
        if is_raised_piece(doc, ref):
            raised += 1
            if level != RAISED:
                problems.append(f"after: the raised piece {handle} is at {level}, not {RAISED:g}")
        elif level != KEPT:
            problems.append(f"after: piece {handle} is at {level}, not {KEPT:g}")
    if raised != 1:
        problems.append(f"after: {raised} pieces along x = 3000, not one")
    at_corner = [(route.element_name(doc, ref.dxf.name).upper(), ref)
                 for ref in parts.values()
                 if math.dist((ref.dxf.insert.x, ref.dxf.insert.y), CORNER) <= MEET]
    names = [name for name, _ in at_corner]
    if any(name.startswith("RBL-") for name in names):
        problems.append("after: a plain corner is left at (3000,0)")
    if not any(name.startswith(RISE_PREFIXES) for name in names):
        problems.append(f"after: no rise elbow at (3000,0) among {names}")
    marks = [ref for name, ref in at_corner
             if name.startswith("RBS") and not name.startswith(("RBSL", "RBST"))]
    if len(marks) != 1:
        problems.append(f"after: {len(marks)} RBS level marks at (3000,0), not one")
    for ref in marks:
        length = route.number(route.attributes(ref).get("S304"))
        if length is None or abs(length - RUN) > 1e-6:
            problems.append(f"after: the level mark's S304 is {length}, not {RUN:g}")
    route.check_free_ends(doc, parts.items(), FREE_ENDS, problems)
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


def check_picture(out, name, problems):
    flex.check_ink_at(out, name, WINDOW,
                      (("first run", (750.0, 0.0)), ("raised piece", (3000.0, 1000.0)),
                       ("branch", (1500.0, -1000.0))), problems)


def main(out):
    out = Path(out)
    problems = []
    loaded = {}
    for label, file in (("before", "before.dxf"), ("after", "after.dxf"),
                        ("undone", f"{NAME}.dxf")):
        doc, found = route.audit(out / file)
        problems += [f"{file}: {p}" for p in found]
        loaded[label] = doc
    if loaded["after"] is not None:
        check_after(loaded["after"], problems)
    if loaded["before"] is not None and loaded["undone"] is not None:
        check_undone(loaded["before"], loaded["undone"], problems)
    for picture in ("before.png", "after.png"):
        check_picture(out, picture, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
