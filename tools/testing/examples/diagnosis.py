#!/usr/bin/python3
"""Prepares the data of examples/diagnosis.scr and checks what it leaves in its output folder.

Usage: diagnosis.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the
faulty parts library of the diagnosis tests (tarvo/ui/controls/tests/data/diagnosis_parts) comes
in as 診断部品 with the sample's attribute tables, and the main settings file's [環境設定] switches
both groups of checks on (CSV診断=1, DXF診断=1), names that library as 標準部品 and gives the keys
the checks want (機器画層, ｴﾗｰﾌｧｲﾙ under Temp). After the run the log System/setup.log is copied
into OUT_DIR. It must hold, in CP932, exactly the two fault lines, each once and naming its file:
the folder ABC followed by "のCSVﾌｧｲﾙ名が違います" and the drawing XYZ.dxf followed by
"に視方向がありません" (XYZ-01.dxf and XY.dxf are in order). diagnosis.png, the picture of the
dialog, must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "diagnosis"
ROOT = HERE.parents[2]
LIBRARY = ROOT / "tarvo" / "ui" / "controls" / "tests" / "data" / "diagnosis_parts"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
KEPT_FILES = ("System/setup.log",)
PARTS = "data\\診断部品"
# The keys the job's settings set in [環境設定], the others kept as they are.
OWN_KEYS = {"標準部品": PARTS, "CSV診断": "1", "DXF診断": "1",
            "機器画層": "data\\System\\機器画層.csv", "ｴﾗｰﾌｧｲﾙ": "data\\Temp\\error.log"}
EXPECTED = [PARTS + "\\経路\\ダクト\\ABC\\のCSVﾌｧｲﾙ名が違います",
            PARTS + "\\経路\\ダクト\\XYZ\\XYZ.dxfに視方向がありません"]


def prepare_data(root: Path) -> None:
    """The faulty library and the settings that check it, in the job's copy of the data."""
    shutil.copytree(LIBRARY, root / "診断部品")
    for table in ("属性IDタイトル.csv", "属性IDパラメータ.csv"):
        shutil.copy2(root / "Parts" / table, root / "診断部品" / table)
    settings = root / SETTINGS
    lines, section, placed = [], None, set()
    for line in settings.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            if section == "環境設定":
                lines += [f"{k}={v}" for k, v in OWN_KEYS.items() if k not in placed]
            section = stripped.strip("[]")
        key = line.split("=", 1)[0].strip()
        if section == "環境設定" and "=" in line and key in OWN_KEYS:
            line = f"{key}={OWN_KEYS[key]}"
            placed.add(key)
        lines.append(line)
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def check(out: Path) -> list:
    problems = []
    log = out / "setup.log"
    if not log.is_file():
        return [f"{log}: not written"]
    found = log.read_bytes().decode("cp932").splitlines()
    if found != EXPECTED:
        problems.append(f"{log}: {found}, not {EXPECTED}")
    problems += png_ink.picture_problems(out, ["diagnosis.png"])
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
