#!/usr/bin/python3
"""Checks what examples/nf_duct.scr leaves in its output folder.

Usage: nf_duct.py OUT_DIR
The job exports the two duct lines of data/Drawings/nf_duct_lines.dxf with KX_RVM_NFFILE, then
those of the route drawing data/Drawings/nf_duct.dxf. Each line file of the first export must
match its golden file record for record; line 1 of the route drawing must run through its
in-line branch tee: its element records the straight, the elbow, the straight, the tee (BTEE), the
transition, the round straight and the grille, numbered 1 to 7, the tee's previous number the
straight's before it and the transition's the tee's; line 2 the straight off the tee's branch, the
vertical piece and the grille. The converter must have run once per file with the keyword DUCT,
the file and its "[Convert]" output in the NF folder, NF前回値.ini must hold the duct category's
18 field keys and the tolerance 25, and the saved drawing (the route drawing) must audit clean and
hold as many entities as the input (nf_export_job.export_problems). One line per problem; exit 0
when there is none, 1 otherwise.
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
# The route drawing's lines: the element records' kinds, in order.
ROUTE_LINES = (("nf_duct_D-1 -001.csv", ["DUCT", "ELBW", "DUCT", "BTEE", "TRAN", "CRDT", "DMCR"]),
               ("nf_duct_D-1 -002.csv", ["DUCT", "DUCT", "DMCR"]))
KEPT_FILES = nf_export_job.kept_files(LINE_FILES + tuple((name, None) for name, _ in ROUTE_LINES))


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def element_records(path: Path) -> list:
    """(kind, number, previous number) of each element record (DUCT02, DUCT12) of a line file."""
    records = []
    for line in path.read_bytes().decode("cp932").split("\r\n"):
        if line[:6] in ("DUCT02", "DUCT12"):
            records.append((line[8:12], int(line[26:30]), int(line[30:34])))
    return records


def route_problems(out: Path) -> list:
    problems = []
    for name, kinds in ROUTE_LINES:
        if not (out / name).is_file():
            problems.append(f"{name}: not written")
            continue
        records = element_records(out / name)
        if [kind for kind, _, _ in records] != kinds:
            problems.append(f"{name}: elements {[kind for kind, _, _ in records]}, not {kinds}")
        if [number for _, number, _ in records] != list(range(1, len(kinds) + 1)):
            problems.append(f"{name}: numbers {[number for _, number, _ in records]}")
    first = out / ROUTE_LINES[0][0]
    records = element_records(first) if first.is_file() else []
    if len(records) == len(ROUTE_LINES[0][1]) and (records[3][2], records[4][2]) != (3, 4):
        problems.append(f"{first.name}: the tee follows {records[3][2]} and the transition "
                        f"{records[4][2]}, not 3 and 4: the run does not pass the tee")
    return problems


def main(out: Path) -> int:
    problems = nf_export_job.export_problems(out, "nf_duct", LINE_FILES, "DUCT", "ダクト",
                                             "MODEL1", "nf_duct.dxf",
                                             later_files=[name for name, _ in ROUTE_LINES])
    problems += route_problems(out)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
