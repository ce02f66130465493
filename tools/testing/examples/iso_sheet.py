#!/usr/bin/python3
"""Checks what examples/iso_sheet.scr leaves in its output folder: the finished isometric drawing
audits clean; it keeps the automatic dimensions; every numbered member has its balloon; the parts
list texts stand in the layout's table, one row per group, top down, each route group's quantity
in metres with one decimal and every unit as the pick-up file gives it; the 45-degree bend has
its 45-degree sign, the two linked to each other; the stretched region moved the bend 300 along x,
the run into it ends 300 further with its dimension drawn to its new ends, still telling its true
length; the layout's viewport looks along the palette's isometric direction; the pictures show
ink.

The plan's parts carry the part names (SNAM) and the pick-up code (S502) the parts list reads,
and the bend its class 3 (SSCL "P/3"), as tools/testing/make_iso_plan.py writes them.

Usage: iso_sheet.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("iso_sheet: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

iso_pipe = example_checks.load_example_check("iso_pipe")
route = example_checks.load_example_check("duct-route")

NAME = "iso_sheet"


def prepare_data(root: Path) -> None:
    """iso_pipe's settings (dimension texts that read in the pictures), and the conversion
    without the main plug-in's 3D models of equipment (",KK3D" off): the pump stands as a box
    body, its plan symbol kept with its attributes, so that it has its row in the parts list."""
    iso_pipe.prepare_data(root)
    settings = root / "Windows" / "QZMEAEEEE2017.ini"
    text = settings.read_bytes().decode("cp932")
    settings.write_bytes(text.replace(",KK3D", "").encode("cp932"))


# The layout's table rows, top down: number, size, name, quantity. The riser is a route piece;
# the routes' quantities are lengths in metres with one decimal (ISO_PL_DECIMALPLACE=1). The
# template's table has five rows: the pump's, the sixth, stands above its top line, its size the
# height of its box (SSH0 800).
ROWS = [["6", "800H", "ポンプ", "1台"],
        ["1", "50A", "配管", "6.5m"], ["2", "50A", "立管", "1.5箇所"], ["3", "", "エルボ", "2個"],
        ["4", "", "エルボ４５゜", "1個"], ["5", "", "仕切弁", "1個"]]
DIMENSIONS = 4
BALLOONS = 9  # one per numbered member: three route lines, the riser, four fittings, the pump
VIEW_DIRECTION = (1.0, -1.0, 1.0)  # the palette's second direction
BEND = "RBL-45"
SIGN_LAYER = "_KX_経路サイズ"
# The stretch: the bend from (4000, 3000) to here, the run into it from x 2080 to 4243 (the
# line ends short of the bend's centre), its dimension from the elbow at x 2000 to the bend.
BEND_AT = (4300.0, 3000.0, 2500.0)
STRETCHED_RUN_END_X = 4243.431457505076
STRETCHED_DIMENSION = ((2000.0, 3000.0), (4300.0, 3000.0), "1800")


def table_rows(layout) -> list:
    """The parts list texts grouped by row (equal y), top down, each row left to right."""
    by_row = {}
    for text in layout.query("TEXT"):
        y = round(text.dxf.insert.y, 1)
        by_row.setdefault(y, []).append((text.dxf.insert.x, text.dxf.text))
    return [[t for _, t in sorted(row)] for _, row in sorted(by_row.items(), reverse=True)]


def check_signs(doc, problems) -> None:
    """One 45-degree sign, on the size layer, linked to the bend and the bend to it."""
    msp = doc.modelspace()
    signs = [e for e in msp.query("INSERT")
             if e.has_xdata("KX_ISO_45SIGN") and not e.has_xdata("KX_LINK")]
    if len(signs) != 1:
        problems.append(f"{len(signs)} 45-degree signs, expected 1")
        return
    sign = signs[0]
    if sign.dxf.layer != SIGN_LAYER:
        problems.append(f"the 45-degree sign on layer {sign.dxf.layer}, expected {SIGN_LAYER}")
    linked = route.xdata(sign, "KX_ISO_45SIGN") or []
    bend = doc.entitydb.get(linked[0]) if linked else None
    if bend is None or iso_pipe.part_name(doc, bend) != BEND:
        problems.append(f"the 45-degree sign links {linked}, expected the {BEND} bend")
    elif sign.dxf.handle not in (route.xdata(bend, "KX_ISO_45SIGN") or []):
        problems.append("the bend does not link its 45-degree sign")


def check_stretch(doc, problems) -> None:
    msp = doc.modelspace()
    bends = [e for e in msp.query("INSERT")
             if e.has_xdata("KX_LINK") and iso_pipe.part_name(doc, e) == BEND]
    if len(bends) != 1:
        problems.append(f"{len(bends)} bends {BEND}, expected 1")
        return
    at = bends[0].ocs().to_wcs(bends[0].dxf.insert)
    if not ezdxf.math.Vec3(at).isclose(BEND_AT, abs_tol=iso_pipe.NEAR):
        problems.append(f"the stretched bend at {at}, expected {BEND_AT}")
    ends = [max(a.x, b.x) for e in msp.query("INSERT")
            if e.has_xdata("KX_LINK") and iso_pipe.part_name(doc, e) == "RT-P"
            for a, b in iso_pipe.route_lines(doc, e) if abs(a.y - BEND_AT[1]) < iso_pipe.NEAR]
    if not any(abs(x - STRETCHED_RUN_END_X) < iso_pipe.NEAR for x in ends):
        problems.append(f"the run into the bend ends at x {ends}, expected {STRETCHED_RUN_END_X}")
    (x1, y1), (x2, y2), text = STRETCHED_DIMENSION
    found = [d for d in msp.query("DIMENSION")
             if {(round(d.dxf.defpoint2.x), round(d.dxf.defpoint2.y)),
                 (round(d.dxf.defpoint3.x), round(d.dxf.defpoint3.y))} == {(x1, y1), (x2, y2)}]
    if len(found) != 1 or found[0].dxf.get("text") != text:
        problems.append(f"no dimension {text!r} from ({x1:g}, {y1:g}) to ({x2:g}, {y2:g})")


def check(doc, problems) -> None:
    check_signs(doc, problems)
    check_stretch(doc, problems)
    msp = doc.modelspace()
    dims = len(msp.query("DIMENSION"))
    if dims != DIMENSIONS:
        problems.append(f"{dims} dimensions in model space, expected {DIMENSIONS}")
    balloons = len(msp.query("MULTILEADER"))
    if balloons != BALLOONS:
        problems.append(f"{balloons} balloons in model space, expected {BALLOONS}")
    layout = doc.layouts.get("Layout1")
    rows = table_rows(layout)
    if rows != ROWS:
        problems.append(f"parts list rows {rows}, expected {ROWS}")
    ports = [v for v in layout.query("VIEWPORT") if v.dxf.layer == "_KX_ISO_VPORT"]
    if len(ports) != 1:
        problems.append(f"{len(ports)} sheet viewports, expected 1")
        return
    direction = ezdxf.math.Vec3(ports[0].dxf.view_direction_vector).normalize()
    if not direction.isclose(ezdxf.math.Vec3(VIEW_DIRECTION).normalize(), abs_tol=1e-6):
        problems.append(f"the viewport looks along {direction}, expected {VIEW_DIRECTION}")
    if not ports[0].dxf.view_height > 0:
        problems.append("the viewport shows no height")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", f"{NAME}_layout.png"], (255, 255, 255)))
