#!/usr/bin/python3
"""Checks what examples/calc_refrigerant.scr leaves in its output folder, with ezdxf (an
independent reader).

Usage: calc_refrigerant.py OUT_DIR
calc_refrigerant.dxf must audit clean and hold the refrigerant pipe list: one reference on
"_KX_作表枠" whose block shows the title, the four headers of a list with a three-pipe row and,
top to bottom, rows 1 (6.35, 9.52), 2 (9.52, 15.88) and 3 (9.52, 15.88, 19.05), each labelled by a
symbol reference, every text on "_KX_作表文字". Each of the four pipes has one number stamp beside
it, the label of the list row of its sizes (S120). On "KX_CAPA_CHECK" each indoor unit has its capacity
(SA01: 5.6, 4.5 as the job set it, 2.8) as a text at 45 degrees down and to the left of the unit,
with a leader line each. The pictures of the three dialogs must be there, and the main picture's
ink must stay clear of its edges, so that no text of the route or the list is cut.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("calc_refrigerant: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "calc_refrigerant"
FRAME_LAYER, TEXT_LAYER, CHECK_LAYER = "_KX_作表枠", "_KX_作表文字", "KX_CAPA_CHECK"
HEADERS = ["記号", "液管", "吐出ガス管", "吸込ガス管"]
ROWS = [["6.35", "9.52"], ["9.52", "15.88"], ["9.52", "15.88", "19.05"]]
CAPACITIES = {(6000, 0): "5.6", (3150, 4000): "4.5", (3150, -2500): "2.8"}
PICTURES = ("sizing", "capacity", "check")


def texts_of(block) -> list:
    return [e for e in block.query("TEXT")]


def is_list(doc, insert) -> bool:
    return any(t.dxf.text == "冷媒管リスト" for t in texts_of(doc.blocks.get(insert.dxf.name)))


def symbol_label(doc, insert) -> str:
    return "".join(t.dxf.text for t in doc.blocks.get(insert.dxf.name).query("TEXT"))


def table_problems(doc) -> list:
    msp = doc.modelspace()
    tables = [doc.blocks.get(insert.dxf.name) for insert in msp.query("INSERT")
              if insert.dxf.layer == FRAME_LAYER and is_list(doc, insert)]
    if len(tables) != 1:
        return [f"{len(tables)} pipe lists placed, expected 1"]
    block = tables[0]
    problems = []
    shown = [t.dxf.text for t in texts_of(block)]
    for header in HEADERS:
        if header not in shown:
            problems.append(f"the list has no header {header!r}")
    if any(t.dxf.layer != TEXT_LAYER for t in texts_of(block)):
        problems.append(f"a text of the list is not on {TEXT_LAYER}")
    # The size cells are right-aligned; grouped by their row's height, top row first.
    cells = {}
    for text in texts_of(block):
        if text.dxf.get("halign", 0) == 2:
            cells.setdefault(round(text.dxf.align_point.y), []).append(
                (text.dxf.align_point.x, text.dxf.text))
    rows = [[t for _, t in sorted(cells[y])] for y in sorted(cells, reverse=True)]
    if rows != ROWS:
        problems.append(f"the list's rows are {rows}, expected {ROWS}")
    # Row labels top to bottom, as the symbols stand in the first column.
    symbols = sorted(block.query("INSERT"), key=lambda i: -i.dxf.insert.y)
    labels = [symbol_label(doc, symbol) for symbol in symbols]
    if labels != ["1", "2", "3"]:
        problems.append(f"the rows are labelled {labels}, expected 1, 2, 3")
    return problems


def attribute(insert, key: str):
    if not insert.has_xdata("KX_ATTR"):
        return None
    for _, value in insert.get_xdata("KX_ATTR"):
        fields = str(value).split("|")
        if fields[0] == key and len(fields) > 1:
            return fields[1]
    return None


def stamp_problems(doc) -> list:
    """Every refrigerant pipe has one number stamp beside it, and it is the label of the list row
    that holds the pipe's sizes (S120, liquid x gas pipes)."""
    msp = doc.modelspace()
    row_of = {"x".join(sizes): str(n) for n, sizes in enumerate(ROWS, start=1)}
    pipes = [i for i in msp.query("INSERT") if attribute(i, "S040") == "CU"]
    stamps = [i for i in msp.query("INSERT")
              if i.dxf.layer == FRAME_LAYER and not is_list(doc, i)]
    near = {id(pipe): [] for pipe in pipes}
    for stamp in stamps:
        nearest = min(pipes, key=lambda p: (p.dxf.insert - stamp.dxf.insert).magnitude,
                      default=None)
        if nearest is None or (nearest.dxf.insert - stamp.dxf.insert).magnitude > 1000:
            return [f"a number stamp at {tuple(stamp.dxf.insert)[:2]} stands beside no pipe"]
        near[id(nearest)].append(symbol_label(doc, stamp))
    problems = []
    if len(pipes) != 4:
        problems.append(f"{len(pipes)} refrigerant pipes, expected 4")
    for pipe in pipes:
        at = tuple(round(c) for c in pipe.dxf.insert)[:2]
        sizes = attribute(pipe, "S120")
        wanted = row_of.get(sizes)
        if wanted is None:
            problems.append(f"the pipe at {at} has sizes {sizes!r}, which no list row holds")
        elif near[id(pipe)] != [wanted]:
            problems.append(f"the pipe at {at} ({sizes}) is stamped {near[id(pipe)]}, "
                            f"expected one stamp {wanted!r} as its list row")
    return problems


def capacity_problems(doc) -> list:
    msp = doc.modelspace()
    problems = []
    texts = [t for t in msp.query("TEXT") if t.dxf.layer == CHECK_LAYER]
    lines = [e for e in msp.query("LINE") if e.dxf.layer == CHECK_LAYER]
    if len(texts) != len(CAPACITIES) or len(lines) != len(CAPACITIES):
        problems.append(f"{len(texts)} capacity texts and {len(lines)} leaders on {CHECK_LAYER}, "
                        f"expected {len(CAPACITIES)} of each")
    for (ux, uy), capacity in CAPACITIES.items():
        near = [t for t in texts if t.dxf.text == capacity
                and -3000 < t.dxf.align_point.x - ux < 0 and -3000 < t.dxf.align_point.y - uy < 0]
        if len(near) != 1:
            problems.append(f"the unit at ({ux}, {uy}) has no capacity text {capacity!r} "
                            "down and to the left of it")
        elif not math.isclose(near[0].dxf.rotation, 45.0, abs_tol=1e-6):
            problems.append(f"the capacity text {capacity!r} is turned {near[0].dxf.rotation}")
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for picture in PICTURES:
        if not (out / f"{NAME}-{picture}.png").is_file():
            problems.append(f"{NAME}-{picture}.png is missing")
    main = out / f"{NAME}.png"
    if not main.is_file():
        return problems + [f"{NAME}.png is missing"]
    width, height, _ = png_ink.read_png(main)
    box = png_ink.ink_box(main, (255, 255, 255))
    if box is None:
        problems.append(f"{NAME}.png is blank")
    elif box[0] < 2 or box[1] < 2 or box[2] > width - 3 or box[3] > height - 3:
        problems.append(f"{NAME}.png: its ink {box} reaches the edge of {width}x{height}: "
                        "a text may be cut")
    return problems


def main(argv) -> int:
    out = Path(argv[1]) if not isinstance(argv, str) else Path(argv)
    problems = []
    try:
        doc = ezdxf.readfile(out / f"{NAME}.dxf")
    except (OSError, ezdxf.DXFError) as error:
        print(f"{NAME}: {NAME}.dxf cannot be read: {error}")
        return 1
    if doc.audit().has_errors:
        problems.append(f"{NAME}.dxf does not audit clean")
    problems += table_problems(doc) + stamp_problems(doc) + capacity_problems(doc)
    problems += picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv))
