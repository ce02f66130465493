#!/usr/bin/python3
"""Prepares the data of examples/std_takeoff.scr and checks what it leaves in its output folder.

Usage: std_takeoff.py OUT_DIR
The data are those of std_info.scr (the customer variant オルムンド). After the run,
std_takeoff.txt is the summed take-off file: CP932, every line ended by CR LF and by the comma,
the header of the format's titles and, per line, 16 cells; the first group (one unit, in field 0
of its fourth record) gives the pump's line P-1/1 with the typed CI-NET code; std_takeoff.dxf keeps A-1's groups, its
first item carrying the typed CI-NET code. The pictures of the dialogs show ink. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE))

try:
    import ezdxf
except ImportError:
    print("std_takeoff: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402
import std_info  # noqa: E402

NAME = "std_takeoff"
PICTURES = ("std_takeoff-check.png", "std_takeoff-typed.png", "std_takeoff-output.png",
            "std_takeoff.png")
TYPED = "Z1234567890123"


def prepare_data(root: Path) -> None:
    """The customer variant, as for std_info.scr."""
    std_info.prepare_data(root)


def check_file(out: Path) -> list:
    path = out / f"{NAME}.txt"
    if not path.exists():
        return [f"{NAME}: no {NAME}.txt"]
    data = path.read_bytes()
    problems = []
    lines = data.split(b"\r\n")
    if lines[-1] != b"" or any(b"\n" in line for line in lines):
        problems.append(f"{NAME}.txt: lines not all ended by CR LF")
    rows = list(csv.reader(io.StringIO(data.decode("cp932"), newline=""), delimiter=","))
    if not rows or rows[0] != ["記号", "名称", "材質", "寸法1", "数量", "CI-NETｺｰﾄﾞ", ""]:
        problems.append(f"{NAME}.txt: header {rows[:1]}")
    for row in rows[1:]:
        if len(row) != 17 or row[-1] != "":
            problems.append(f"{NAME}.txt: line {row} has not 16 cells each ended by a comma")
    if not any(row[:2] == ["P-1/1", "ポンプ"] for row in rows[1:]):
        problems.append(f"{NAME}.txt: no line of the pump P-1/1 among {rows[1:]}")
    return problems


def check(out: Path) -> list:
    problems = check_file(out)
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    numbers = {e.dxf.text: e for e in doc.modelspace() if e.dxftype() == "TEXT"}
    informed = numbers.get("A-1")
    if informed is None or not informed.has_xdata("KX_STDINF01"):
        problems.append(f"{NAME}.dxf: A-1 lost its first group")
    else:
        texts = [value for code, value in informed.get_xdata("KX_STDINF01") if code == 1000]
        if not any(TYPED in text for text in texts):
            problems.append(f"{NAME}.dxf: A-1's first group lacks the typed code {TYPED}")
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
