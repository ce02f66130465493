#!/usr/bin/python3
"""Checks what examples/nf_misc.scr leaves in its output folder.

Usage: nf_misc.py OUT_DIR
The job exports the penetrations of data/Drawings/nf_misc.dxf with KX_RVM_NFFILE. The job's NF
folder must hold the file matching its golden file record for
record, the converter must have run once on it with the category's keyword, and NF前回値.ini must
hold the category's 18 field keys; the saved drawing must audit clean with ezdxf and hold as many
entities as the input (nf_export_job.export_problems). One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("nf_misc: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import nf_export_job  # noqa: E402

PENETRATIONS = (("nf_misc_KANN.csv", "nf_misc_KANN.golden"),)
KEPT_FILES = nf_export_job.kept_files(PENETRATIONS)


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def main(out: Path) -> int:
    problems = nf_export_job.export_problems(out, "nf_misc", PENETRATIONS, "KANN", "貫通孔",
                                             "MODEL1", "nf_misc.dxf", tolerance=False)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
