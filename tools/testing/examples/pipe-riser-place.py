#!/usr/bin/python3
"""Checks what examples/pipe-riser-place.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: pipe-riser-place.py OUT_DIR
pipe-riser-place.dxf must audit clean and hold in model space only the shaft outline (four lines
around the origin): Esc ended the placement drag with nothing placed, and no part block made for
the drag ("KK" with four digits) is left behind. equipment-palette.png, the palette 機器配置 in
its compact form, must show ink; riser-drag.png, taken while the riser hung on the cursor, must
show the riser's ink in the middle of the shaft, clear of the outline, which the final picture
pipe-riser-place.png shows without it. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    from ezdxf import recover
except ImportError:
    print("pipe-riser-place: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "pipe-riser-place"
HALF = 25.0
PART_BLOCK = re.compile(r"^KK\d{4}$")


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path}: not readable: {e}")
        return
    if auditor.has_errors:
        problems.append(f"{path}: audit errors {len(auditor.errors)}")
    kinds = sorted(e.dxftype() for e in doc.modelspace())
    if kinds != ["LINE"] * 4:
        problems.append(f"{path}: model space holds {kinds}, expected the four outline lines")
    for line in doc.modelspace().query("LINE"):
        for p in (line.dxf.start, line.dxf.end):
            if abs(abs(p.x) - HALF) > 1e-6 or abs(abs(p.y) - HALF) > 1e-6:
                problems.append(f"{path}: an outline corner at ({p.x}, {p.y})")
    left = [b.name for b in doc.blocks if PART_BLOCK.match(b.name)]
    if left:
        problems.append(f"{path}: part blocks of the drag left behind: {left}")


def middle_ink(path: Path):
    """The ink box of the middle of the picture (the shaft's inside, the outline left out)."""
    width, height, rows = png_ink.read_png(path)
    region = (width * 3 // 8, height * 3 // 8, width * 5 // 8, height * 5 // 8)
    return png_ink.ink_box_of(rows, (255, 255, 255), region)


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    problems += png_ink.picture_problems(
        out, ["equipment-palette.png", "riser-drag.png", f"{NAME}.png"], (255, 255, 255))
    drag, final = out / "riser-drag.png", out / f"{NAME}.png"
    if drag.is_file() and middle_ink(drag) is None:
        problems.append(f"{drag}: no riser in the middle of the shaft")
    if final.is_file() and middle_ink(final) is not None:
        problems.append(f"{final}: ink inside the shaft after the drag ended")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
