#!/usr/bin/python3
"""Checks what examples/design_manager.scr leaves in its output folder.

Usage: design_manager.py OUT_DIR
The design manager is pictured twice, on its first tab (機器) and after the 配管 tab and its 給水
folder were chosen. Each picture must be the docked width of the sample's tab style 3 (270
pixels); its row of tabs must end inside the picture, so that every tab's text is whole; the
folder tree below the tabs must show text and its selection (the highlight), and the parts list
below the tree its header band. The two pictures must differ in the row of tabs (the active tab
changed) and in the tree (another folder chosen). One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "design_manager"
PICTURES = ("design_manager_equipment.png", "design_manager_pipe.png")
DOCKED_WIDTH = 270
TAB_ROW = (2, 17)        # rows of the tab captions, above the page's frame
TREE_ROWS = (24, 250)    # the tree pane below the tabs
FACE = (192, 192, 192)
HIGHLIGHT = (0, 0, 128)
TEXT = (0, 0, 0)
BORDER = 2


def region(rows, top, bottom):
    return [row for row in rows[top:bottom + 1]]


def picture_problems(path: Path) -> list:
    problems = []
    width, height, rows = png_ink.read_png(path)
    if width != DOCKED_WIDTH:
        problems.append(f"{path.name}: {width} pixels wide, not the docked {DOCKED_WIDTH}")
    # Inside the window's 2-pixel border.
    tab_ink = [x for row in region(rows, *TAB_ROW) for x, p in enumerate(row)
               if BORDER <= x < width - BORDER and p[:3] != FACE]
    if not tab_ink:
        problems.append(f"{path.name}: no tabs")
    elif max(tab_ink) >= width - BORDER - 4:
        problems.append(f"{path.name}: the tabs run to the right edge: a tab's text is cut")
    tree = region(rows, *TREE_ROWS)
    if not any(p[:3] == TEXT for row in tree for p in row):
        problems.append(f"{path.name}: the folder tree shows no text")
    if not any(p[:3] == HIGHLIGHT for row in tree for p in row):
        problems.append(f"{path.name}: the folder tree shows no selected folder")
    below = region(rows, TREE_ROWS[1], height - 1)
    if not any(p[:3] == FACE for row in below for p in row):
        problems.append(f"{path.name}: no parts list header below the tree")
    return problems


def main(out_dir: str) -> int:
    out = Path(out_dir)
    problems = png_ink.picture_problems(out, PICTURES)
    if not problems:
        pictures = [png_ink.read_png(out / name)[2] for name in PICTURES]
        for name in PICTURES:
            problems += picture_problems(out / name)
        if region(pictures[0], *TAB_ROW) == region(pictures[1], *TAB_ROW):
            problems.append("the active tab did not change between the pictures")
        if region(pictures[0], *TREE_ROWS) == region(pictures[1], *TREE_ROWS):
            problems.append("the folder tree did not change between the pictures")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
