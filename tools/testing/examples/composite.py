#!/usr/bin/python3
"""Checks what examples/composite.scr leaves in its output folder.

Usage: composite.py OUT_DIR
composite.dxf must audit clean in ezdxf. The valve set of data/Parts/複合図/バルブ組.dxf was placed
twice: once by KX_DWG_DRAW, away from the pipe, and once by KX_PLACE_DWG joined into the pipe
piece. The joined copy is the one whose gate valve (KK-GV) lies on the pipe's line (y = 0): the
pipe must now be two pieces, and each of the gate valve's connection points must meet the end of
one of them within 0.5. The copy's parts (the gate valve and the strainer KK-ST above it) and
both pieces must be in one group; the gate valve, the part connected to the pipe, must have the
pieces' level S401, and the strainer must keep the height difference it has to the gate valve in
the source drawing. composite_palette.png (the palette) must show the list's rows and the
preview's drawing (light lines on the dark preview), and composite.png ink. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("composite: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "composite"
MEET = 0.5
SOURCE = HERE.parent.parent.parent / "data" / "Parts" / "複合図" / "バルブ組.dxf"
CONNECT = "_KX_CONNECT"


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(tag.value) for tag in entity.get_xdata(app) if tag.code == 1000]


def level(entity):
    for row in strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if fields[0] == "S401" and len(fields) > 1:
            return float(fields[1])
    return None


def connect_points(doc, insert) -> list:
    matrix = insert.matrix44()
    return [matrix.transform(e.dxf.location) for e in doc.blocks.get(insert.dxf.name)
            if e.dxftype() == "POINT" and e.dxf.layer.upper() == CONNECT]


def source_difference():
    doc = ezdxf.readfile(str(SOURCE))
    levels = {e.dxf.name: level(e) for e in doc.modelspace().query("INSERT")}
    return levels["KK-ST"] - levels["KK-GV"]


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path.name}: not readable: {e}")
        return
    if auditor.has_errors or auditor.has_fixes:
        problems.append(f"{path.name}: audit errors {len(auditor.errors)}, fixes {len(auditor.fixes)}")
    inserts = [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_LINK")]
    pieces = [e for e in inserts if strings(e, "KX_LINK")[:1] and strings(e, "KX_LINK")[0].startswith("1|")]
    valves = [e for e in inserts if e.dxf.name == "KK-GV" and abs(e.dxf.insert.y) <= MEET]
    if len(pieces) != 2:
        problems.append(f"{len(pieces)} pipe pieces, not the two the split leaves")
    if len(valves) != 1:
        problems.append(f"{len(valves)} gate valves on the pipe's line, not one")
    if len(pieces) != 2 or len(valves) != 1:
        return
    valve = valves[0]
    ends = [p for piece in pieces for p in connect_points(doc, piece)]
    for point in connect_points(doc, valve):
        if not any(math.hypot(point.x - e.x, point.y - e.y) <= MEET for e in ends):
            problems.append(f"the gate valve's connection point ({point.x:.1f},{point.y:.1f}) meets no piece end")
    strainers = [e for e in inserts if e.dxf.name == "KK-ST" and
                 math.hypot(e.dxf.insert.x - valve.dxf.insert.x, e.dxf.insert.y - valve.dxf.insert.y - 300) <= MEET]
    if len(strainers) != 1:
        problems.append("no strainer 300 above the joined gate valve")
        return
    strainer = strainers[0]
    members = [pieces[0], pieces[1], valve, strainer]
    handles = {e.dxf.handle for e in members}
    if not any(handles <= {e.dxf.handle for e in group} for _, group in doc.groups):
        problems.append("the pieces and the joined parts are not in one group")
    piece_level = level(pieces[0])
    if level(valve) is None or piece_level is None or abs(level(valve) - piece_level) > 0.01:
        problems.append(f"the gate valve's level {level(valve)} is not the pipe's {piece_level}")
    elif level(strainer) is None or abs(level(strainer) - level(valve) - source_difference()) > 0.01:
        problems.append(f"the strainer's level {level(strainer)} lost its difference to the gate valve")


def check_palette(path: Path, problems: list) -> None:
    if not path.is_file():
        problems.append(f"{path.name}: not saved")
        return
    width, height, rows = png_ink.read_png(path)
    # The preview is the right part below the caption strip, dark, with the drawing in light lines.
    preview = [p[:3] for row in rows[height // 5:height * 9 // 10] for p in row[width * 2 // 3:]]
    if not any(sum(p) >= 600 for p in preview) or not any(sum(p) <= 60 for p in preview):
        problems.append(f"{path.name}: the preview shows no drawing")
    rows_text = [p[:3] for row in rows[height // 6:height // 2] for p in row[width // 3:width * 3 // 5]]
    if not any(p == (0, 0, 0) for p in rows_text):
        problems.append(f"{path.name}: the drawing list shows no rows")


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    check_palette(out / "composite_palette.png", problems)
    problems += png_ink.picture_problems(out, [f"{NAME}.png"], (255, 255, 255))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
