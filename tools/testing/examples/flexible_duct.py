#!/usr/bin/python3
"""Checks what examples/flexible_duct.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: flexible_duct.py OUT_DIR
flexible_duct.dxf must audit clean and hold the route as block references of flexible-duct parts
(route kind 2 in KX_LINK, "$P0K" "1" in KX_ATTR), all in one anonymous group: each part's
KX_LINK is "2|丸ダクト|フレキ|..." and its KX_ATTR has S120 150 and S401 2500 (the palette's FL
with the centre as the height reference, which the round duct takes) and S458 アルミ (the
material). The elbow's KX_DUCTPARA gives its D1 and D2 as the route's S120 and its "単線倍率" as
the sample's display factor (1). The parts' connection points
(_KX_CONNECT) meet within 0.5 but the free ends (0,0) and (4000,3000). flexible_duct.png shows the
route framed (its ink box where the drawing's extents fall), palette.png the palette (ink) and
palette_open.png the palette with its section row (ink, taller at the same width). In
flexible_duct_rise.dxf, the second run with its rise, both rise elbows give D1 and D2 as S120
and the stand duct's list carries W1, H1 and D1, its D1 the route's S120. One
line per problem; exit 0 when there is none, 1 otherwise.
"""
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
    print("flexible_duct: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

route = example_checks.load_example_check("duct-route")

NAME = "flexible_duct"
LINK_HEAD = "2|丸ダクト|フレキ|"
EXPECTED_ATTRS = {"$P0K": "1", "S120": "150", "S401": "2500", "S458": "アルミ"}
FREE_ENDS = [(0.0, 0.0), (4000.0, 3000.0)]
INK_SLACK_PX = 3.0
WHITE = (255, 255, 255)


def check_parts(doc, problems):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if not link or not link[0].startswith("2|"):
            continue
        parts[ref.dxf.handle] = ref
        if not link[0].startswith(LINK_HEAD):
            problems.append(f"part {ref.dxf.handle}: KX_LINK {link[0]!r} does not begin "
                            f"{LINK_HEAD!r}")
        attrs = route.attributes(ref)
        for item, value in EXPECTED_ATTRS.items():
            if route.number(attrs.get(item, "")) != route.number(value) and \
                    attrs.get(item) != value:
                problems.append(f"part {ref.dxf.handle}: {item} is {attrs.get(item)!r}, "
                                f"not {value!r}")
    if len(parts) < 2:
        problems.append(f"{len(parts)} flexible-duct parts, not the two runs at least")
    return parts


DISPLAY_FACTOR = 1.0  # the sample's: drawing scale 1:100, symbol factor 1
ELBOW_NAME = "丸ｴﾙﾎﾞｰ"
RISE_ELBOW_NAME = "丸立ｴﾙﾎﾞｰ"
STAND_NAME = "丸立ﾀﾞｸﾄ"


def para(ref):
    """The KX_DUCTPARA items of a part as a dict of key to value (its first item, the part name,
    under "")."""
    items = route.xdata(ref, "KX_DUCTPARA") or []
    out = {"": items[0]} if items else {}
    for item in items[1:]:
        key, _, value = item.partition(":")
        out[key] = value
    return out


def fittings_named(doc, name):
    return [ref for ref in doc.modelspace().query("INSERT") if para(ref).get("") == name]


def check_sizes(ref, keys, problems, what):
    """Each of keys in the part's parameter list reads as its S120."""
    size = route.number(route.attributes(ref).get("S120", ""))
    items = para(ref)
    for key in keys:
        if key not in items:
            problems.append(f"{what} {ref.dxf.handle}: no {key} in KX_DUCTPARA")
        elif route.number(items[key]) != size:
            problems.append(f"{what} {ref.dxf.handle}: {key} is {items[key]}, not S120 {size}")


def check_elbow(doc, problems):
    elbows = fittings_named(doc, ELBOW_NAME)
    if len(elbows) != 1:
        problems.append(f"{len(elbows)} elbows ({ELBOW_NAME}), not 1")
    for elbow in elbows:
        check_sizes(elbow, ("D1", "D2"), problems, "elbow")
        scale = para(elbow).get("単線倍率", "")
        if route.number(scale) != DISPLAY_FACTOR:
            problems.append(f"elbow {elbow.dxf.handle}: 単線倍率 {scale!r}, not the display "
                            f"factor {DISPLAY_FACTOR}")


def check_rise(out, problems):
    doc, audit_problems = route.audit(out / f"{NAME}_rise.dxf")
    problems += [f"{NAME}_rise.dxf: {p}" for p in audit_problems]
    if doc is None:
        return
    elbows = fittings_named(doc, RISE_ELBOW_NAME)
    if len(elbows) != 2:
        problems.append(f"rise: {len(elbows)} rise elbows ({RISE_ELBOW_NAME}), not 2")
    for elbow in elbows:
        check_sizes(elbow, ("D1", "D2"), problems, "rise elbow")
    stands = fittings_named(doc, STAND_NAME)
    if len(stands) != 1:
        problems.append(f"rise: {len(stands)} stand ducts ({STAND_NAME}), not 1")
    for stand in stands:
        missing = [key for key in ("W1", "H1") if key not in para(stand)]
        if missing:
            problems.append(f"stand duct {stand.dxf.handle}: no {', '.join(missing)} in its list")
        check_sizes(stand, ("D1",), problems, "stand duct")


def check_group(doc, parts, problems):
    groups = [(name, {e.dxf.handle for e in group}) for name, group in doc.groups]
    holding = [name for name, members in groups if set(parts) <= members]
    if not holding:
        problems.append("no group holds every part of the route")
    elif not any(name.startswith("*") for name in holding):
        problems.append(f"the route's group {holding[0]!r} is not anonymous")


def check_connections(doc, parts, problems):
    route.check_free_ends(doc, parts.items(), FREE_ENDS, problems)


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


def check_unfolded(out, problems):
    """The unfolded palette is as wide as the folded one and taller by its section row."""
    folded, unfolded = out / "palette.png", out / "palette_open.png"
    if not folded.is_file() or not unfolded.is_file():
        return
    width, height, _ = png_ink.read_png(folded)
    open_width, open_height, _ = png_ink.read_png(unfolded)
    if open_width != width or open_height <= height:
        problems.append(f"palette_open.png is {open_width}x{open_height}, the folded palette "
                        f"{width}x{height}: not taller by the section row")


def main(out):
    out = Path(out)
    doc, problems = route.audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_parts(doc, problems)
        check_group(doc, parts, problems)
        check_connections(doc, parts, problems)
        check_elbow(doc, problems)
        check_picture(doc, out / f"{NAME}.png", problems)
    check_rise(out, problems)
    problems += png_ink.picture_problems(out, ["palette.png", "palette_open.png"], WHITE)
    check_unfolded(out, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
