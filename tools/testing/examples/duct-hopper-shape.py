#!/usr/bin/python3
"""Checks what examples/duct-hopper-shape.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-hopper-shape.py OUT_DIR
The job draws the route of duct-hopper (a rectangular duct with a 45-degree offset begun at
(3000,0)) and runs KX_DUCTHOPPER_INCLINE on the offset's first elbow with 角丸ホッパー and a
round straight duct of D 300. duct-hopper-shape.dxf must audit clean; the elbow must read as
rectangular (S016 KAKU, so the dialog offered the rectangular elbow's hoppers); exactly one new
part must carry KX_HOPPER_SLOPE (its handle and nine numbers, the lower end not left at 0), and
it must be the shape-changing hopper (RBVB or RBVD); the parts after it, the slope piece and the
foot elbow, must be round (S016 MARU) with the diameter S120 300 and no rectangular sizes;
every route part must be in the elbow's group. The pictures must show ink. One line per problem;
exit 0 when there is none, 1 otherwise.
"""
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
    print("duct-hopper-shape: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
hopper_check = example_checks.load_example_check("duct-hopper")
xdata, element_name, audit, para_items, attributes = (route.xdata, route.element_name,
                                                      route.audit, route.para_items,
                                                      route.attributes)

NAME = "duct-hopper-shape"
ELBOW = "RB45L"
SHAPE_HOPPERS = ("RBVB", "RBVD")
PIECE = "RTM-"
INCLINED_VIEWS = ("5", "6")
SLOPE_FIELDS = 10
ROUND_DIAMETER = "300"
PICTURES = ("before.png", "after.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def named(doc, part, prefix):
    return element_name(doc, part.dxf.name).startswith(prefix)


def check_new_shape(doc, hopper, parts, problems):
    """The slope piece (a straight piece starting at the hopper's far end) and the foot elbow
    (the elbow added after the hopper) are round."""
    later = [p for p in parts if int(p.dxf.handle, 16) > int(hopper.dxf.handle, 16)]
    pieces = [p for p in later if named(doc, p, PIECE)]
    elbows = [p for p in later if named(doc, p, ELBOW)]
    if len(pieces) != 1 or len(elbows) != 1:
        problems.append(f"after the hopper {len(pieces)} slope pieces and {len(elbows)} foot "
                        "elbows, not one of each")
    for part in pieces + elbows:
        attrs = attributes(part)
        what = f"{element_name(doc, part.dxf.name)} {part.dxf.handle}"
        if attrs.get("S016") != "MARU":
            problems.append(f"{what}: S016 {attrs.get('S016')}, not MARU")
        if attrs.get("S120") != ROUND_DIAMETER:
            problems.append(f"{what}: S120 {attrs.get('S120')}, not {ROUND_DIAMETER}")
        kept = [a for a in ("S121", "S122") if a in attrs]
        if kept:
            problems.append(f"{what}: keeps the rectangular sizes {kept}")


def check_incline(doc, problems):
    parts = hopper_check.route_parts(doc)
    elbows = [p for p in parts if named(doc, p, ELBOW)
              and para_items(p).get("VsNo") in INCLINED_VIEWS]
    if not elbows:
        problems.append("no inclined elbow (RB45L, VsNo 5 or 6) in the drawing")
        return
    elbow = min(elbows, key=lambda e: int(e.dxf.handle, 16))
    if attributes(elbow).get("S016") != "KAKU":
        problems.append(f"the elbow {elbow.dxf.handle} reads S016 "
                        f"{attributes(elbow).get('S016')}, not KAKU")
    slopes = [p for p in parts if xdata(p, "KX_HOPPER_SLOPE") is not None]
    if len(slopes) != 1:
        problems.append(f"{len(slopes)} parts with KX_HOPPER_SLOPE, not 1")
        return
    hopper = slopes[0]
    if not element_name(doc, hopper.dxf.name).startswith(SHAPE_HOPPERS):
        problems.append(f"the hopper is {element_name(doc, hopper.dxf.name)}, not one of "
                        f"{SHAPE_HOPPERS}")
    record = xdata(hopper, "KX_HOPPER_SLOPE")
    if len(record) != SLOPE_FIELDS or record[0].upper() != hopper.dxf.handle.upper():
        problems.append(f"KX_HOPPER_SLOPE {record} does not start with the hopper's handle and "
                        f"hold {SLOPE_FIELDS} fields")
    elif not all(hopper_check.number(v) for v in record[1:]):
        problems.append(f"KX_HOPPER_SLOPE {record} holds a field that is not a number")
    elif float(record[9]) == 0.0:
        problems.append("KX_HOPPER_SLOPE leaves the lower end at level 0")
    check_new_shape(doc, hopper, parts, problems)
    groups = [group for _, group in doc.groups
              if elbow.dxf.handle in {e.dxf.handle for e in group}]
    if len(groups) != 1:
        problems.append(f"the elbow is in {len(groups)} groups, not one")
        return
    members = {e.dxf.handle for e in groups[0]}
    outside = sorted(p.dxf.handle for p in parts if p.dxf.handle not in members)
    if outside:
        problems.append(f"parts {outside} are not in the elbow's group")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2])
        return 2
    out = Path(argv[1])
    doc, problems = audit(out / f"{NAME}.dxf")
    if doc is not None:
        check_incline(doc, problems)
    problems += png_ink.picture_problems(out, PICTURES, WHITE)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
