#!/usr/bin/python3
"""Checks what examples/plotimage.scr leaves in its output folder, with Pillow, Python's own CSV
reader and ezdxf (independent readers).

Usage: plotimage.py OUT_DIR
plan-S1.tif and plan-S2.tif, the raster plots of the layouts S1 and S2 on the paper
"A1 200dpi (6622.05 X 4677.16 ピクセル)", must open in Pillow at 6622 x 4677 pixels and show ink
(pixels that are not white) inside the sheet, away from its edges. plan-S1.csv and plan-S2.csv,
the per-layout pick-up lists, must be CP932 with CR LF and equal, row by row, the golden lists in
plotimage/ beside this check (the items inside each sheet's viewport, in sheet coordinates:
x from the sheet's left edge, y down from its top edge, model units, with the scale 1/100 as
column 31). plotimage.dxf must audit clean. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import csv
import io
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"plotimage: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

HERE = Path(__file__).resolve().parent
GOLDEN = HERE / "plotimage"
MEDIUM = (6622, 4677)
LAYOUTS = ("S1", "S2")
COLUMNS = 31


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


def check_image(out, layout, problems):
    path = out / f"plan-{layout}.tif"
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return
    with Image.open(path) as image:
        if image.format != "TIFF":
            problems.append(f"{path.name}: a {image.format} file, not TIFF")
        if image.size != MEDIUM:
            problems.append(f"{path.name}: {image.size[0]} x {image.size[1]} pixels, not "
                            f"{MEDIUM[0]} x {MEDIUM[1]}")
            return
        rgb = image.convert("RGB")
        ink = ImageChops.difference(rgb, Image.new("RGB", rgb.size, "white")).getbbox()
    if ink is None:
        problems.append(f"{path.name}: no ink")
        return
    left, top, right, bottom = ink
    if left <= 0 or top <= 0 or right >= MEDIUM[0] or bottom >= MEDIUM[1]:
        problems.append(f"{path.name}: ink reaches the sheet's edge: {ink}")


def check_list(out, layout, problems):
    path = out / f"plan-{layout}.csv"
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return
    rows = rows_of(path, problems)
    golden = rows_of(GOLDEN / path.name, problems)
    if rows[:2] != [["図面名", "図番", "", "倍数", "コメント"], [f"plan-{layout}", "", "", "1", ""]]:
        problems.append(f"{path.name}: head {rows[:2]}")
    for number, row in enumerate(rows[2:], 3):
        if len(row) != COLUMNS:
            problems.append(f"{path.name}: row {number} has {len(row)} columns, not {COLUMNS}")
    if len(rows) != len(golden):
        problems.append(f"{path.name}: {len(rows)} rows, the golden list {len(golden)}")
    for number, (got, want) in enumerate(zip(rows, golden), 1):
        if got != want:
            problems.append(f"{path.name}: row {number} is {got}, not {want}")


def check_drawing(out, problems):
    saved = out / "plotimage.dxf"
    if not saved.is_file():
        problems.append("plotimage.dxf: not saved")
        return
    auditor = ezdxf.readfile(saved).audit()
    if auditor.has_errors:
        problems.append(f"plotimage.dxf: {len(auditor.errors)} audit errors")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    for layout in LAYOUTS:
        check_image(out, layout, problems)
        check_list(out, layout, problems)
    check_drawing(out, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
