#!/usr/bin/python3
"""Checks what examples/route-part-place.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: route-part-place.py OUT_DIR
route-part-place.dxf must audit clean and hold, besides the eight outline lines of the two
shafts, two placed parts: anonymous block references, the pipe riser in the left shaft with a
KX_LINK record of a pipe-side part ("1|...") and the duct riser in the right one with a duct-side
link ("2|...") and a KX_DUCTPARA list that starts "角立ﾀﾞｸﾄ"; the pipe riser symbol is scaled by the
drawing scale 100, the duct riser drawn at its own size (scale 1); no part block made for the drag
("KK" or "RB" with digits) may be left without a reference. route-part-palette.png must show
ink, as must pipe-riser.png and route-part-place.png. One line per problem; exit 0 when there
is none, 1 otherwise.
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
    print("route-part-place: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "route-part-place"
DRAG_BLOCK = re.compile(r"^(KK|RB[A-Z0-9]*)\d{4}$")


def xdata_strings(entity, app):
    try:
        tags = entity.get_xdata(app)
    except Exception:  # noqa: BLE001 - no such xdata
        return []
    return [value for code, value in tags if code == 1000]


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path}: not readable: {e}")
        return
    if auditor.has_errors:
        problems.append(f"{path}: audit errors {len(auditor.errors)}")
    msp = doc.modelspace()
    lines = msp.query("LINE")
    if len(lines) != 8:
        problems.append(f"{path}: {len(lines)} lines, expected the eight shaft outlines")
    parts = [e for e in msp.query("INSERT") if xdata_strings(e, "KX_LINK")]
    if len(parts) != 2:
        problems.append(f"{path}: {len(parts)} placed parts, expected the two risers")
        return
    pipe = [p for p in parts if abs(p.dxf.insert.x) < 25 and abs(p.dxf.insert.y) < 25]
    duct = [p for p in parts if abs(p.dxf.insert.x - 1000) < 25 and abs(p.dxf.insert.y) < 25]
    if len(pipe) != 1 or not xdata_strings(pipe[0], "KX_LINK")[0].startswith("1|"):
        problems.append(f"{path}: no pipe-side riser in the left shaft")
    if len(duct) != 1 or not xdata_strings(duct[0], "KX_LINK")[0].startswith("2|"):
        problems.append(f"{path}: no duct-side riser in the right shaft")
    elif (xdata_strings(duct[0], "KX_DUCTPARA") or [""])[0] != "角立ﾀﾞｸﾄ":
        problems.append(f"{path}: the duct riser's parameter list does not start 角立ﾀﾞｸﾄ")
    elif abs(duct[0].dxf.xscale - 1.0) > 1e-9:
        problems.append(f"{path}: duct riser scaled {duct[0].dxf.xscale}, not at its size")
    if len(pipe) == 1 and abs(pipe[0].dxf.xscale - 100.0) > 1e-9:
        problems.append(f"{path}: pipe riser scaled {pipe[0].dxf.xscale}, not by 100")
    for part in parts:
        if not part.dxf.name.startswith("*"):
            problems.append(f"{path}: placed block {part.dxf.name} is not anonymous")
    referenced = set()
    for block in doc.blocks:
        referenced |= {e.dxf.name for e in block.query("INSERT")}
    left = [b.name for b in doc.blocks if DRAG_BLOCK.match(b.name) and b.name not in referenced]
    if left:
        problems.append(f"{path}: part blocks of the drag left behind: {left}")


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    problems += png_ink.picture_problems(
        out, ["route-part-palette.png", "pipe-riser.png", f"{NAME}.png"], (255, 255, 255))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
