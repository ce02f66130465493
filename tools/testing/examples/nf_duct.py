#!/usr/bin/python3
"""Checks what examples/nf_duct.scr leaves in its output folder.

Usage: nf_duct.py OUT_DIR
The job exports the two duct lines of data/Drawings/nf_duct_lines.dxf with KX_RVM_NFFILE. Each line
file the job's NF folder holds must match its golden file record for record (line_file_problems), and the converter must have
run once per file with the keyword DUCT, the file and its "[Convert]" output in the NF folder;
NF前回値.ini must hold the duct category's 18 field keys and the tolerance 25; the saved drawing
must audit clean with ezdxf and hold the same entities as the input. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import nf_export_job  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("nf_duct: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

ROOT = HERE.parents[2]
GOLDENS = ROOT / "AddIn" / "KXRVMNFFILE" / "tests" / "data"
LINE_FILES = ("nf_duct_lines_D-1 -001.csv", "nf_duct_lines_D-1 -002.csv")
KEPT_FILES = tuple(str(nf_export_job.NF_FOLDER / name) for name in LINE_FILES) + (
    str(nf_export_job.NF_FOLDER / "converter_calls.txt"), "System/Custom/NF前回値.ini")


def line_file_problems(name: str, written: Path, golden: Path) -> list:
    """The file against the golden one laid out for the drawing as saved. Before the export the
    main plug-in recomputes every element's SELV from its floor level (the job's drawing has none,
    so their heights are not the golden ones): records, names, numbers and widths must be the
    golden ones, and the line record whole."""
    got = written.read_bytes().decode("cp932").split("\r\n")
    want = golden.read_bytes().decode("cp932").split("\r\n")
    if len(got) != len(want):
        return [f"{name}: {len(got)} records, {golden.name} has {len(want)}"]
    problems = []
    for number, (line, expected) in enumerate(zip(got, want), 1):
        if line[:36] != expected[:36] or len(line) != len(expected):
            problems.append(f"{name}:{number}: {line[:36]!r}, expected {expected[:36]!r}")
        elif line.startswith("DUCT01") and line != expected:
            problems.append(f"{name}:{number}: the line record differs from {golden.name}")
    return problems


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def main(out: Path) -> int:
    problems = []
    for name in LINE_FILES:
        golden = GOLDENS / ("nf_duct_" + name[len("nf_duct_lines_"):-4] + ".golden")
        if not (out / name).is_file():
            problems.append(f"{name}: not written")
        else:
            problems += line_file_problems(name, out / name, golden)
    calls = nf_export_job.converter_calls(out / "converter_calls.txt")
    if [c[0] for c in calls] != ["DUCT"] * len(LINE_FILES):
        problems.append(f"converter runs: {calls}")
    for call, name in zip(calls, LINE_FILES):
        if len(call) != 3 or Path(call[1]).name != name or Path(call[2]).name != "[Convert]" + name:
            problems.append(f"converter run for {name}: {call}")
    values = nf_export_job.previous_values(out / "NF前回値.ini", "ＮＦファイル")
    fields = [f"ダクト項目{n}" for n in range(1, 19)]
    if any(key not in values for key in fields) or values.get("ダクト項目1") != "MODEL1":
        problems.append(f"NF前回値.ini: duct fields {values}")
    if values.get("トレランス", "").strip() != "25.000":
        problems.append(f"NF前回値.ini: tolerance {values.get('トレランス')!r}")
    doc = ezdxf.readfile(out / "nf_duct.dxf")
    problems += [f"nf_duct.dxf: audit: {e.message}" for e in doc.audit().errors]
    source = ezdxf.readfile(ROOT / "data" / "Drawings" / "nf_duct_lines.dxf")
    if len(doc.modelspace()) != len(source.modelspace()):
        problems.append(f"nf_duct.dxf: {len(doc.modelspace())} entities, the input has "
                        f"{len(source.modelspace())}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
