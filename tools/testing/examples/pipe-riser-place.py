#!/usr/bin/python3
"""Checks what examples/pipe-riser-place.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: pipe-riser-place.py OUT_DIR
pipe-riser-place.dxf must audit clean and hold in model space the shaft outline (four lines
around the origin) and the one riser placed at its centre: a reference at the origin on the
palette's pipe layer whose block holds the riser's two connection points, with the pipe route's
link record (kind 1, 給水, 鋼管) and the palette's height 2800 as its S401; no part block made
for the drag ("KK" with four digits) is left behind. equipment-palette.png, the palette 部品配置
in its compact form, must show ink; riser-drag.png, taken while the riser hung on the cursor, and
the final picture pipe-riser-place.png must show the riser: its mark in the middle of the shaft
and its pipe stubs reaching out beyond the shaft on both sides, where the outline has no ink.
One line per problem; exit 0 when there is none, 1 otherwise.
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
HEIGHT = 2800.0
PIPE_LAYER = "_KX_配管_給水"
CONNECT_LAYER = "_KX_CONNECT"
PART_BLOCK = re.compile(r"^KK\d{4}$")


def check_riser(doc, riser, path: Path, problems: list) -> None:
    if riser.dxf.insert.distance((0, 0, 0)) > 1e-6:
        problems.append(f"{path}: the riser at {tuple(riser.dxf.insert)}, expected the origin")
    if riser.dxf.layer != PIPE_LAYER:
        problems.append(f"{path}: the riser on layer {riser.dxf.layer}, expected {PIPE_LAYER}")
    block = doc.blocks.get(riser.dxf.name)
    ports = [] if block is None else [e for e in block.query("POINT")
                                      if e.dxf.layer == CONNECT_LAYER]
    if len(ports) != 2:
        problems.append(f"{path}: the riser's block holds {len(ports)} connection points, not 2")
    link = xdata_texts(riser, "KX_LINK")
    if not link or not link[0].startswith("1|給水|鋼管|"):
        problems.append(f"{path}: the riser's link record {link}, expected the pipe route's")
    attrs = {t.split("|")[0]: t.split("|")[1] for t in xdata_texts(riser, "KX_ATTR")
             if t.count("|") >= 2}
    try:
        height = float(attrs.get("S401", ""))
    except ValueError:
        height = None
    if height is None or abs(height - HEIGHT) > 1e-6:
        problems.append(f"{path}: the riser's S401 is {attrs.get('S401')}, expected {HEIGHT}")


def xdata_texts(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(tag.value) for tag in entity.get_xdata(app) if tag.code == 1000]


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path}: not readable: {e}")
        return
    if auditor.has_errors:
        problems.append(f"{path}: audit errors {len(auditor.errors)}")
    kinds = sorted(e.dxftype() for e in doc.modelspace())
    if kinds != ["INSERT"] + ["LINE"] * 4:
        problems.append(f"{path}: model space holds {kinds}, expected the four outline lines "
                        "and the riser")
    for line in doc.modelspace().query("LINE"):
        for p in (line.dxf.start, line.dxf.end):
            if abs(abs(p.x) - HALF) > 1e-6 or abs(abs(p.y) - HALF) > 1e-6:
                problems.append(f"{path}: an outline corner at ({p.x}, {p.y})")
    for riser in doc.modelspace().query("INSERT"):
        check_riser(doc, riser, path, problems)
    left = [b.name for b in doc.blocks if PART_BLOCK.match(b.name)]
    if left:
        problems.append(f"{path}: part blocks of the drag left behind: {left}")


def riser_problems(path: Path) -> list:
    """The riser's ink: its mark in the middle of the shaft, its stubs out on both sides."""
    width, height, rows = png_ink.read_png(path)
    regions = {
        "no riser mark in the middle of the shaft":
            (width * 3 // 8, height * 3 // 8, width * 5 // 8, height * 5 // 8),
        "no riser stub left of the shaft": (0, 0, width * 3 // 8 - 1, height - 1),
        "no riser stub right of the shaft": (width * 5 // 8 + 1, 0, width - 1, height - 1),
    }
    return [f"{path}: {what}" for what, region in regions.items()
            if png_ink.ink_box_of(rows, (255, 255, 255), region) is None]


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    problems += png_ink.picture_problems(
        out, ["equipment-palette.png", "riser-drag.png", f"{NAME}.png"], (255, 255, 255))
    for picture in (out / "riser-drag.png", out / f"{NAME}.png"):
        if picture.is_file():
            problems += riser_problems(picture)
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
