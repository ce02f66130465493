#!/usr/bin/python3
"""Checks what examples/plotimage.scr leaves in its output folder, with Pillow, Python's own CSV
reader and ezdxf (independent readers).

Usage: plotimage.py OUT_DIR
plan-S1.tif and plan-S2.tif, the raster plots of the layouts S1 and S2 on the paper
"A1 200dpi (6622.05 X 4677.16 ピクセル)", must open in Pillow at 6622 x 4677 pixels and show ink
(pixels that are not white) inside the sheet, away from its edges, and the routes must fill the
sheet: their ink spans half its width and half its height at least. The job's copy of the TIFF
plotter asks for a picture of each plot (prepare_data), so plan-S1.png and plan-S2.png lie beside
the TIFFs and must hold the same pixels; their ink (the routes) must be dark, at a contrast of
4.5:1 or more on white (PLOT_PICTURES: run_example leaves the plotted sheets to this check;
Layout1's is blank). The job's picture plotimage.png is the plotted sheet S1, plan-S1.png, byte for
byte. plan-S1.csv and plan-S2.csv,
the per-layout pick-up lists, must be CP932 with CR LF and equal, row by row, the golden lists in
plotimage/ beside this check (the items inside each sheet's viewport, in sheet coordinates:
x from the sheet's left edge, y down from its top edge, model units, with the viewport's scale,
1/20 and 1/15, as column 31). plotimage.dxf must audit clean. One line per problem; exit 0 when there is none, 1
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
PLOTTER = "drive-c/Users/kx/Plotters/TIFF Version 6 (CCITT G4 2D 圧縮) カスタム.pc3"
PLOT_PICTURES = ("plotimage.png", "plan-S1.png", "plan-S2.png", "plan-Layout1.png")
# The share of the sheet's width and of its height the routes' ink spans at least.
MIN_FILL = 0.5
MIN_CONTRAST = 4.5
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
    if right - left < MIN_FILL * MEDIUM[0] or bottom - top < MIN_FILL * MEDIUM[1]:
        problems.append(f"{path.name}: the routes span {right - left} x {bottom - top} pixels, "
                        f"less than {MIN_FILL:.0%} of the sheet each way")


def prepare_data(root):
    """The job's copy of the TIFF plotter also writes each plot as a PNG beside its file."""
    plotter = Path(root) / PLOTTER
    with open(plotter, "a", encoding="utf-8") as f:
        f.write("picture = PNG\n")


def luminance(rgb):
    """WCAG's relative luminance of an 8-bit sRGB colour."""
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check_picture(out, layout, problems):
    tif, png = out / f"plan-{layout}.tif", out / f"plan-{layout}.png"
    if not png.is_file() or not tif.is_file():
        problems.append(f"{png.name}: not written beside {tif.name}")
        return
    with Image.open(png) as picture, Image.open(tif) as plot:
        if picture.format != "PNG":
            problems.append(f"{png.name}: a {picture.format} file, not PNG")
        shown, plotted = picture.convert("RGB"), plot.convert("RGB")
    if shown.size != plotted.size:
        problems.append(f"{png.name}: {shown.size}, the TIFF {plotted.size}")
        return
    differ = ImageChops.difference(shown, plotted).getbbox()
    if differ is not None:
        problems.append(f"{png.name}: pixels differ from {tif.name} within {differ}")
    ink = ImageChops.difference(shown, Image.new("RGB", shown.size, "white")).getbbox()
    if ink is None:
        problems.append(f"{png.name}: no ink")
        return
    # The lightest colour the routes are drawn in (each colour of at least a hundredth of the
    # ink: an edge's blended shades aside), measured on white (WCAG: 1.05 / (L + 0.05)).
    colours = [(n, rgb) for n, rgb in shown.getcolors(maxcolors=1 << 24) or []
               if rgb != (255, 255, 255)]
    total = sum(n for n, _ in colours)
    lightest = max((rgb for n, rgb in colours if n * 100 >= total), key=luminance)
    contrast = 1.05 / (luminance(lightest) + 0.05)
    if contrast < MIN_CONTRAST:
        problems.append(f"{png.name}: ink {lightest} at {contrast:.2f}:1 on white, under "
                        f"{MIN_CONTRAST}:1")


def check_main_picture(out, problems):
    main, sheet = out / "plotimage.png", out / "plan-S1.png"
    if not main.is_file() or not sheet.is_file() or main.read_bytes() != sheet.read_bytes():
        problems.append(f"{main.name}: not the plotted sheet {sheet.name}")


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
        check_picture(out, layout, problems)
        check_list(out, layout, problems)
    check_main_picture(out, problems)
    check_drawing(out, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
