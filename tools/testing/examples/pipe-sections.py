#!/usr/bin/python3
"""Checks what examples/pipe-sections.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: pipe-sections.py OUT_DIR
sections_plan.dxf, the plan, must hold the pipe route piece drawn from the palette: a block
reference whose KX_LINK record begins with route kind "1" between x 0 and 6000 at y -2000.
pipe-sections.dxf, the linked section (the job's drawing), must hold the level ladder (lines on
_KX_SECTION_MLINE besides the base line) and the section mark: a red (colour 1) line on
_KX_SECTION_MLINE from -X to X, X > 0 the plan's right end, and a red "FL±0" text on
_KX_SECTION_MTEXT, right-aligned, the ladder's and the base line's one label of level 0: every level
is labelled once. Each plan pipe piece must be linked with KX_PLANE to a section
piece (a block reference of the section) that links back to it and runs from x 0 to 6000 above
the base line. The elbow at the pipe's bend (6000,-2000), a block reference whose KX_ATTR names
the elbow drawing "/L", must be linked likewise to a section piece standing at x 6000 at the pipe's
height 2800, and the pipe running on from the bend along y, seen end-on, to the riser symbol
standing there. All pictures must show ink. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    import ezdxf.bbox
    from ezdxf import recover
except ImportError:
    print("pipe-sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "pipe-sections"
# The plan the section is made of, saved under its own name beside the section.
PLAN = "sections_plan.dxf"
LINE_LAYER = "_KX_SECTION_MLINE"
TEXT_LAYER = "_KX_SECTION_MTEXT"
RIGHT = 2  # the horizontal alignment "right" of a TEXT


def read(path: Path, problems: list):
    try:
        doc, _ = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path.name}: not readable: {e}")
        return None
    return doc


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def check_plan(path: Path, problems: list) -> None:
    doc = read(path, problems)
    if doc is None:
        return
    pipes = []
    for ref in doc.modelspace().query("INSERT"):
        link = strings(ref, "KX_LINK")
        if link and link[0].split("|")[0] == "1" and abs(ref.dxf.insert.y + 2000) < 1e-6:
            pipes.append(ref)
    if not pipes:
        problems.append(f"{path.name}: no pipe route piece at y = -2000")
    elif any(not -1e-6 <= ref.dxf.insert.x <= 6000 + 1e-6 for ref in pipes):
        problems.append(f"{path.name}: a pipe route piece outside x 0 to 6000")


def check_section(path: Path, problems: list) -> None:
    doc = read(path, problems)
    if doc is None:
        return
    space = doc.modelspace()
    lines = [e for e in space.query("LINE") if e.dxf.layer == LINE_LAYER]
    base = [e for e in lines
            if e.dxf.color == 1 and e.dxf.end.x > 0
            and abs(e.dxf.start.x + e.dxf.end.x) < 1e-6
            and abs(e.dxf.start.y) < 1e-6 and abs(e.dxf.end.y) < 1e-6]
    if not base:
        problems.append(f"{path.name}: no red base line from -X to X on {LINE_LAYER}")
    if len(lines) <= len(base):
        problems.append(f"{path.name}: no level ladder on {LINE_LAYER}")
    marks = [e for e in space.query("TEXT")
             if e.dxf.layer == TEXT_LAYER and e.dxf.text == "FL±0" and e.dxf.color == 1
             and e.dxf.get("halign", 0) == RIGHT]
    if not marks:
        problems.append(f"{path.name}: no red right-aligned FL±0 on {TEXT_LAYER}")
    labels = {}
    for e in space.query("TEXT"):
        if e.dxf.layer == TEXT_LAYER:
            labels[e.dxf.text] = labels.get(e.dxf.text, 0) + 1
    repeated = sorted(f"{text} x{count}" for text, count in labels.items() if count > 1)
    if repeated:
        problems.append(f"{path.name}: levels labelled more than once: {', '.join(repeated)}")


def is_elbow(ref):
    return any(item.startswith("SSNM|") and item.split("|")[1].endswith("/L")
               for item in strings(ref, "KX_ATTR"))


def plan_pipes(doc):
    return [ref for ref in doc.modelspace().query("INSERT")
            if (strings(ref, "KX_LINK") or [""])[0].split("|")[0] == "1"
            and abs(ref.dxf.insert.y + 2000) < 1e-6 and not is_elbow(ref)]


def check_links(plan_path: Path, section_path: Path, problems: list) -> None:
    plan, section = read(plan_path, []), read(section_path, [])
    if plan is None or section is None:
        return
    pieces = {ref.dxf.handle: ref for ref in section.modelspace().query("INSERT")}
    for pipe in plan_pipes(plan):
        link = strings(pipe, "KX_PLANE")
        piece = pieces.get(link[0]) if link else None
        if piece is None:
            problems.append(f"{plan_path.name}: pipe {pipe.dxf.handle} has no section piece")
            continue
        back = strings(piece, "KX_PLANE")
        if not back or back[0] != pipe.dxf.handle:
            problems.append(f"{section_path.name}: piece {piece.dxf.handle} does not link back")
        box = ezdxf.bbox.extents([piece])
        if not box.has_data or abs(box.extmin.x) > 1 or abs(box.extmax.x - 6000) > 1 \
                or box.extmin.y <= 0:
            problems.append(f"{section_path.name}: piece {piece.dxf.handle} is not the pipe "
                            f"from x 0 to 6000 above the base line")


def plan_elbows(doc):
    return [ref for ref in doc.modelspace().query("INSERT")
            if is_elbow(ref)
            and abs(ref.dxf.insert.x - 6000) < 1e-6 and abs(ref.dxf.insert.y + 2000) < 1e-6]


def check_elbow(plan_path: Path, section_path: Path, problems: list) -> None:
    plan, section = read(plan_path, []), read(section_path, [])
    if plan is None or section is None:
        return
    elbows = plan_elbows(plan)
    if len(elbows) != 1:
        problems.append(f"{plan_path.name}: {len(elbows)} elbows at (6000,-2000), not one")
        return
    elbow = elbows[0]
    pieces = {ref.dxf.handle: ref for ref in section.modelspace().query("INSERT")}
    link = strings(elbow, "KX_PLANE")
    piece = pieces.get(link[0]) if link else None
    if piece is None:
        problems.append(f"{plan_path.name}: elbow {elbow.dxf.handle} has no section piece")
        return
    back = strings(piece, "KX_PLANE")
    if not back or back[0] != elbow.dxf.handle:
        problems.append(f"{section_path.name}: elbow piece {piece.dxf.handle} does not link back")
    at = piece.dxf.insert
    if abs(at.x - 6000) > 1 or abs(at.y - 2800) > 1:
        problems.append(f"{section_path.name}: elbow piece {piece.dxf.handle} stands at "
                        f"({at.x:g},{at.y:g}), not at (6000,2800)")


def check_end_on(plan_path: Path, section_path: Path, problems: list) -> None:
    plan, section = read(plan_path, []), read(section_path, [])
    if plan is None or section is None:
        return
    onward = [ref for ref in plan.modelspace().query("INSERT")
              if (strings(ref, "KX_LINK") or [""])[0].split("|")[0] == "1" and not is_elbow(ref)
              and abs(ref.dxf.insert.x - 6000) < 1e-6 and ref.dxf.insert.y > -2000 + 1e-6]
    if len(onward) != 1:
        problems.append(f"{plan_path.name}: {len(onward)} pipes on from the bend, not one")
        return
    pipe = onward[0]
    pieces = {ref.dxf.handle: ref for ref in section.modelspace().query("INSERT")}
    link = strings(pipe, "KX_PLANE")
    symbol = pieces.get(link[0]) if link else None
    if symbol is None:
        problems.append(f"{plan_path.name}: pipe {pipe.dxf.handle} has no end-on symbol")
        return
    back = strings(symbol, "KX_PLANE")
    if not back or back[0] != pipe.dxf.handle:
        problems.append(f"{section_path.name}: symbol {symbol.dxf.handle} does not link back")
    at = symbol.dxf.insert
    if abs(at.x - 6000) > 1 or abs(at.y - 2800) > 1:
        problems.append(f"{section_path.name}: symbol {symbol.dxf.handle} stands at "
                        f"({at.x:g},{at.y:g}), not at (6000,2800)")


def main(out: Path) -> list:
    problems = []
    plan, section = out / PLAN, out / f"{NAME}.dxf"
    check_plan(plan, problems)
    check_section(section, problems)
    check_links(plan, section, problems)
    check_elbow(plan, section, problems)
    check_end_on(plan, section, problems)
    problems += png_ink.picture_problems(
        out, [f"{NAME}.png", f"{NAME}_section.png", f"{NAME}_elbow.png"], (255, 255, 255))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
