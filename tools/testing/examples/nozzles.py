#!/usr/bin/python3
"""Checks what examples/nozzles.scr leaves in its output folder: the drawing audits clean; the
three nozzle parts stand around the vessel's seat circle (radius 500 at the origin) where their
rows put them, with the pipe port of a side and of an upward nozzle; one nozzle list block on
layer KX_NOZZLELIST, marked KX_NOZZLE_LIST, stands at the first corner picked, its table with the
column widths of the 20,000-wide box and its texts, read from the table's anonymous block, in
order: the header, the group T-1 and a row per nozzle, the class and facing written in the first
and last rows only, the double arrows between, the dash of the upward nozzle twice; the pictures
show ink.

Usage: nozzles.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401  (the audit reads with it)
except ImportError:
    print("nozzles: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "nozzles"
# Nozzle number -> insertion point, turn in degrees and pipe port (SPP1): a side nozzle 100 out
# of the rim at 0 degrees, one pointing up 100 from the centre, and a side nozzle at 90 degrees
# moved 50 to the left of its direction.
NOZZLES = {"N1": ((600.0, 0.0), 0.0, "P,給水,,,50,0,D"),
           "N2": ((100.0, 0.0), 0.0, "P,給水,,,50,300,E"),
           "N3": ((-50.0, 600.0), 90.0, "P,給水,,,50,0,D")}
LIST_CORNER = (3000.0, 1000.0)
COLUMN_WIDTHS = [3175.0, 3375.0, 3375.0, 1175.0, 1175.0, 2575.0, 2575.0, 2575.0]
DASH = "\uff0d"
TEXTS = ["NOZZLE", "FLANGE", "DIMENSION", "ORIENT.",
         "NO.", "SIZE", "CLASS", "FACING", "COMP'N", "ELEV.\\P(PL+)", "CL TO\\PFACE",
         "T-1",
         "N1", "50x50", "10K", "RF", "1200", "600", "0",
         "N2", "50x50", "1500", DASH, DASH,
         "N3", "50x50", "10K", "RF", "1200", "602", "90"]
ARROW_LINES = 2 * 5  # class and facing: a shaft and two barbs at each end


def check_nozzles(msp, problems) -> None:
    found = {}
    for ref in msp.query("INSERT"):
        if ref.has_xdata("KX_NOZZLE"):
            found[route.attributes(ref).get("SNN1", "")] = ref
    if sorted(found) != sorted(NOZZLES):
        problems.append(f"nozzles {sorted(found)}, expected {sorted(NOZZLES)}")
    for number, (at, turn, port) in NOZZLES.items():
        ref = found.get(number)
        if ref is None:
            continue
        x, y = ref.dxf.insert.x, ref.dxf.insert.y
        if math.hypot(x - at[0], y - at[1]) > 1e-6:
            problems.append(f"nozzle {number} at ({x:g}, {y:g}), expected {at}")
        if abs(ref.dxf.get("rotation", 0.0) - turn) > 1e-6:
            problems.append(f"nozzle {number} turned {ref.dxf.get('rotation', 0.0)}, expected {turn}")
        items = route.attributes(ref)
        if items.get("SPP1") != port:
            problems.append(f"nozzle {number} port {items.get('SPP1')!r}, expected {port!r}")
        if items.get("SNZ1") != "T-1":
            problems.append(f"nozzle {number} of equipment {items.get('SNZ1')!r}, expected 'T-1'")


def table_texts(doc, table) -> list:
    """The cell texts of the table's anonymous block, row by row top down, left to right."""
    name = table.xtags.get_subclass("AcDbBlockReference").get_first_value(2, None)
    if name is None or name not in doc.blocks:
        return []
    texts = [(-round(t.dxf.insert.y, 3), round(t.dxf.insert.x, 3), t.text)
             for t in doc.blocks[name].query("MTEXT")]
    return [text for _, _, text in sorted(texts)]


def check_list(doc, problems) -> None:
    lists = [ref for ref in doc.modelspace().query("INSERT") if ref.has_xdata("KX_NOZZLE_LIST")]
    if len(lists) != 1:
        problems.append(f"{len(lists)} nozzle lists, expected 1")
        return
    ref = lists[0]
    if ref.dxf.layer != "KX_NOZZLELIST":
        problems.append(f"the nozzle list on layer {ref.dxf.layer}, expected KX_NOZZLELIST")
    if math.hypot(ref.dxf.insert.x - LIST_CORNER[0], ref.dxf.insert.y - LIST_CORNER[1]) > 1e-6:
        problems.append(f"the nozzle list at {ref.dxf.insert}, expected {LIST_CORNER}")
    block = doc.blocks.get(ref.dxf.name)
    tables = [e for e in block if e.dxftype() == "ACAD_TABLE"] if block is not None else []
    if len(tables) != 1:
        problems.append(f"{len(tables)} tables in the list block, expected 1")
        return
    widths = [value for code, value in tables[0].xtags.get_subclass("AcDbTable") if code == 142]
    if [round(w, 6) for w in widths] != COLUMN_WIDTHS:
        problems.append(f"column widths {widths}, expected {COLUMN_WIDTHS}")
    texts = table_texts(doc, tables[0])
    if texts != TEXTS:
        problems.append(f"list texts {texts}, expected {TEXTS}")
    arrows = len([e for e in block if e.dxftype() == "LINE"])
    if arrows != ARROW_LINES:
        problems.append(f"{arrows} arrow lines in the list block, expected {ARROW_LINES}")


def check(doc, problems) -> None:
    check_nozzles(doc.modelspace(), problems)
    check_list(doc, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", f"{NAME}_vessel.png"], (255, 255, 255)))
