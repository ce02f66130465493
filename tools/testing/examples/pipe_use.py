#!/usr/bin/python3
"""Checks what examples/pipe_use.scr leaves in its output folder: the pipe-use library after a use
was added, renamed and moved up with Kx_PipeTool.

Usage: pipe_use.py OUT_DIR
The kept files of the run's data copy, each re-read as CP932 with CR LF line ends: the order file
給水.odr lists 鋼管, ライニング鋼管, 中水 and VP at the positions 1 to 4 below its comment line;
the renamed use's line-setting file 中水.pro ends with the row of the line symbol ZW, the
linetype Continuous and the line weight 30; its attribute table 中水.csv holds a row and no
trace of the first name 雑用水. The 3D view's pipe table pipe.csv (UTF-8) holds the line of 中水
and none of 雑用水. pipe_use.png, the dialog, must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

import png_ink  # noqa: E402

NAME = "pipe_use"
ROUTE = "Parts/経路/配管/給水"
KEPT_FILES = (f"{ROUTE}/給水.odr", f"{ROUTE}/中水/中水.pro", f"{ROUTE}/中水/中水.csv",
              "System/KX3D/pipe.csv")
ORDER = [["鋼管", "1"], ["ライニング鋼管", "2"], ["中水", "3"], ["VP", "4"]]


def prepare_data(root: Path) -> None:
    """The job's library without the uses it adds, so that every run starts from the sample's."""
    for use in ("雑用水", "中水"):
        shutil.rmtree(root / ROUTE / use, ignore_errors=True)


def cp932_rows(path: Path):
    """The file's rows split at "|", or a problem when it is no CP932 text with CR LF lines."""
    raw = path.read_bytes()
    text = raw.decode("cp932")
    if "\n" in text.replace("\r\n", ""):
        return None, f"{path.name}: a line does not end with CR LF"
    return list(csv.reader(io.StringIO(text.replace("\r\n", "\n")), delimiter="|")), None


def library_problems(out: Path) -> list:
    problems = []
    for relative in KEPT_FILES:
        if not (out / Path(relative).name).is_file():
            problems.append(f"{Path(relative).name}: not kept")
    if problems:
        return problems
    order, problem = cp932_rows(out / "給水.odr")
    if problem:
        problems.append(problem)
    elif [row for row in order if row and not row[0].startswith("#")] != ORDER:
        problems.append(f"給水.odr: {order}, not {ORDER} below its comment")
    elif not order[0][0].startswith("#"):
        problems.append("給水.odr: the comment line is gone")
    pro, problem = cp932_rows(out / "中水.pro")
    if problem:
        problems.append(problem)
    elif not pro or [field.strip() for field in pro[-1][:3]] != ["ZW", "30", "Continuous"]:
        problems.append(f"中水.pro: its last row is {pro[-1] if pro else None}")
    rows, problem = cp932_rows(out / "中水.csv")
    if problem:
        problems.append(problem)
    elif not rows or any("雑用水" in "|".join(row) for row in rows):
        problems.append(f"中水.csv: {rows}")
    table = (out / "pipe.csv").read_text(encoding="utf-8").splitlines()
    fields = [line.split("|") for line in table]
    if not any(len(f) >= 4 and f[3] == "中水" for f in fields):
        problems.append("pipe.csv: no line of 中水")
    if any(len(f) >= 4 and f[3] == "雑用水" for f in fields):
        problems.append("pipe.csv: the line of 雑用水 is still there")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    problems = library_problems(out) + png_ink.picture_problems(out, ["pipe_use.png"])
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
