#!/usr/bin/python3
"""Checks what examples/iso_sheet.scr leaves in its output folder: the finished isometric drawing
audits clean; it keeps the automatic dimensions; every numbered member has its balloon; the parts
list texts stand in the layout's table, one row per group, top down, each route group's quantity
in metres with one decimal and every unit as the pick-up file gives it; the layout's viewport
looks along the palette's isometric direction; the pictures show ink.

The job's copy of the plan gives its parts the part names (SNAM) and the pick-up code (S502) the
parts list reads (prepare_data).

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
PICK_UP = "P510"
# Part name in the plan -> the name the parts list shows and its pick-up file matches (SNAM).
PART_NAMES = {"RT-P": "配管", "RBL-E": "エルボ", "RBL-45": "エルボ４５゜", "RBC-V": "仕切弁",
              "RBS-01": "立管", "KK-P": "ポンプ"}


def add_attributes(ref, values) -> None:
    record = [value for _, value in ref.get_xdata("KX_ATTR")]
    count, rest = record[0].split("|", 1)
    record[0] = f"{int(count) + len(values)}|{rest}"
    record += [f"{key}|{value}|1|0|99|1|" for key, value in values.items()]
    ref.set_xdata("KX_ATTR", [(1000, value) for value in record])


def prepare_data(root: Path) -> None:
    """iso_pipe's settings, and the plan's parts named and coded for the parts list."""
    iso_pipe.prepare_data(root)
    plan_path = root / "Drawings" / "iso_plan.dxf"
    doc = ezdxf.readfile(plan_path)
    for ref in doc.modelspace().query("INSERT"):
        if not ref.has_xdata("KX_ATTR"):
            continue
        name = ref.get_xdata("KX_ATTR")[0][1].split("|")[1]
        if name in PART_NAMES:
            add_attributes(ref, {"S502": PICK_UP, "SNAM": PART_NAMES[name]})
    doc.saveas(plan_path)


# The layout's table rows, top down: number, size, name, quantity. The riser is a route piece;
# the routes' quantities are lengths in metres with one decimal (ISO_PL_DECIMALPLACE=1).
ROWS = [["1", "50A", "配管", "6.5m"], ["2", "50A", "立管", "1.5箇所"], ["3", "", "エルボ", "2個"],
        ["4", "", "エルボ４５゜", "1個"], ["5", "", "仕切弁", "1個"]]
DIMENSIONS = 4
BALLOONS = 8  # one per numbered member: three route lines, the riser, four fittings
VIEW_DIRECTION = (1.0, -1.0, 1.0)  # the palette's second direction


def table_rows(layout) -> list:
    """The parts list texts grouped by row (equal y), top down, each row left to right."""
    by_row = {}
    for text in layout.query("TEXT"):
        y = round(text.dxf.insert.y, 1)
        by_row.setdefault(y, []).append((text.dxf.insert.x, text.dxf.text))
    return [[t for _, t in sorted(row)] for _, row in sorted(by_row.items(), reverse=True)]


def check(doc, problems) -> None:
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
