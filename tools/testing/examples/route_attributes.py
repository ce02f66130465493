#!/usr/bin/python3
"""Checks what examples/route_attributes.scr leaves in its output folder.

Usage: route_attributes.py OUT_DIR
The job's interface file Drawings/route_attributes_IF.CSV and value file System/SWAttrValue.CSV
come from its copy of the data into OUT_DIR (KEPT_FILES). The saved drawing route_attributes.dxf
must audit clean in ezdxf, with S100 "新系統" on exactly RT-001, the valve, RT-002, the tee and
RT-003, "排水系統" on RT-004; the interface file, read with the csv module in CP932, must hold the
golden rows; the value file must hold its values and 新系統 once; the dialog's picture must
show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "route_attributes"
KEPT_FILES = ("Drawings/route_attributes_IF.CSV", "System/SWAttrValue.CSV")
EXPECTED_S100 = {"RT-001": "新系統", "RBV-001": "新系統", "RT-002": "新系統",
                 "RBT-001": "新系統", "RT-003": "新系統", "RT-004": "排水系統"}
# SWFormat.CSV's L line: layer, insertion point, start and end, rotation, S100, S401. The valve
# and the tee have no length points, so no line; the main plug-in lays RT-004 into its block
# unturned when the drawing opens, so its rotation reads 0.
GOLDEN_ROWS = [
    ["L", "0", "20000.0000", "20000.0000", "20000.0000", "20000.0000", "22000.0000", "20000.0000",
     "0", "新系統", "2500"],
    ["L", "0", "22200.0000", "20000.0000", "22200.0000", "20000.0000", "24000.0000", "20000.0000",
     "0", "新系統", "2500"],
    ["L", "0", "24200.0000", "20000.0000", "24200.0000", "20000.0000", "26000.0000", "20000.0000",
     "0", "新系統", "2500"],
    ["L", "0", "24100.0000", "20100.0000", "24100.0000", "20100.0000", "24100.0000", "21500.0000",
     "0", "排水系統", "2500"],
]


def prepare_data(root: Path) -> None:
    """The job runs on the sample data as it is."""


def drawing_problems(path: Path) -> list:
    try:
        from ezdxf import recover
    except ImportError:
        return ["ezdxf is not installed (python3-ezdxf)"]
    doc, auditor = recover.readfile(str(path))
    found = [f"{path}: audit: {e.message}" for e in auditor.errors]
    seen = {}
    for insert in doc.modelspace().query("INSERT"):
        if not insert.has_xdata("KX_ATTR"):
            continue
        items = [value for code, value in insert.get_xdata("KX_ATTR") if code == 1000]
        if not items:
            continue
        name = items[0].split("|")[1]
        values = [item.split("|")[1] for item in items[1:] if item.split("|")[0] == "S100"]
        seen[name] = values[0] if len(values) == 1 else values
    if seen != EXPECTED_S100:
        found.append(f"{path}: S100 {seen}, not {EXPECTED_S100}")
    return found


def interface_problems(path: Path) -> list:
    if not path.is_file():
        return [f"{path}: missing"]
    data = path.read_bytes()
    if b"\r\n" not in data or data.replace(b"\r\n", b"").find(b"\n") >= 0:
        return [f"{path}: lines do not end with CR LF"]
    rows = list(csv.reader(io.StringIO(data.decode("cp932"), newline="")))
    # The line order follows the drawing within one kind; compare as sets of rows.
    if sorted(rows) != sorted(GOLDEN_ROWS):
        return [f"{path}: rows {rows}, not {GOLDEN_ROWS}"]
    return []


def check(out: Path) -> list:
    problems = []
    drawing = out / f"{NAME}.dxf"
    problems += [f"{drawing}: missing"] if not drawing.is_file() else drawing_problems(drawing)
    problems += interface_problems(out / "route_attributes_IF.CSV")
    values = out / "SWAttrValue.CSV"
    if not values.is_file():
        problems.append(f"{values}: missing")
    else:
        # "排水系統" was offered already: selected, not appended again.
        lines = values.read_bytes().decode("cp932").split("\r\n")
        if lines != ["# 属性値", "給水系統", "排水系統", "新系統", ""]:
            problems.append(f"{values}: {lines}, not the sample's values and 新系統 once")
    problems += png_ink.picture_problems(out, [f"{NAME}-dialog.png"])
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
