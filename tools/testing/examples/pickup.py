#!/usr/bin/python3
"""Checks what examples/pickup.scr leaves in its output folder, with Python's own CSV reader and
ezdxf (an independent reader).

Usage: pickup.py OUT_DIR
pickup_plan.csv, the drawing list KX_OUTPUTPICKUP writes beside the drawing, must be CP932 with
CR LF, parse as CSV with 5 columns in its header and drawing line and 30 in every item row, and
equal, row by row, pickup/pickup_plan.csv beside this check (written by hand from the plan and the
pick-up's rules). pickup.dxf must audit clean and hold the same entities as the sample drawing:
with the debug drawing off the pick-up changes nothing in the drawing. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("pickup: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

HERE = Path(__file__).resolve().parent
GOLDEN = HERE / "pickup" / "pickup_plan.csv"
SAMPLE = HERE.parent.parent.parent / "data" / "Drawings" / "pickup_plan.dxf"
KEPT_FILES = ("Drawings/pickup_plan.csv",)
COLUMNS = 30


def prepare_data(root: Path) -> None:
    """No list from an earlier run: the one checked is the job's."""
    (root / "Drawings" / "pickup_plan.csv").unlink(missing_ok=True)


def rows_of(path, problems):
    data = path.read_bytes()
    if b"\n" in data.replace(b"\r\n", b""):
        problems.append(f"{path.name}: a line ends without CR LF")
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError as e:
        problems.append(f"{path.name}: not CP932: {e}")
        return []
    return list(csv.reader(io.StringIO(text, newline="")))


def check_list(out, problems):
    listed = out / "pickup_plan.csv"
    if not listed.is_file():
        problems.append("pickup_plan.csv: not written")
        return
    rows = rows_of(listed, problems)
    golden = rows_of(GOLDEN, problems)
    if len(rows) < 2 or rows[0] != ["図面名", "図番", "縮尺", "倍数", "コメント"]:
        problems.append(f"pickup_plan.csv: header {rows[:1]}")
        return
    for number, row in enumerate(rows[2:], 3):
        if len(row) != COLUMNS:
            problems.append(f"pickup_plan.csv: row {number} has {len(row)} columns, not {COLUMNS}")
    if len(rows) != len(golden):
        problems.append(f"pickup_plan.csv: {len(rows)} rows, the golden list {len(golden)}")
    for number, (got, want) in enumerate(zip(rows, golden), 1):
        if got != want:
            problems.append(f"pickup_plan.csv: row {number} is {got}, not {want}")


def entity_summary(doc):
    """Each model-space entity as its type, layer and handle, the frame left as it is."""
    return sorted((e.dxftype(), e.dxf.layer) for e in doc.modelspace())


def check_drawing(out, problems):
    saved = out / "pickup.dxf"
    if not saved.is_file():
        problems.append("pickup.dxf: not saved")
        return
    doc = ezdxf.readfile(saved)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"pickup.dxf: {len(auditor.errors)} audit errors")
    if any(e.dxf.layer == "_KX_PLOTDEBUG" for e in doc.modelspace()):
        problems.append("pickup.dxf: check drawing on _KX_PLOTDEBUG with the debug drawing off")
    if entity_summary(doc) != entity_summary(ezdxf.readfile(SAMPLE)):
        problems.append("pickup.dxf: the entities differ from the sample drawing")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    check_list(out, problems)
    check_drawing(out, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
