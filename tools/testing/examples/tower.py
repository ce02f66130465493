#!/usr/bin/python3
"""Checks what examples/tower.scr leaves in its output folder: two steel towers on the floor
drawing, their steel records, the saved tower settings and the pictures.

Usage: tower.py OUT_DIR
prepare_data takes the key 梯子支持材数 out of the job's KxConfig.ini (its default, 20, is the
sample's value), so that the file the job keeps shows that the towers wrote the settings back.
The saved drawing tower.dxf (audited clean in ezdxf, an independent reader) must hold two block
references whose blocks are named AAAA-n in their KX_ELEMENT record, at z 1000, each block
holding solids and structural members, the first inserted at the first click 5000,5000, the
second from the outline's next corner below 12000,5000. Each reference's KX_STEEL lines follow the
order the tower is made: two rails from z 0 to 6200, twenty rungs at 200, 500, ... 5900, per cage
hoop four lines (two legs BOX, two bent halves RELB with the hoop's centre), three cage bars,
the two ladder-top arms and the plates, two a level; every line carries the height and EL 1000 and the handle of its piece.
The kept KxConfig.ini holds 梯子支持材数=20 again. tower.png, the south-west view, must be framed
on the towers (their ink reaching near every side), and the dialogs' pictures must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("tower: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "tower"
CONFIG = Path("System") / "KxConfig.ini"
KEPT_FILES = (str(CONFIG),)
SECTION = "タワーステージ作図"
REMOVED_KEY = "梯子支持材数"
PICTURES = ["tower.png", "tower-settings.png", "tower-placement.png"]
RUNGS = 20
RAIL_TOP = 200 + (RUNGS - 1) * 300 + 300
PLATE_LEVELS = 2  # the sample's プレート数


def prepare_data(root: Path) -> None:
    """The job's KxConfig.ini without the support count, which the towers write back."""
    config = root / CONFIG
    lines, section = [], None
    for line in config.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        if section == SECTION and line.split("=", 1)[0].strip() == REMOVED_KEY:
            continue
        lines.append(line)
    config.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def z_of(point: str) -> float:
    return float(point.split(",")[2])


def xy_of(point: str) -> tuple:
    x, y, _ = point.split(",")
    return float(x), float(y)


def record_problems(where: str, lines: list) -> list:
    """The order and contents of one tower's KX_STEEL lines."""
    fields = [line.split("|") for line in lines]
    problems = []
    for i, f in enumerate(fields):
        if len(f) < 31:
            return [f"{where}: line {i} has {len(f)} fields"]
        if f[2] != "1000" or f[3] != "1000":
            problems.append(f"{where}: line {i} height and EL {f[2]!r}, {f[3]!r}, not 1000")
        if not f[4]:
            problems.append(f"{where}: line {i} has no handle")
    if len(fields) < 2 + RUNGS + 4 + 2:
        return problems + [f"{where}: {len(fields)} steel lines"]
    for k, f in enumerate(fields[:2]):
        if z_of(f[7]) != 0 or z_of(f[8]) != RAIL_TOP or xy_of(f[7]) != (500.0 * k, 0.0):
            problems.append(f"{where}: rail {k} from {f[7]} to {f[8]}")
    for j, f in enumerate(fields[2:2 + RUNGS]):
        if z_of(f[7]) != 200 + 300 * j or xy_of(f[8]) != (500.0, 0.0):
            problems.append(f"{where}: rung {j} from {f[7]} to {f[8]}")
    rest = fields[2 + RUNGS:]
    hoops = 0
    while len(rest) >= 4 and [f[5] for f in rest[:4]] == ["BOX", "BOX", "RELB", "RELB"]:
        if len(rest[2]) < 33 or not rest[2][32]:
            problems.append(f"{where}: hoop {hoops} bent half without its centre")
        hoops += 1
        rest = rest[4:]
    if hoops < 1:
        problems.append(f"{where}: no cage hoop after the rungs")
    bars = rest[:3] if hoops > 1 else []
    for b, f in enumerate(bars):
        if z_of(f[7]) >= z_of(f[8]):
            problems.append(f"{where}: cage bar {b} not upright: {f[7]} to {f[8]}")
    arms = rest[len(bars):len(bars) + 2]
    if len(arms) != 2 or any(z_of(f[7]) > RAIL_TOP or z_of(f[7]) < RAIL_TOP - 50 for f in arms):
        problems.append(f"{where}: the two ladder-top arms do not follow: {[f[7] for f in arms]}")
    plates = rest[len(bars) + 2:]
    if len(plates) != 2 * PLATE_LEVELS or any(f[5] != "BOX" for f in plates):
        problems.append(f"{where}: {len(plates)} lines after the arms, not the plates two a level")
    return problems


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    towers = []
    for ref in doc.modelspace().query("INSERT"):
        block = doc.blocks.get(ref.dxf.name)
        element = block.block_record.get_xdata("KX_ELEMENT") if block is not None and \
            block.block_record.has_xdata("KX_ELEMENT") else []
        name = element[0].value if element else ref.dxf.name
        if name.startswith("AAAA-"):
            towers.append((ref, block, name))
    if len(towers) != 2:
        return problems + [f"{drawing}: {len(towers)} towers, not 2"]
    for index, (ref, block, name) in enumerate(towers):
        where = f"{drawing}: tower {index} ({name})"
        if not name[5:].isdigit():
            problems.append(f"{where}: not named AAAA-n")
        kinds = {e.dxftype() for e in block}
        if "3DSOLID" not in kinds or not any(k.startswith("AEC") for k in kinds):
            problems.append(f"{where}: its block holds {sorted(kinds)}")
        if abs(ref.dxf.insert.z - 1000) > 1e-6:
            problems.append(f"{where}: at z {ref.dxf.insert.z}, not 1000")
        if not ref.has_xdata("KX_STEEL"):
            problems.append(f"{where}: no KX_STEEL record")
            continue
        problems += record_problems(where, [tag.value for tag in ref.get_xdata("KX_STEEL")])
    first, second = towers[0][0].dxf.insert, towers[1][0].dxf.insert
    if (first.x, first.y) != (5000, 5000):
        problems.append(f"{drawing}: the first tower at {first}, not 5000,5000")
    if second.x != 12000 or not second.y < 5000:
        problems.append(f"{drawing}: the second tower at {second}, not from corner 1 at 12000,5000")
    return problems


def config_problems(out: Path) -> list:
    config = out / CONFIG.name
    if not config.is_file():
        return [f"{config}: not kept"]
    section, found = None, None
    for line in config.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        elif section == SECTION and line.split("=", 1)[0].strip() == REMOVED_KEY:
            found = line.split("=", 1)[1].strip()
    return [] if found == str(RUNGS) else [f"{config}: {REMOVED_KEY} is {found!r}, not {RUNGS}"]


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    box = png_ink.ink_box(out / "tower.png", (255, 255, 255)) if (out / "tower.png").is_file() else None
    if box is not None:
        left, top, right, bottom = box
        # Framed on the towers: their ink spans most of one side and the margins are small.
        if right - left < 400 and bottom - top < 450:
            problems.append(f"tower.png: the towers' ink {box} is not framed on them")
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
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
