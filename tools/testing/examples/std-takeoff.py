#!/usr/bin/python3
"""Prepares the data of examples/std-takeoff.scr and checks what it leaves in its output folder.

Usage: std-takeoff.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer variant オルムンド and the standard-drawing data folder (as for
std-info.scr). After the run, std-takeoff.dxf holds A-1's size table redrawn with the registered
rows (P-1 with the size 25 typed, P-2 with its drawn 40, each with its count 1; three row lines
1500 apart) and A-1's information groups KX_STDINF01 and KX_STDINF02 read back from the
recalculated workbook (the item line's size 25 and 40, the quantity 12 per unit); takeoff.txt is
CP932 with CR LF line ends and equals the golden file std-takeoff/takeoff.txt row by row through
the csv module; the size workbooks the job kept are byte-equal to the sample's; every picture
shows ink. Independently of our workbook engine, LibreOffice headless recalculates a copy of the
A-1 book with the first row's inputs written by openpyxl, and the CSV it writes of the data block
equals the records of KX_STDINF01. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import hashlib
import importlib
import io
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE))
TOP = HERE.parent.parent.parent

try:
    import ezdxf
except ImportError:
    print("std-takeoff: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

std_info = importlib.import_module("std-info")

NAME = "std-takeoff"
BOOKS = ("A-1 ポンプ架台.xlsx", "A-2.xls")
KEPT_FILES = tuple(f"System/標準図/{book}" for book in BOOKS)
PICTURES = ("std-takeoff.png", "std-takeoff-check.png", "std-takeoff-output.png",
            "std-takeoff-before.png", "std-takeoff-table.png")
TABLE = {"P-1", "25", "1", "P-2", "40"}  # the registered rows' texts in the table
ITEMS = {"KX_STDINF01": "25", "KX_STDINF02": "40"}  # each group's item line's size (field 6)


def prepare_data(root: Path) -> None:
    """The customer variant and the data folder, as for std-info.scr."""
    std_info.prepare_data(root)


def rows_of(path: Path) -> list:
    data = path.read_bytes()
    if b"\n" in data.replace(b"\r\n", b""):
        raise ValueError("a line ends without CR LF")
    return list(csv.reader(io.StringIO(data.decode("cp932"), newline=""), delimiter="\t"))


def table_problems(msp) -> list:
    problems = []
    texts = {e.dxf.text for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "0"
             and 13500 <= e.dxf.insert.x <= 26500 and 11000 <= e.dxf.insert.y <= 14000}
    if not TABLE <= texts:
        problems.append(f"{NAME}.dxf: the size table shows {sorted(texts)}, not {sorted(TABLE)}")
    rows = sorted(round(e.dxf.start.y) for e in msp if e.dxftype() == "LINE"
                  and e.dxf.start.y == e.dxf.end.y and e.dxf.start.x == 13500)
    if rows != [11000, 12500, 14000]:
        problems.append(f"{NAME}.dxf: the table's row lines lie at {rows}, not 11000, 12500, 14000")
    return problems


def group_problems(msp) -> list:
    numbers = {e.dxf.text: e for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "5"}
    informed = numbers.get("A-1")
    if informed is None:
        return [f"{NAME}.dxf: no A-1"]
    problems = []
    for app, size in ITEMS.items():
        if not informed.has_xdata(app):
            problems.append(f"{NAME}.dxf: A-1 has no {app}")
            continue
        records = [value for code, value in informed.get_xdata(app) if code == 1000]
        item = records[3].split(",") if len(records) > 3 else []
        if item[6:7] != [size] or item[14:15] != ["12"]:
            problems.append(f"{NAME}.dxf: {app}'s item line is {item[:16]}, not size {size} "
                            "and quantity 12")
    return problems


# The first registered row's inputs as the size dialog wrote them: 記号-番号, ①, 台数.
FIRST_ROW_INPUTS = {"A32": "P-1", "C32": 25, "D32": 1}
BLOCK_COLUMNS = 18


def recalculated_block(book: Path, rows: int) -> list:
    """The first rows of the book's first sheet as LibreOffice shows them after the inputs."""
    import openpyxl
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "inputs.xlsx"
        workbook = openpyxl.load_workbook(book)
        for cell, value in FIRST_ROW_INPUTS.items():
            workbook.active[cell] = value
        workbook.save(copy)
        profile = Path(folder) / "profile"
        subprocess.run(["/usr/bin/soffice", f"-env:UserInstallation={profile.as_uri()}",
                        "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                        "--outdir", folder, str(copy)],
                       check=True, capture_output=True, timeout=120,
                       env={"HOME": str(profile), "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"})
        text = (Path(folder) / "inputs.csv").read_text(encoding="utf-8")
    return [",".join(row) for row in csv.reader(io.StringIO(text))][:rows]


def independent_problems(out: Path, msp) -> list:
    informed = {e.dxf.text: e for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "5"}
    if "A-1" not in informed or not informed["A-1"].has_xdata("KX_STDINF01"):
        return []
    stored = [v for code, v in informed["A-1"].get_xdata("KX_STDINF01") if code == 1000]
    try:
        shown = recalculated_block(out / BOOKS[0], len(stored))
    except (OSError, subprocess.SubprocessError, ImportError) as error:
        return [f"{NAME}: LibreOffice did not recalculate the book: {error}"]
    # The block's own columns A to R (the take-off's 登録 has added its codes after them); a cell
    # of blanks only is read as empty by our engine.
    stored = [[field.strip() for field in record.split(",")[:BLOCK_COLUMNS]] for record in stored]
    shown = [[field.strip() for field in (row.split(",") + [""] * BLOCK_COLUMNS)[:BLOCK_COLUMNS]]
             for row in shown]
    if shown != stored:
        return [f"{NAME}: LibreOffice shows the block as {shown}, the group holds {stored}"]
    return []


def check(out: Path) -> list:
    drawing = out / f"{NAME}.dxf"
    if not drawing.exists():
        return [f"{NAME}: no {NAME}.dxf"]
    msp = ezdxf.readfile(drawing).modelspace()
    problems = table_problems(msp) + group_problems(msp) + independent_problems(out, msp)
    try:
        if rows_of(out / "takeoff.txt") != rows_of(HERE / NAME / "takeoff.txt"):
            problems.append(f"{NAME}: takeoff.txt differs from {NAME}/takeoff.txt")
    except (OSError, ValueError) as error:
        problems.append(f"{NAME}: takeoff.txt: {error}")
    for book in BOOKS:
        kept, sample = out / book, TOP / "data" / "System" / "標準図" / book
        if not kept.exists() or (hashlib.sha256(kept.read_bytes()).digest() !=
                                 hashlib.sha256(sample.read_bytes()).digest()):
            problems.append(f"{NAME}: the job changed or lost {book}")
    for picture in PICTURES:
        path = out / picture
        if not path.exists():
            problems.append(f"{NAME}: no {picture}")
        elif png_ink.ink_box(path) is None:
            problems.append(f"{NAME}: {picture} is blank")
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
