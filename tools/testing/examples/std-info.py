#!/usr/bin/python3
"""Prepares the data of examples/std-info.scr and checks what it leaves in its output folder.

Usage: std-info.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer variant (CUSTOMNAME=オルムンド) and the standard-drawing data
folder (標準図ﾃﾞｰﾀ) in [CUSTOM]. After the run, A-1's sheet-number text in std-info.dxf carries
in its group KX_STDINF01 the records it had and, after them, the added line, field by field as
GOLDEN says; its second group and the other sheet numbers are as in the sample sheet. The picture
of the dialog shows ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
TOP = HERE.parent.parent.parent

try:
    import ezdxf
except ImportError:
    print("std-info: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "std-info"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
SHEET = TOP / "data" / "Drawings" / "std_sheet.dxf"
PICTURE = "std-info.png"
# The added line: no labels, work item, 別途, no drawing symbol, member, 25 "A", material,
# grade, quantity 6 m, remark; every other field empty.
GOLDEN = ["", "", "給水", "別途", "", "鋼管", "25", "A", "", "", "", "", "SGP", "白", "6", "m",
          "", "新設", "", "", "", "", "", "", ""]
CUSTOM = {"CUSTOMNAME": "オルムンド", "標準図ﾃﾞｰﾀ": r"data\System\標準図"}


def prepare_data(root: Path) -> None:
    """The customer variant and the data folder in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines, section = [], ""
    for line in settings.read_bytes().decode("cp932").splitlines():
        if line.startswith("["):
            section = line.strip().upper()
        key = line.split("=", 1)[0]
        if section == "[CUSTOM]" and "=" in line and key in CUSTOM:
            line = f"{key}={CUSTOM[key]}"
        lines.append(line)
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def groups_of(path: Path) -> dict:
    """{sheet number: {application: [record texts]}} of the sheet-number texts (layer 5)."""
    doc = ezdxf.readfile(path)
    found = {}
    for entity in doc.modelspace():
        if entity.dxftype() != "TEXT" or entity.dxf.layer != "5":
            continue
        apps = {}
        for app in ("KX_STDINF01", "KX_STDINF02", "KX_STDINF03"):
            if entity.has_xdata(app):
                apps[app] = [value for code, value in entity.get_xdata(app) if code == 1000]
        found[entity.dxf.text] = apps
    return found


def check(out: Path) -> list:
    problems = []
    drawing = out / f"{NAME}.dxf"
    if not drawing.exists():
        return [f"{NAME}: no {NAME}.dxf"]
    before, after = groups_of(SHEET), groups_of(drawing)
    if set(after) != set(before):
        problems.append(f"{NAME}.dxf: sheet numbers {sorted(after)}, not {sorted(before)}")
    first_before = before.get("A-1", {}).get("KX_STDINF01", [])
    first = after.get("A-1", {}).get("KX_STDINF01", [])
    if first[:-1] != first_before:
        problems.append(f"{NAME}.dxf: A-1's first group changed before the added line: {first}")
    if not first or first[-1].split(",") != GOLDEN:
        fields = first[-1].split(",") if first else []
        for index, (got, want) in enumerate(zip(fields + [None] * 25, GOLDEN)):
            if got != want:
                problems.append(f"{NAME}.dxf: the added line's field {index} is {got!r}, "
                                f"not {want!r}")
        if len(fields) != len(GOLDEN):
            problems.append(f"{NAME}.dxf: the added line has {len(fields)} fields, not 25")
    for number, apps in before.items():
        for app, records in apps.items():
            if (number, app) != ("A-1", "KX_STDINF01") and after.get(number, {}).get(app) != records:
                problems.append(f"{NAME}.dxf: {number}'s {app} changed")
    picture = out / PICTURE
    if not picture.exists():
        problems.append(f"{NAME}: no {PICTURE}")
    elif png_ink.ink_box(picture) is None:
        problems.append(f"{NAME}: {PICTURE} is blank")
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
