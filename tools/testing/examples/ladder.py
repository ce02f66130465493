#!/usr/bin/python3
"""Checks what examples/ladder.scr leaves in its output folder: two steel ladders with safety
cages, their steel records, the saved ladder settings and the pictures.

Usage: ladder.py OUT_DIR
prepare_data takes any section 梯子作図 out of the job's KxConfig.ini, so that the ladder dialog
opens with no stored ladder and the file the job keeps shows that the ladders wrote it. The saved
drawing ladder.dxf (audited clean in ezdxf, an independent reader) must hold two block
references whose blocks are named AAAA-n in their KX_ELEMENT record, at the points 0,0 and
2000,0 (base corner 0, angle 0, height 0), each block holding structural members and, for the
three cage hoops, 3DSOLIDs. Each reference's KX_STEEL elements follow the order the ladder is
made, counted by their section code as the ladder's steel gives them: two rails and four rungs of
丸鋼 (ROD), per hoop two legs (BOX) and two bent halves (RELB, with the hoop's centre in field 33),
then three cage bars of 平鋼 (TS). The rails stand from z 0 to 2300 at x 0 and 500, the rungs lie
at 300, 600, 900 and 1200, every element carries the height and EL 0 and the handle of its piece.
The kept KxConfig.ini holds the ladder the job built in section 梯子作図 (width 500.00, four
rungs, the cage on with three hoops). ladder.png, the south-west view, must be framed on the
ladders, and the dialogs' pictures must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("ladder: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "ladder"
CONFIG = Path("System") / "KxConfig.ini"
KEPT_FILES = (str(CONFIG),)
SECTION = "梯子作図"
PICTURES = ["ladder.png", "ladder-dialog.png", "ladder-placement.png", "ladder-again.png"]
POINTS = [(0.0, 0.0), (2000.0, 0.0)]
WIDTH = 500.0
RAIL_TOP = 2300.0
RUNG_HEIGHTS = [300.0, 600.0, 900.0, 1200.0]
HOOPS = 3
# Field 6 of the elements: rails and rungs, the hoops' legs and bent halves, the cage bars.
CODES = {"ROD": 2 + len(RUNG_HEIGHTS), "BOX": 2 * HOOPS, "RELB": 2 * HOOPS, "TS": 3}
SAVED = {"梯子幅": "500.00", "梯子支持材数": "4", "カゴ作図フラグ": "1", "カゴ支持材数": "3"}


def prepare_data(root: Path) -> None:
    """The job's KxConfig.ini without a stored ladder."""
    config = root / CONFIG
    lines, section = [], None
    for line in config.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        if section != SECTION:
            lines.append(line)
    config.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def point_of(text: str) -> tuple:
    return tuple(float(v) for v in text.split(","))


def record_problems(where: str, lines: list) -> list:
    """The order and contents of one ladder's KX_STEEL elements."""
    fields = [line.split("|") for line in lines]
    if any(len(f) < 32 for f in fields):
        return [f"{where}: an element has fewer than 32 fields"]
    problems = []
    codes = Counter(f[5] for f in fields)
    if codes != Counter(CODES):
        problems.append(f"{where}: elements by code {dict(codes)}, not {CODES}")
    for i, f in enumerate(fields):
        if f[2] != "0" or f[3] != "0":
            problems.append(f"{where}: element {i} height and EL {f[2]!r}, {f[3]!r}, not 0")
        if not f[4]:
            problems.append(f"{where}: element {i} has no handle")
    if len(fields) != sum(CODES.values()):
        return problems
    for k, f in enumerate(fields[:2]):
        if point_of(f[7]) != (WIDTH * k, 0, 0) or point_of(f[8]) != (WIDTH * k, 0, RAIL_TOP):
            problems.append(f"{where}: rail {k} from {f[7]} to {f[8]}")
    for j, f in enumerate(fields[2:2 + len(RUNG_HEIGHTS)]):
        z = RUNG_HEIGHTS[j]
        if point_of(f[7]) != (0, 0, z) or point_of(f[8]) != (WIDTH, 0, z):
            problems.append(f"{where}: rung {j} from {f[7]} to {f[8]}")
    hoops = fields[2 + len(RUNG_HEIGHTS):2 + len(RUNG_HEIGHTS) + 4 * HOOPS]
    for h in range(HOOPS):
        four = hoops[4 * h:4 * h + 4]
        if [f[5] for f in four] != ["BOX", "BOX", "RELB", "RELB"]:
            problems.append(f"{where}: hoop {h} as {[f[5] for f in four]}")
        elif any(len(f) < 33 or not f[32] for f in four[2:]):
            problems.append(f"{where}: hoop {h} has a bent half without its centre")
    return problems


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    ladders = []
    for ref in doc.modelspace().query("INSERT"):
        block = doc.blocks.get(ref.dxf.name)
        element = block.block_record.get_xdata("KX_ELEMENT") if block is not None and \
            block.block_record.has_xdata("KX_ELEMENT") else []
        name = element[0].value if element else ref.dxf.name
        if name.startswith("AAAA-"):
            ladders.append((ref, block, name))
    if len(ladders) != len(POINTS):
        return problems + [f"{drawing}: {len(ladders)} ladders, not {len(POINTS)}"]
    for index, (ref, block, name) in enumerate(ladders):
        where = f"{drawing}: ladder {index} ({name})"
        if not name[5:].isdigit():
            problems.append(f"{where}: not named AAAA-n")
        kinds = Counter(e.dxftype() for e in block)
        if kinds["3DSOLID"] != HOOPS or not any(k.startswith("AEC") for k in kinds):
            problems.append(f"{where}: its block holds {dict(kinds)}, not {HOOPS} hoop solids "
                            "beside its members")
        insert = ref.dxf.insert
        if (insert.x, insert.y, insert.z) != (*POINTS[index], 0.0):
            problems.append(f"{where}: at {tuple(insert)}, not at {POINTS[index]} and z 0")
        if abs(ref.dxf.rotation) > 1e-9:
            problems.append(f"{where}: turned by {ref.dxf.rotation}")
        if not ref.has_xdata("KX_STEEL"):
            problems.append(f"{where}: no KX_STEEL record")
            continue
        problems += record_problems(where, [tag.value for tag in ref.get_xdata("KX_STEEL")])
    return problems


def config_problems(out: Path) -> list:
    config = out / CONFIG.name
    if not config.is_file():
        return [f"{config}: not kept"]
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(config.read_bytes().decode("cp932"))
    got = {key: parser.get(SECTION, key, fallback=None) for key in SAVED}
    return [] if got == SAVED else [f"{config}: {got}, not {SAVED}"]


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    picture = out / "ladder.png"
    box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
    if box is not None:
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        # Framed on the ladders: their ink spans most of the picture one way or the other.
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"ladder.png: the ladders' ink {box} is not framed on them")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    out = Path(argv[1])
    drawing = out / f"{NAME}.dxf"
    problems = drawing_problems(drawing) if drawing.is_file() else [f"{drawing}: not saved"]
    problems += config_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
