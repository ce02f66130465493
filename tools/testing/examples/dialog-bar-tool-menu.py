#!/usr/bin/python3
"""Checks what tools/testing/jobs/dialog-bar-tool-menu.scr leaves in its output folder, with ezdxf
(an independent reader) and Pillow.

Usage: dialog-bar-tool-menu.py OUT_DIR
The menu pictures show the dialog bar's menu open: its face is the light grey of a menu, each row
22 pixels high, and a checked row has a dark tick in the column left of its text. ｼﾝｸﾞﾙｸﾘｯｸ (the
second row) and 属性表記 (the third) are ticked in menu-single-click.png and menu-tips.png as the
job switched them, and in neither menu-plain.png nor menu-off.png. In dialog-bar-tool-menu.dxf
(audited clean) the pipe parts similar to ED (ED included; at least two) lie 1000 higher than in
the source, every other part where it was. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
    from PIL import Image
except ImportError:
    print("dialog-bar-tool-menu: python3-ezdxf or python3-pil is not installed "
          "(./kx setup installs them)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import example_checks  # noqa: E402

NAME = "dialog-bar-tool-menu"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "addin_probe.dxf"
SAMPLE = "ED"
MOVE = 1000.0
NEAR = 0.01
MENU_FACE = (240, 240, 240)
ROW_PX = 22
TICK_COLUMN = (4, 20)  # from the menu's left edge
ROWS = {"ｼﾝｸﾞﾙｸﾘｯｸ": 1, "属性表記": 2}
# picture: (single click ticked, attribute display ticked)
EXPECTED = {
    "menu-plain.png": (False, False),
    "menu-single-click.png": (True, False),
    "menu-tips.png": (True, True),
    "menu-off.png": (False, False),
}


def menu_origin(image):
    """The top left pixel of the menu's face, the first row of the picture that has it."""
    width, height = image.size
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            if pixels[x, y] == MENU_FACE:
                return x, y
    return None


def ticked(image, origin, row) -> bool:
    pixels = image.load()
    left, top = origin[0] + TICK_COLUMN[0], origin[1] + row * ROW_PX
    return any(max(pixels[x, y]) < 80
               for x in range(left, origin[0] + TICK_COLUMN[1])
               for y in range(top, top + ROW_PX))


def picture_problems(out: Path) -> list:
    problems = []
    for name, wanted in EXPECTED.items():
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        image = Image.open(path).convert("RGB")
        origin = menu_origin(image)
        if origin is None:
            problems.append(f"{name}: no open menu in the picture")
            continue
        for (item, row), want in zip(ROWS.items(), wanted):
            if ticked(image, origin, row) != want:
                problems.append(f"{name}: {item} is {'not ' if want else ''}ticked")
    return problems


def drawing_problems(saved, source) -> list:
    erase_check = example_checks.load_example_check("quick-select-erase")
    before, after = erase_check.program_parts(source), erase_check.program_parts(saved)
    moved = erase_check.similar(before, SAMPLE)
    problems = []
    if len(moved) < 2:
        problems.append(f"the source has {len(moved)} part(s) similar to {SAMPLE}: two are needed")
    for handle, entity in sorted(before.items()):
        if handle not in after:
            problems.append(f"part {handle} is gone")
            continue
        dy = MOVE if handle in moved else 0.0
        x0, y0 = entity.dxf.insert.x, entity.dxf.insert.y
        x1, y1 = after[handle].dxf.insert.x, after[handle].dxf.insert.y
        if abs(x1 - x0) > NEAR or abs(y1 - y0 - dy) > NEAR:
            problems.append(f"part {handle} lies at ({x1:g},{y1:g}); expected ({x0:g},{y0 + dy:g})")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        problems += [f"{drawing}: {p}"
                     for p in drawing_problems(ezdxf.readfile(drawing), ezdxf.readfile(SOURCE))]
    return problems + picture_problems(out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
