#!/usr/bin/python3
"""Checks what examples/flexible_pipe.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: flexible_pipe.py OUT_DIR
flexible_pipe.dxf must audit clean and hold the flexible pipe as block references of pipe parts
(route kind 1 in KX_LINK, "1|給水|架橋ポリ管|KP01|CF|0|"), all in one anonymous group: five "RT"
straight pieces, two "RB" bends whose arc has the chosen radius 300 and one "RBT9" tee, each with
KX_ATTR S120 16, S401 2800, S040 CF and $P02 2 (the pieces also S304, their length). Every
connection point (_KX_CONNECT) meets one of another part within 0.5 - so each piece ends where a
bend's arc begins - but the free ends (3000,2000), (0,-1500) and (1500,-1500). flexible_pipe.png
shows the route framed (its ink box where the drawing's extents fall); palette.png, bend.png and
tee.png have ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    from ezdxf import bbox
except ImportError:
    print("flexible_pipe: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")

NAME = "flexible_pipe"
LINK = "1|給水|架橋ポリ管|KP01|CF|0|"
EXPECTED_ATTRS = {"S120": "16", "S401": "2800", "S040": "CF", "$P02": "2"}
EXPECTED_COUNTS = {"RT": 5, "RB": 2, "RBT9": 1}
BEND_RADIUS = 300.0
FREE_ENDS = [(3000.0, 2000.0), (0.0, -1500.0), (1500.0, -1500.0)]
INK_SLACK_PX = 3.0
WHITE = (255, 255, 255)


def part_class(element):
    """RT, RB or RBT9 by the part name (its prefix up to the hyphen)."""
    prefix = element.split("-")[0]
    return "RBT9" if prefix.startswith("RBT9") else prefix[:2]


def check_parts(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if not link or not link[0].startswith("1|"):
            continue
        element = route.element_name(doc, ref.dxf.name) or ""
        parts[ref.dxf.handle] = (part_class(element), ref)
        if link[0] != LINK:
            problems.append(f"part {ref.dxf.handle}: KX_LINK {link[0]!r}, not {LINK!r}")
        attrs = route.attributes(ref)
        for item, value in EXPECTED_ATTRS.items():
            if attrs.get(item) != value:
                problems.append(f"part {ref.dxf.handle}: {item} is {attrs.get(item)!r}, "
                                f"not {value!r}")
        if part_class(element) == "RT" and route.number(attrs.get("S304", "")) is None:
            problems.append(f"piece {ref.dxf.handle}: no length S304")
    counts = {kind: sum(1 for k, _ in parts.values() if k == kind) for kind in EXPECTED_COUNTS}
    if counts != EXPECTED_COUNTS:
        problems.append(f"parts {counts}, not {EXPECTED_COUNTS}")
    return parts


def check_bends(doc, parts, problems):
    for handle, (kind, ref) in parts.items():
        if kind != "RB":
            continue
        radii = [e.dxf.radius for e in doc.blocks.get(ref.dxf.name)
                 if e.dxftype() == "ARC" and e.dxf.layer != "_KX_HIDE"]
        if not any(math.isclose(r, BEND_RADIUS, abs_tol=0.01) for r in radii):
            problems.append(f"bend {handle}: arc radii {radii}, not {BEND_RADIUS:g}")


def check_group(doc, parts, problems):
    groups = [(name, {e.dxf.handle for e in group}) for name, group in doc.groups]
    holding = [name for name, members in groups if set(parts) <= members]
    if not holding:
        problems.append("no group holds every part of the route")
    elif not any(name.startswith("*") for name in holding):
        problems.append(f"the route's group {holding[0]!r} is not anonymous")


def check_picture(doc, png, problems):
    if not png.is_file():
        problems.append(f"{png.name}: not saved")
        return
    width, height, rows = png_ink.read_png(png)
    box = bbox.extents(doc.modelspace())
    if not box.has_data:
        problems.append("the drawing has no extents")
        return
    to_pixel = route.world_to_pixel(
        route.fit_window(box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y), (width, height))
    left, bottom = to_pixel(box.extmin.x, box.extmin.y)
    right, top = to_pixel(box.extmax.x, box.extmax.y)
    ink = png_ink.ink_box_of(rows, WHITE)
    if ink is None:
        problems.append(f"{png.name}: blank")
        return
    for side, seen, computed in zip(("left", "top", "right", "bottom"), ink,
                                    (left, top, right, bottom)):
        if abs(seen - computed) > INK_SLACK_PX:
            problems.append(f"{png.name}: ink {side} at {seen} px, the drawing's extents at "
                            f"{computed:.1f} px")


def main(out):
    out = Path(out)
    doc, problems = route.audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_parts(doc, problems)
        check_bends(doc, parts, problems)
        check_group(doc, parts, problems)
        route.check_free_ends(doc, ((h, ref) for h, (_, ref) in parts.items()), FREE_ENDS,
                              problems)
        check_picture(doc, out / f"{NAME}.png", problems)
    problems += png_ink.picture_problems(out, ["palette.png", "bend.png", "tee.png"], WHITE)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
