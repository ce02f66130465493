#!/usr/bin/python3
"""Prepares the data of tools/testing/jobs/water_startup.scr and checks what it leaves in its
output folder.

Usage: water_startup.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file's FLUX_WARDEN becomes ON. After the run the frame settings dialog's picture
water_startup.png (taken while the dialog the set-up opened was shown) shows ink, and
water_startup.dxf reads. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("water_startup: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "water_startup"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"


def prepare_data(root: Path) -> None:
    """The water add-in's start-up option on in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    lines = ["FLUX_WARDEN=ON" if line.startswith("FLUX_WARDEN=") else line for line in lines]
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def check(out: Path) -> list:
    problems = []
    try:
        ezdxf.readfile(out / f"{NAME}.dxf")
    except (IOError, ezdxf.DXFStructureError) as exc:
        problems.append(f"{NAME}.dxf: cannot read: {exc}")
    problems += png_ink.picture_problems(out, [f"{NAME}.png"])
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
