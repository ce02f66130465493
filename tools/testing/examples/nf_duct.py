#!/usr/bin/python3
"""Checks what examples/nf_duct.scr leaves in its output folder.

Usage: nf_duct.py OUT_DIR
The job exports the two duct lines of data/Drawings/nf_duct_lines.dxf with KX_RVM_NFFILE. Each line
file the job's NF folder holds must match its golden file record for record, the converter must
have run once per file with the keyword DUCT, the file and its "[Convert]" output in the NF
folder, NF前回値.ini must hold the duct category's 18 field keys and the tolerance 25, and the
saved drawing must audit clean with ezdxf and hold as many entities as the input
(nf_export_job.export_problems). One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("nf_duct: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import nf_export_job  # noqa: E402

LINE_FILES = (("nf_duct_lines_D-1 -001.csv", "nf_duct_D-1 -001.golden"),
              ("nf_duct_lines_D-1 -002.csv", "nf_duct_D-1 -002.golden"))
KEPT_FILES = nf_export_job.kept_files(LINE_FILES)


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def main(out: Path) -> int:
    problems = nf_export_job.export_problems(out, "nf_duct", LINE_FILES, "DUCT", "ダクト",
                                             "MODEL1", "nf_duct_lines.dxf")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
