#!/usr/bin/python3
"""Prepares the data of examples/basin_section.scr and checks what it leaves in its output folder,
with ezdxf (an independent reader) and the pictures' ink.

Usage: basin_section.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer variant (CUSTOMNAME=オルムンド in [CUSTOM]), whose command table
holds KX_BOX_SECTION. After the run, basin_section.dxf must hold on "_KX_MASU_SECTION" the header
text "▽基準地盤面：BM+35000" and the texts of the three basins (names 1号桝 to 3号桝, "地盤面：+0",
"管  底：-800" ...); three basin outlines (references carrying KX_MASUSECTION "0" and the plan
basin's KX_ATTR) 6000 apart; two pipe pieces (KX_MASUSECTION "1") each with a line; and two
dimensions whose measurements equal the basin spacing (6000). dialog.png, box_tool.png (the pit
tool back at the section's end) and basin_section.png show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("basin_section: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "basin_section"
LAYER = "_KX_MASU_SECTION"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
SPACING = 6000.0
TEXTS = {"▽基準地盤面：BM+35000", "1号桝", "2号桝", "3号桝", "地盤面：+0", "管  底：-800",
         "管  底：-860", "管  底：-920"}


def prepare_data(root: Path) -> None:
    """The customer variant in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    lines = ["CUSTOMNAME=オルムンド" if line.startswith("CUSTOMNAME=") else line for line in lines]
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:
        return None


def check(out: Path) -> list:
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    msp = doc.modelspace()
    texts = {e.dxf.text for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == LAYER}
    for missing in sorted(TEXTS - texts):
        problems.append(f"{NAME}.dxf: no text {missing!r} on {LAYER}")
    pieces = {"0": [], "1": []}
    for ref in (e for e in msp if e.dxftype() == "INSERT"):
        kind = xdata_strings(ref, "KX_MASUSECTION")
        if kind and kind[0] in pieces:
            pieces[kind[0]].append(ref)
    outlines = sorted(pieces["0"], key=lambda r: r.dxf.insert.x)
    if len(outlines) != 3:
        problems.append(f"{NAME}.dxf: {len(outlines)} basin outlines, not 3")
    else:
        steps = [b.dxf.insert.x - a.dxf.insert.x for a, b in zip(outlines, outlines[1:])]
        if any(abs(step - SPACING) > 1e-6 for step in steps):
            problems.append(f"{NAME}.dxf: basin outlines {steps} apart, not {SPACING}")
        for ref in outlines:
            if not xdata_strings(ref, "KX_ATTR"):
                problems.append(f"{NAME}.dxf: basin outline {ref.dxf.handle} without KX_ATTR")
    if len(pieces["1"]) != 2:
        problems.append(f"{NAME}.dxf: {len(pieces['1'])} pipe pieces, not 2")
    for ref in pieces["1"]:
        block = doc.blocks.get(ref.dxf.name)
        if block is None or not any(e.dxftype() == "LINE" for e in block):
            problems.append(f"{NAME}.dxf: pipe piece {ref.dxf.handle} without its line")
    dimensions = [e for e in msp if e.dxftype() == "DIMENSION" and e.dxf.layer == LAYER]
    if len(dimensions) != 2:
        problems.append(f"{NAME}.dxf: {len(dimensions)} dimensions, not 2")
    for dimension in dimensions:
        try:
            measured = dimension.get_measurement()
        except Exception as error:  # noqa: BLE001 - the reader's own reason is the report
            problems.append(f"{NAME}.dxf: dimension {dimension.dxf.handle}: {error}")
            continue
        if abs(measured - SPACING) > 1e-6:
            problems.append(f"{NAME}.dxf: dimension {dimension.dxf.handle} measures {measured}")
    problems += png_ink.picture_problems(out, ["dialog.png", "box_tool.png", f"{NAME}.png"])
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
