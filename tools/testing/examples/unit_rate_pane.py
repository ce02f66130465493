#!/usr/bin/python3
"""Checks what examples/unit_rate_pane.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' pixels.

Usage: unit_rate_pane.py OUT_DIR
The job opens the unit-rate pane, chooses the room use 会議室 and the light in its preview, and
tries 一括配置 without a section. unit_rate_pane-office.png (the pane on 事務室) and
unit_rate_pane.png (on 会議室) must be the same size; the preview's white list shows two part
pictures side by side for 事務室's two rows and one for 会議室's, and only the second shows a
selected label (the selection's dark blue under the picture). Nothing was placed: the drawing
must audit clean with nothing in model space but the sheet frame on WAKU. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("unit_rate_pane: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "unit_rate_pane"
OFFICE = f"{NAME}-office.png"
PICTURES = (OFFICE, f"{NAME}.png")
WHITE = (255, 255, 255)
SELECTION = (0, 0, 128)
PICTURE_ROWS = 90  # a part's 64-pixel picture and its label, from the list's top
GAP = 8            # columns of white between two pictures at least


def list_rows(rows):
    """The first and last row of the preview's white list: the longest white run down the middle."""
    middle = len(rows[0]) // 2
    best, start = (0, -1), None
    for y, row in enumerate(rows + [[(0, 0, 0, 255)] * len(rows[0])]):
        if row[middle][:3] == WHITE:
            start = y if start is None else start
        elif start is not None:
            if y - start > best[1] - best[0]:
                best = (start, y)
            start = None
    return best


def pictures_in_list(rows):
    """How many part pictures stand side by side at the list's top, and whether a label is selected."""
    top, bottom = list_rows(rows)
    band = rows[top:min(bottom, top + PICTURE_ROWS)]
    # Columns inked on some rows of the band; the frame's lines run down all of them.
    inked = [0 < sum(row[x][:3] != WHITE for row in band) < len(band)
             for x in range(len(rows[0]))]
    count, white_run = 0, GAP
    for ink in inked:
        if ink and white_run >= GAP:
            count += 1
        white_run = 0 if ink else white_run + 1
    selected = any(pixel[:3] == SELECTION for row in band for pixel in row)
    return count, selected


def check_pictures(out, problems):
    sizes = {}
    found = {}
    for name in PICTURES:
        if not (out / name).is_file():
            return
        width, height, rows = png_ink.read_png(out / name)
        sizes[name] = (width, height)
        found[name] = pictures_in_list(rows)
    if sizes[OFFICE] != sizes[f"{NAME}.png"]:
        problems.append(f"{OFFICE} is {sizes[OFFICE]}, {NAME}.png {sizes[NAME + '.png']}")
    for name, expected in ((OFFICE, (2, False)), (f"{NAME}.png", (1, True))):
        if found[name] != expected:
            problems.append(f"{name}: {found[name][0]} part pictures, selected label "
                            f"{found[name][1]}; expected {expected[0]}, {expected[1]}")


def check_drawing(doc, problems):
    # The drawing set-up's sheet frame (layer WAKU) is all there is.
    placed = [e for e in doc.modelspace() if e.dxf.layer != "WAKU"]
    if placed:
        problems.append(f"model space holds {len(placed)} entities besides the frame, not none")


def main(argv):
    problems = []
    if len(argv) == 2:
        check_pictures(Path(argv[1]), problems)
    code = example_checks.run_check(argv, __doc__.strip().splitlines()[2], NAME, route.audit,
                                    check_drawing, PICTURES, WHITE)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else code


if __name__ == "__main__":
    sys.exit(main(sys.argv))
