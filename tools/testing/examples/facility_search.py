#!/usr/bin/python3
"""Checks what examples/facility_search.scr leaves in its output folder.

Usage: facility_search.py OUT_DIR
The job's copy of the data holds the facility program's hand-over file naming the copy's
plant_floor.dxf and equipment number 3 (prepare_data); the facility add-in, loaded with that
drawing current, searches pump 3 and marks it with a blinking hatch. Checked with ezdxf (an
independent reader) and Pillow: the saved drawing audits clean and holds exactly one hatch on
_KX_STBBLINK, lying over pump P-3 (equipment number 3) and over no other equipment block; the
hand-over file is gone; the picture shows the label P-3 whole inside it and the hatch's colour in
it, readable on the white paper. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

try:
    import ezdxf
    from ezdxf import bbox
    from PIL import Image
except ImportError as missing:
    print(f"facility_search: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

import job_settings  # noqa: E402

DRAWING = Path("Drawings") / "plant_floor.dxf"
HAND_OVER = Path("Temp") / "FMZumenInf.tmp"
SEARCHED = 3
MARK_LAYER = "_KX_STBBLINK"
# Red on white (the blink settings' default colour): a pixel counts when it is plainly red.
MIN_MARK_PIXELS = 200


def prepare_data(root: Path) -> None:
    """The hand-over file as the facility program writes it: the drawing's path, the number; and a
    hatch pitch that draws the mark's lines 100 apart at the plan's scale 1:100 (the default pitch
    spaces them wider than a pump)."""
    job_settings.set_value(root, "[環境設定]", "BLINKHATCHPITCH", "1.0")
    (root / HAND_OVER).parent.mkdir(parents=True, exist_ok=True)
    (root / HAND_OVER).write_text(f"{root.resolve() / DRAWING}\n{SEARCHED}\n", encoding="utf-8")


def equipment_number(insert) -> int | None:
    if not insert.has_xdata("FM_SETUBI_NO"):
        return None
    values = [v for c, v in insert.get_xdata("FM_SETUBI_NO") if c == 1000]
    return int(values[0]) if values else None


def overlaps(a, b) -> bool:
    return (a.extmin.x < b.extmax.x and b.extmin.x < a.extmax.x and
            a.extmin.y < b.extmax.y and b.extmin.y < a.extmax.y)


def drawing_problems(out: Path) -> list:
    doc = ezdxf.readfile(out / "facility_search.dxf")
    auditor = doc.audit()
    problems = [f"facility_search.dxf: audit: {e.message}" for e in auditor.errors]
    msp = doc.modelspace()
    marks = [h for h in msp.query("HATCH") if h.dxf.layer == MARK_LAYER]
    if len(marks) != 1:
        return problems + [f"{len(marks)} hatches on {MARK_LAYER}, expected 1"]
    mark = bbox.extents([marks[0]])
    for insert in msp.query("INSERT"):
        number = equipment_number(insert)
        if number is None and not insert.has_xdata("KX_LINK"):
            continue
        covered = overlaps(mark, bbox.extents([insert]))
        if number == SEARCHED and not covered:
            problems.append(f"the mark does not lie over equipment {SEARCHED}")
        if number != SEARCHED and covered:
            problems.append(f"the mark lies over equipment {number}")
    return problems


def picture_problems(out: Path) -> list:
    """The mark's red lines are there, and the pump's label (the only blue ink: layer EQUIP's
    colour) lies whole inside the picture, clear of its border."""
    image = Image.open(out / "facility_search.png").convert("RGB")
    width, height = image.size
    red, label = 0, []
    for index, (r, g, b) in enumerate(image.getdata()):
        if r > 150 and g < 90 and b < 90:
            red += 1
        elif b > 150 and r < 90 and g < 90:
            label.append((index % width, index // width))
    problems = []
    if red < MIN_MARK_PIXELS:
        problems.append(f"facility_search.png: {red} pixels of the mark's red, "
                        f"expected {MIN_MARK_PIXELS}")
    if not label:
        return problems + ["facility_search.png: no label ink"]
    xs, ys = [x for x, _ in label], [y for _, y in label]
    if min(xs) < 2 or min(ys) < 2 or max(xs) > width - 3 or max(ys) > height - 3:
        problems.append("facility_search.png: the label is cut at the picture's border")
    return problems


def main(out: Path) -> int:
    problems = drawing_problems(out) + picture_problems(out)
    data = out / "data"
    if (data / HAND_OVER).exists():
        problems.append("the hand-over file is still there")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
