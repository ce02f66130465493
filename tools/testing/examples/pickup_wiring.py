#!/usr/bin/python3
"""Checks what examples/pickup_wiring.scr leaves in its output folder, with Python's own CSV reader
and ezdxf (an independent reader).

Usage: pickup_wiring.py OUT_DIR
pickup_wiring_plan.csv, the drawing list KX_OUTPUTPICKUP writes beside the wiring plan, must be
CP932 with CR LF, parse as CSV with 5 columns in its header and drawing line and 30 in the pipe
row and every wiring row after it, and equal, row by row, pickup/pickup_wiring_plan.csv beside this check (written by
hand from the plan and the wiring pick-up's rules). pickup_wiring.dxf must audit clean and hold
the same entities as the sample drawing. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import pickup  # noqa: E402 (the pick-up example's list reader, beside this check)

GOLDEN = HERE / "pickup" / "pickup_wiring_plan.csv"
SAMPLE = HERE.parent.parent.parent / "data" / "Drawings" / "pickup_wiring_plan.dxf"
KEPT_FILES = ("Drawings/pickup_wiring_plan.csv",)
SETTINGS = Path("System") / "Custom" / "Pickup" / "KXPLOTIMAGE.INI"


def prepare_data(root: Path) -> None:
    """No list from an earlier run; rows without a wire spec are written (no legend names any)."""
    (root / "Drawings" / "pickup_wiring_plan.csv").unlink(missing_ok=True)
    settings = root / SETTINGS
    text = settings.read_text(encoding="utf-8")
    key = "配線仕様未設定処理フラグ="
    start = text.index(key)
    end = text.index("\n", start)
    settings.write_text(text[:start] + key + "1" + text[end:], encoding="utf-8")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    listed = out / "pickup_wiring_plan.csv"
    if not listed.is_file():
        problems.append("pickup_wiring_plan.csv: not written")
    else:
        rows = pickup.rows_of(listed, problems)
        golden = pickup.rows_of(GOLDEN, problems)
        if len(rows) < 2 or rows[0] != ["図面名", "図番", "縮尺", "倍数", "コメント"]:
            problems.append(f"pickup_wiring_plan.csv: header {rows[:1]}")
        for number, row in enumerate(rows[2:], 3):
            if len(row) != pickup.COLUMNS:
                problems.append(f"pickup_wiring_plan.csv: row {number} has {len(row)} columns")
        if len(rows) != len(golden):
            problems.append(f"pickup_wiring_plan.csv: {len(rows)} rows, the golden list {len(golden)}")
        for number, (got, want) in enumerate(zip(rows, golden), 1):
            if got != want:
                problems.append(f"pickup_wiring_plan.csv: row {number} is {got}, not {want}")
    saved = out / "pickup_wiring.dxf"
    if not saved.is_file():
        problems.append("pickup_wiring.dxf: not saved")
    else:
        doc = pickup.ezdxf.readfile(saved)
        if doc.audit().has_errors:
            problems.append("pickup_wiring.dxf: audit errors")
        if pickup.entity_summary(doc) != pickup.entity_summary(pickup.ezdxf.readfile(SAMPLE)):
            problems.append("pickup_wiring.dxf: the entities differ from the sample drawing")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
