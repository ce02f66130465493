#!/usr/bin/python3
"""Checks what examples/duct-route-stand.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-route-stand.py OUT_DIR
The job draws, from the duct palette, a rectangular supply duct (W 400, H 300, FL 2700, double
line) along (0,0), (6000,0), (6000,4000) and ends it from the drag menu with "下向". In
duct-route-stand.dxf the drawing must audit clean and hold, at the route end (6000,4000), the
falling stand symbol and one vertical duct falling from the route's height (S401 2700, S304
beginning with "-"), both in the route's group with the route's pieces. The pictures must show
ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
except ImportError:
    print("duct-route-stand: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


# The readers of the double-line route's own check (audit, records).
route = example_checks.load_example_check("duct-route")

NAME = "duct-route-stand"
ROUTE_END = (6000.0, 4000.0)
FL = 2700
MEET = 0.5
# Block name prefixes: the straight pieces, the falling stand symbol, the vertical duct.
PIECE, FALLING_SYMBOL, VERTICAL_DUCT = "RTM-", "RBSLD", "RBS-"
LINK_HEAD = ["2", "角ダクト", "給気", "SA"]
PICTURES = ("palette.png", f"{NAME}.png")
WHITE = (255, 255, 255)


# The record readers and the audit are the double-line route check's own.
xdata, element_name, attributes, audit = (route.xdata, route.element_name, route.attributes,
                                          route.audit)


def parts_named(doc, prefix):
    return [ref for ref in doc.modelspace().query("INSERT")
            if element_name(doc, ref.dxf.name).startswith(prefix)
            or ref.dxf.name.startswith(prefix)]


def check_stand_end(doc, problems):
    symbols = parts_named(doc, FALLING_SYMBOL)
    ducts = parts_named(doc, VERTICAL_DUCT)
    pieces = parts_named(doc, PIECE)
    if len(symbols) != 1:
        problems.append(f"{len(symbols)} falling stand symbols ({FALLING_SYMBOL}), not 1")
    if len(ducts) != 1:
        problems.append(f"{len(ducts)} vertical ducts ({VERTICAL_DUCT}), not 1")
    if len(pieces) != 2:
        problems.append(f"{len(pieces)} straight pieces ({PIECE}), not 2")
    for ref in symbols + ducts:
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if math.dist(at, ROUTE_END) > MEET:
            problems.append(f"{ref.dxf.name} at ({at[0]:g},{at[1]:g}), not at the route end "
                            f"({ROUTE_END[0]:g},{ROUTE_END[1]:g})")
    for ref in ducts:
        attrs = attributes(ref)
        if attrs.get("S401") != str(FL):
            problems.append(f"{ref.dxf.name}: S401 {attrs.get('S401')}, not {FL}")
        if not (attrs.get("S304") or "").startswith("-"):
            problems.append(f"{ref.dxf.name}: S304 {attrs.get('S304')}, not falling (\"-...\")")
        link = "|".join(xdata(ref, "KX_LINK") or []).split("|")
        if link[:len(LINK_HEAD)] != LINK_HEAD:
            problems.append(f"{ref.dxf.name}: KX_LINK {'|'.join(link)}, not "
                            f"{'|'.join(LINK_HEAD)}|...")
        para = xdata(ref, "KX_DUCTPARA") or []
        if not para or para[0] != "角立ﾀﾞｸﾄ":
            problems.append(f"{ref.dxf.name}: KX_DUCTPARA begins {para[:1]}, not 角立ﾀﾞｸﾄ")
    return symbols + ducts + pieces


def check_group(doc, parts, problems):
    handles = {ref.dxf.handle for ref in parts}
    holding = [(name, group) for name, group in doc.groups
               if handles & {e.dxf.handle for e in group}]
    if len(holding) != 1:
        problems.append(f"the route's parts are in {len(holding)} groups, not one")
        return
    name, group = holding[0]
    missing = handles - {e.dxf.handle for e in group}
    if missing:
        problems.append(f"group {name} lacks {sorted(missing)}")


def check_pictures(out, problems):
    problems += png_ink.picture_problems(out, PICTURES, WHITE)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2])
        return 2
    out = Path(argv[1])
    doc, problems = audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_stand_end(doc, problems)
        check_group(doc, parts, problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
