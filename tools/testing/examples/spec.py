#!/usr/bin/python3
"""Checks what examples/spec.scr leaves in its output folder: the spec it registered, the tables
the material editor changed, the saved drawing (ezdxf, an independent reader) and the pictures.

Usage: spec.py OUT_DIR
STD.spec, decoded from CP932 and read with configparser, holds a section per grid row, kind 0 (the
material category 配管) first: the tee's 配管 row without sizes as its header alone, then the rows of
継手 numbered on over both grids: the elbow's 15-20 of SGP (接合 N) and 25-32 of STPG, the tee's 40-50
of SGP (接合 N) and its empty second row as a header alone. Material.csv, SPJT.csv and SPCL.csv of
the job's data equal their goldens in tools/testing/examples/spec/ byte for byte: STPG after the
last 継手 material, and in each value list STPG with the defaults of AttrDef.csv. spec.dxf audits
clean; the dialog pictures show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("spec: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "spec"
GOLDENS = HERE / "spec"
INFO = "System/スペック/Info/"
TABLES = ("Material.csv", "SPJT.csv", "SPCL.csv")
KEPT_FILES = ("System/スペック/STD.spec",) + tuple(INFO + table for table in TABLES)
PICTURES = ("spec.png", "spec-start.png", "material-editor.png", "material-added.png")
# The sections of STD.spec in order: (header, NAME, NO, FROMTO, MATERIAL, 接合), None when absent.
EXPECTED = [
    ("0-001", None, None, None, None, None),
    ("1-001", "継手", "1", "15-20", "SGP,継手/SGP白", "N,0"),
    ("1-002", "継手", "2", "25-32", "STPG", None),
    ("1-003", "継手", "3", "40-50", "SGP,継手/SGP白", "N,0"),
    ("1-004", None, None, None, None, None),
]


def prepare_data(root: Path) -> None:
    """The job runs on the sample data as it is; the hook is here for KEPT_FILES."""


def spec_problems(path: Path) -> list:
    if not path.is_file():
        return [f"{path.name}: not kept"]
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode("cp932"))
    found = [(section,) + tuple(parser[section].get(key)
                                for key in ("NAME", "NO", "FROMTO", "MATERIAL", "SPJT"))
             for section in parser.sections()]
    if found != EXPECTED:
        return [f"STD.spec holds {found}, not {EXPECTED}"]
    return []


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    problems = [f"{NAME}.dxf: {p}" for p in audit_dxf.audit(out / f"{NAME}.dxf")]
    problems += spec_problems(out / "STD.spec")
    for table in TABLES:
        kept, golden = out / table, GOLDENS / table
        if not kept.is_file() or kept.read_bytes() != golden.read_bytes():
            problems.append(f"{table}: differs from tools/testing/examples/spec/{table}")
    problems += png_ink.picture_problems(out, PICTURES, None)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
