#!/usr/bin/python3
"""Prepares the data of examples/std_info.scr and checks what it leaves in its output folder.

Usage: std_info.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer variant (CUSTOMNAME=オルムンド in [CUSTOM]), for which the
standard-drawing add-in loads. After the run, std_info.dxf holds the three sheet-number texts with every entity of the sheet in its colour from before (by
layer) and no KX_STDCHECK left; A-1 still carries its two information groups. The three pictures
of the dialog show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("std_info: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "std_info"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
PICTURES = ("std_info-open.png", "std_info-enter.png", "std_info.png")


def prepare_data(root: Path) -> None:
    """The customer variant in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    lines = ["CUSTOMNAME=オルムンド" if line.startswith("CUSTOMNAME=") else line for line in lines]
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def check(out: Path) -> list:
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    msp = doc.modelspace()
    numbers = {e.dxf.text: e for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "5"}
    if set(numbers) != {"A-1", "Ａ－２", "A-3"}:
        problems.append(f"{NAME}.dxf: sheet numbers {sorted(numbers)}, not A-1, Ａ－２, A-3")
    for entity in msp:
        if entity.has_xdata("KX_STDCHECK"):
            problems.append(f"{NAME}.dxf: {entity.dxftype()} {entity.dxf.handle} still marked")
        if entity.dxf.get("color", 256) != 256:
            problems.append(f"{NAME}.dxf: {entity.dxftype()} {entity.dxf.handle} has colour "
                            f"{entity.dxf.color}, not by layer")
    informed = numbers.get("A-1")
    if informed is not None:
        for app in ("KX_STDINF01", "KX_STDINF02"):
            if not informed.has_xdata(app):
                problems.append(f"{NAME}.dxf: A-1 lost {app}")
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
