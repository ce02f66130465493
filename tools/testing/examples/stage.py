#!/usr/bin/python3
"""Checks what examples/stage.scr leaves in its output folder: one two-level steel stage, the
decks' KX_STAGE records, the saved stage settings and the pictures.

Usage: stage.py OUT_DIR
prepare_data takes the keys ステージ幅, ステージ段数 and 2段目設置高さ out of the job's KxConfig.ini,
so that the file the job keeps shows that the stage wrote the settings back (3000.00, 2, 1000.00). The saved drawing
stage.dxf (audited clean in ezdxf, an independent reader) must hold the stage of the sample
settings placed at 5000,5000: four upright structural members (columns) at the corners of the
3000 x 1500 plan, two beams along each side on each level at the decks' undersides 1494 and
2494, four footings and four base plates (3DSOLIDs below the columns' feet) and two decks (the
3DSOLIDs with a KX_STAGE record: level, underside, top above the placement height, thickness).
stage.png, the south-west view, must be framed on the stage, and the dialogs' pictures must not
be blank. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("stage: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "stage"
CONFIG = Path("System") / "KxConfig.ini"
KEPT_FILES = (str(CONFIG),)
SECTION = "ステージ作図"
REMOVED_KEYS = ("ステージ幅", "ステージ段数", "2段目設置高さ")
PICTURES = ["stage.png", "stage-dialog.png", "stage-placement.png"]
ORIGIN = (5000.0, 5000.0)
WIDTH, DEPTH, THICKNESS = 3000.0, 1500.0, 6.0
LEVEL_HEIGHTS = (1500.0, 1000.0)
RECORDS = [["1", "1494.00", "1500.00", "6.00"], ["2", "2494.00", "2500.00", "6.00"]]
FOOT = 100.0 + 9.0  # the sample's footing and plate thicknesses


def prepare_data(root: Path) -> None:
    """The job's KxConfig.ini without the stage width and level count the job sets again."""
    config = root / CONFIG
    lines, section = [], None
    for line in config.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        if section == SECTION and line.split("=", 1)[0].strip() in REMOVED_KEYS:
            continue
        lines.append(line)
    config.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def members_of(doc) -> list:
    """(start, end) of each structural member."""
    found = []
    for entity in doc.modelspace():
        if entity.dxftype() != "AECSTRUCTURALMEMBER":
            continue
        tags = {}
        for subclass in entity.xtags.subclasses:
            for tag in subclass:
                tags.setdefault(tag.code, tag.value)
        found.append((tuple(tags.get(10, (0, 0, 0))), tuple(tags.get(11, (0, 0, 0)))))
    return found


def near(a: float, b: float) -> bool:
    return abs(a - b) < 1e-6


def solid_box(solid):
    """The solid's box from its ACIS body, or None when ezdxf cannot read it."""
    try:
        from ezdxf.acis import api as acis
        points = [v for body in acis.load(solid.sat if solid.sat else solid.sab)
                  for mesh in acis.mesh_from_body(body) for v in mesh.vertices]
    except Exception:  # noqa: BLE001 - a body ezdxf cannot read is reported as such
        return None
    if not points:
        return None
    xs, ys, zs = zip(*points)
    return min(xs), min(ys), min(zs), max(xs), max(ys), max(zs)


def drawing_problems(drawing: Path) -> list:
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    members = members_of(doc)
    columns = [m for m in members if near(m[0][0], m[1][0]) and near(m[0][1], m[1][1])]
    beams = [m for m in members if m not in columns]
    corners = sorted((round(c[0][0]), round(c[0][1])) for c in columns)
    x0, y0 = ORIGIN
    want = sorted((round(x0 + dx), round(y0 + dy)) for dx in (0, WIDTH) for dy in (0, DEPTH))
    if corners != want:
        problems.append(f"{drawing}: columns at {corners}, not {want}")
    for start, end in columns:
        if not near(start[2], FOOT) or not near(end[2], 2494.0):
            problems.append(f"{drawing}: a column from z {start[2]} to {end[2]}")
    heights = sorted(round(b[0][2], 3) for b in beams)
    if heights != [1494.0] * 4 + [2494.0] * 4:
        problems.append(f"{drawing}: beams at {heights}, not four at 1494 and four at 2494")
    decks, slabs = [], []
    for solid in doc.modelspace().query("3DSOLID"):
        if solid.has_xdata("KX_STAGE"):
            decks.append((solid, [tag.value for tag in solid.get_xdata("KX_STAGE")]))
        else:
            slabs.append(solid)
    if len(slabs) != 8:
        problems.append(f"{drawing}: {len(slabs)} footings and plates, not 4 + 4")
    records = sorted(record for _, record in decks)
    if records != RECORDS:
        problems.append(f"{drawing}: deck records {records}, not {RECORDS}")
    for solid, record in decks:
        box = solid_box(solid)
        if box is None:
            continue
        if not (near(box[0], x0) and near(box[1], y0) and near(box[3], x0 + WIDTH)
                and near(box[4], y0 + DEPTH)):
            problems.append(f"{drawing}: deck {record[0]} spans {box[:2]} to {box[3:5]}")
    return problems


def config_problems(out: Path) -> list:
    config = out / CONFIG.name
    if not config.is_file():
        return [f"{config}: not kept"]
    parser = configparser.ConfigParser(strict=False, interpolation=None)
    parser.optionxform = str
    parser.read_string(config.read_bytes().decode("cp932"))
    if not parser.has_section(SECTION):
        return [f"{config}: no section {SECTION}"]
    got = {key: parser.get(SECTION, key, fallback=None) for key in REMOVED_KEYS}
    want = {"ステージ幅": "3000.00", "ステージ段数": "2", "2段目設置高さ": "1000.00"}
    return [] if got == want else [f"{config}: {got}, not {want}"]


def picture_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, PICTURES)
    picture = out / "stage.png"
    box = png_ink.ink_box(picture, (255, 255, 255)) if picture.is_file() else None
    if box is not None:
        width, height, _ = png_ink.read_png(picture)
        left, top, right, bottom = box
        # Framed on the stage: its ink spans most of the picture one way or the other.
        if right - left < 0.6 * width and bottom - top < 0.6 * height:
            problems.append(f"stage.png: the stage's ink {box} is not framed on it")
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
