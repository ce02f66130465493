#!/usr/bin/python3
"""Checks what examples/duct-hopper.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-hopper.py OUT_DIR
The job draws a rectangular duct from (0,0) to (6000,0) with a 45-degree offset begun at
(3000,0) from the palette's "45°UP" button, then runs KX_DUCTHOPPER_INCLINE on the offset's
inclined elbow (RB45L, VsNo 5 or 6, A2 45). duct-hopper.dxf must audit clean; the offset's
elbows must be drawn as a rise: the first (at x 3000) VsNo 5, leaving the level upwards, the
second (at x 4000) VsNo 6; the elbow must read as rectangular (S016 KAKU); exactly one new part
must carry KX_HOPPER_SLOPE (its own handle, then nine numbers: its ends and middle, the lower end
not left at 0), and it must be a hopper (RBHP) that rises from the elbow: a positive slope S402
and its far end above its near end, with a foot elbow after it drawn as the return to level
(VsNo 6); every route part, the command's with
the route's, must be in the elbow's group. The pictures must show ink. One line per
problem; exit 0 when there is none, 1 otherwise.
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
    print("duct-hopper: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
xdata, element_name, audit, para_items = (route.xdata, route.element_name, route.audit,
                                          route.para_items)

NAME = "duct-hopper"
ELBOW = "RB45L"
HOPPER = "RBHP"
INCLINED_VIEWS = ("5", "6")
SLOPE_FIELDS = 10  # the hopper's handle, then its two ends and its middle, x y z each
# The offset's elbows by their place: a rise leaves the level drawn as view 5 and returns to it
# drawn as view 6.
OFFSET_VIEWS = ((3000.0, "5"), (4000.0, "6"))
PICTURES = ("route.png", "dialog.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def route_parts(doc):
    return [e for e in doc.modelspace()
            if e.dxftype() == "INSERT" and xdata(e, "KX_LINK") is not None]


def number(text):
    try:
        float(text)
        return True
    except (TypeError, ValueError):
        return False


def check_offset_views(doc, parts, problems):
    for x, view in OFFSET_VIEWS:
        at = [p for p in parts if element_name(doc, p.dxf.name).startswith(ELBOW)
              and abs(p.dxf.insert.x - x) < 0.5 and abs(p.dxf.insert.y) < 0.5]
        if len(at) != 1:
            problems.append(f"{len(at)} offset elbows at x {x:g}, not 1")
        elif para_items(at[0]).get("VsNo") != view:
            problems.append(f"the offset elbow at x {x:g} is drawn as VsNo "
                            f"{para_items(at[0]).get('VsNo')}, not {view} (a rise)")


def check_rising_hopper(doc, parts, hopper, record, problems):
    """The route rises through the offset, so the hopper placed after its first elbow does too."""
    feet = [p for p in parts if element_name(doc, p.dxf.name).startswith(ELBOW)
            and int(p.dxf.handle, 16) > int(hopper.dxf.handle, 16)]
    if len(feet) != 1 or para_items(feet[0]).get("VsNo") != "6":
        problems.append(f"after the hopper {len(feet)} foot elbows, views "
                        f"{[para_items(f).get('VsNo') for f in feet]}, not one of VsNo 6")
    slope = route.attributes(hopper).get("S402")
    if not number(slope) or float(slope) <= 0.0:
        problems.append(f"the hopper's slope S402 is {slope}, not rising")
    if float(record[9]) <= float(record[3]):
        problems.append(f"the hopper's far end at level {record[9]} is not above its near end "
                        f"at {record[3]}")


def check_incline(doc, problems):
    parts = route_parts(doc)
    check_offset_views(doc, parts, problems)
    elbows = [p for p in parts if element_name(doc, p.dxf.name).startswith(ELBOW)
              and para_items(p).get("VsNo") in INCLINED_VIEWS]
    if not elbows:
        problems.append("no inclined elbow (RB45L, VsNo 5 or 6) in the drawing")
        return
    elbow = min(elbows, key=lambda e: int(e.dxf.handle, 16))
    # A rectangular elbow reads as rectangular: the dialog offers it the rectangular hoppers.
    if route.attributes(elbow).get("S016") != "KAKU":
        problems.append(f"the elbow {elbow.dxf.handle} reads S016 "
                        f"{route.attributes(elbow).get('S016')}, not KAKU")
    bend = para_items(elbow).get("A2")
    if not number(bend) or abs(float(bend) - 45.0) > 1e-6:
        problems.append(f"the elbow {elbow.dxf.handle} bends A2 {bend}, not 45")
    slopes = [p for p in parts if xdata(p, "KX_HOPPER_SLOPE") is not None]
    if len(slopes) != 1:
        problems.append(f"{len(slopes)} parts with KX_HOPPER_SLOPE, not 1")
    for part in slopes:
        record = xdata(part, "KX_HOPPER_SLOPE")
        if len(record) != SLOPE_FIELDS or record[0].upper() != part.dxf.handle.upper():
            problems.append(f"KX_HOPPER_SLOPE {record} does not start with its part's handle "
                            f"{part.dxf.handle} and hold {SLOPE_FIELDS} fields")
        elif not all(number(v) for v in record[1:]):
            problems.append(f"KX_HOPPER_SLOPE {record} holds a field that is not a number")
        elif float(record[9]) == 0.0:
            problems.append("KX_HOPPER_SLOPE leaves the hopper's lower end at level 0")
        else:
            check_rising_hopper(doc, parts, part, record, problems)
    # The hopper and its connecting parts join the route's group: every route part of the
    # drawing is in the elbow's one group.
    if not any(element_name(doc, s.dxf.name).startswith(HOPPER) for s in slopes):
        problems.append(f"the part with KX_HOPPER_SLOPE is no hopper ({HOPPER})")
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
