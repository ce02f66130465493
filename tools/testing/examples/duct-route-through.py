#!/usr/bin/python3
"""Checks what examples/duct-route-through.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-route-through.py OUT_DIR
The job draws, from the duct palette, a rectangular supply duct (W 400, H 300, FL 2700, double
line, direct connect shape) along (0,0), (6000,0), (6000,4000), ended with Enter, and the same
run from (10000,0), ended from the drag menu with "中中心", a stand duct passing through the
route end. In duct-route-through.dxf the drawing must audit clean and hold, at the second
route's end (16000,4000), the through symbol (the direct-shape
riser RBSTH, with its link, attributes and parameter list) and one vertical duct through it
(S401 4000, S304 -5200: the default lengths above and below), all in the route's group with the
route's pieces. The pictures must show ink. One line per problem; exit 0 when there is none, 1
otherwise.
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
    print("duct-route-through: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
stand = example_checks.load_example_check("duct-route-stand")
xdata, element_name, attributes, audit = (route.xdata, route.element_name, route.attributes,
                                          route.audit)

NAME = "duct-route-through"
ROUTE_END = (16000.0, 4000.0)
SECOND_ROUTE_X = 9000.0  # the second route lies right of this
MEET = 0.5
PIECE, THROUGH_SYMBOL, VERTICAL_DUCT = "RTM-", "RBSTH", "RBS-"
THROUGH_LEVELS = ("4000", "-5200")
LINK_HEAD = ["2", "角ダクト", "給気", "SA"]
PICTURES = ("before.png", "after.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def parts_named(doc, prefix):
    """The second route's parts whose element (or block) name begins with prefix."""
    return [ref for ref in doc.modelspace().query("INSERT")
            if ref.dxf.insert.x > SECOND_ROUTE_X
            and (element_name(doc, ref.dxf.name).startswith(prefix)
                 or ref.dxf.name.startswith(prefix))]


def check_through_end(doc, problems):
    symbols = parts_named(doc, THROUGH_SYMBOL)
    ducts = parts_named(doc, VERTICAL_DUCT)
    pieces = parts_named(doc, PIECE)
    if len(symbols) != 1:
        problems.append(f"{len(symbols)} through symbols ({THROUGH_SYMBOL}), not 1")
    if len(ducts) != 1:
        problems.append(f"{len(ducts)} vertical ducts ({VERTICAL_DUCT}), not 1")
    if len(pieces) != 2:
        problems.append(f"{len(pieces)} straight pieces ({PIECE}), not 2")
    for ref in symbols + ducts:
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if math.dist(at, ROUTE_END) > MEET:
            problems.append(f"{ref.dxf.name} at ({at[0]:g},{at[1]:g}), not at the route end "
                            f"({ROUTE_END[0]:g},{ROUTE_END[1]:g})")
    for ref in symbols:
        for app in ("KX_LINK", "KX_ATTR", "KX_DUCTPARA"):
            if not xdata(ref, app):
                problems.append(f"the through symbol {ref.dxf.handle} has no {app}")
    for ref in ducts:
        attrs = attributes(ref)
        levels = (attrs.get("S401"), attrs.get("S304"))
        if levels != THROUGH_LEVELS:
            problems.append(f"{ref.dxf.name}: S401, S304 {levels}, not {THROUGH_LEVELS}")
        link = "|".join(xdata(ref, "KX_LINK") or []).split("|")
        if link[:len(LINK_HEAD)] != LINK_HEAD:
            problems.append(f"{ref.dxf.name}: KX_LINK {'|'.join(link)}, not "
                            f"{'|'.join(LINK_HEAD)}|...")
    return symbols + ducts + pieces


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2])
        return 2
    out = Path(argv[1])
    doc, problems = audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_through_end(doc, problems)
        stand.check_group(doc, parts, problems)
    problems += png_ink.picture_problems(out, PICTURES, WHITE)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
