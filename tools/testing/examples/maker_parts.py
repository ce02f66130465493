#!/usr/bin/python3
"""Checks what examples/maker_parts.scr leaves in its output folder: the maker parts that the
batch registration wrote from data/Drawings/maker/VALVES.IDX into the job's copy of
data/Parts/ﾒｰｶ部品 (copied here).

Usage: maker_parts.py OUT_DIR
V100-01.dxf, V100-05.dxf, V200-03.dxf and V300-01.dxf each audit clean in ezdxf, with their
origin point on "6" at (0,0,0), their connection points on "11" at (-100,0,0) and (100,0,0)
(made from the crosses on NOTE), the valve's body on "2" and no frame or block reference. V200
has no plan view, so no V200.csv; V100.csv and V300.csv read with python3's csv (delimiter "|",
CP932), ten fields a row, their SSNM the part's name. V100's rows carry the catalogue's
attributes (its sizes SSL0 200 and SSH0 100, its maker code 1100 M01 and the maker's name SMKR
KXバルブ, its size 9001 100A converted into S120) and its solid (SPNM 機器類.Dxf); V300's short record gives no
catalogue attribute, and its S3NM names the 3D drawing VALVE3D.dwg below Parts3dwg. The
pictures of the wizard, the point page and the 3D page must be there. One line per problem; exit
0 when there is none, 1 otherwise.
"""
import csv
import io
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("maker_parts: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

FOLDER = "Parts/ﾒｰｶ部品"
DRAWINGS = ("V100-01.dxf", "V100-05.dxf", "V200-03.dxf", "V300-01.dxf")
TABLES = ("V100.csv", "V300.csv")
KEPT_FILES = tuple(f"{FOLDER}/{name}" for name in DRAWINGS + TABLES)
MAYBE_KEPT_FILES = (f"{FOLDER}/V200.csv",)
PICTURES = ("batch-wizard.png", "maker-points.png", "solid.png")
POINTS = [(-100.0, 0.0), (100.0, 0.0)]
V100_VALUES = {"SSNM": "V100", "SSL0": "200", "SSH0": "100", "1100": "M01", "9001": "100A",
               "SMKR": "KXバルブ", "S120": "100A", "SPNM": "機器類.Dxf"}
V300_VALUES = {"SSNM": "V300", "S3NM": "VALVE3D.dwg"}


def prepare_data(root: Path) -> None:
    """The job registers into the empty maker-parts folder of its own copy."""


def near(a, b, tolerance=0.01) -> bool:
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def check_drawing(path: Path) -> list:
    problems = [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    msp = ezdxf.readfile(path).modelspace()
    origins = [p.dxf.location for p in msp.query("POINT") if p.dxf.layer == "6"]
    if len(origins) != 1 or not near(origins[0], (0, 0)) or abs(origins[0][2]) > 0.01:
        problems.append(f"{path.name}: origin points on 6 {[tuple(o) for o in origins]}, "
                        "expected one at (0,0,0)")
    points = sorted((round(p.dxf.location[0], 3), round(p.dxf.location[1], 3))
                    for p in msp.query("POINT") if p.dxf.layer == "11")
    if points != POINTS:
        problems.append(f"{path.name}: connection points on 11 {points}, expected {POINTS}")
    if len([line for line in msp.query("LINE") if line.dxf.layer == "2"]) != 4:
        problems.append(f"{path.name}: the body's four lines are not on 2")
    if len(msp.query("INSERT")):
        problems.append(f"{path.name}: block references are left")
    return problems


def table_values(path: Path, problems: list) -> dict:
    rows = [row for row in csv.reader(io.StringIO(path.read_bytes().decode("cp932")),
                                      delimiter="|") if row]
    values = {}
    for row in rows:
        if len(row) != 10:
            problems.append(f"{path.name}: a row of {len(row)} fields: {'|'.join(row)}")
            continue
        values.setdefault(row[2].strip(), row[3].strip())
    return values


def check_table(path: Path, expected: dict, absent: tuple = ()) -> list:
    problems = []
    values = table_values(path, problems)
    for key, value in expected.items():
        if values.get(key) != value:
            problems.append(f"{path.name}: {key} is {values.get(key)!r}, expected {value!r}")
    for key in absent:
        if key in values:
            problems.append(f"{path.name}: {key} from a short record ({values[key]!r})")
    return problems


def main(out: Path) -> int:
    problems = []
    for name in PICTURES:
        if not (out / name).is_file():
            problems.append(f"{name}: not written")
    for name in DRAWINGS:
        problems += check_drawing(out / name) if (out / name).is_file() else [f"{name}: not written"]
    if (out / "V200.csv").is_file():
        problems.append("V200.csv: written for a part without a plan view")
    if (out / "V100.csv").is_file():
        problems += check_table(out / "V100.csv", V100_VALUES)
    else:
        problems.append("V100.csv: not written")
    if (out / "V300.csv").is_file():
        problems += check_table(out / "V300.csv", V300_VALUES, absent=("SSL0", "1100", "9001", "SMKR"))
    else:
        problems.append("V300.csv: not written")
    for problem in problems:
        print(f"maker_parts: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
