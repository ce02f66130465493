#!/usr/bin/python3
"""Checks what examples/pid.scr leaves in its output folder, with ezdxf (an independent reader)
and python3's csv module.

Usage: pid.py OUT_DIR
The job draws on data/Drawings/pid.dxf from the P&ID palette: the closed route on _kx_l, the
pump P-106 (ポンプ, 給水) placed twice and taken back once, and a second route made its line
symbol. The saved drawing must audit clean and hold the one point symbol of PIDSYM_SW at
(200,100) on _kx_s with its KX_LINK and KX_ATTR records, the line symbol (a reference on _kx_s
at the route's first vertex whose own block holds that route drawn from the origin) and the
closed route on _kx_l. pid.csv (CP932, CR LF) must hold one line per element the drawing holds,
and the palette's picture pid_palette.png must be there and not blank. One line per problem;
exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"pid: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "pid"
BOOK = Path(__file__).resolve().parents[3] / "AddIn" / "KXPid" / "tests" / "data" / "pid.xlsx"
NUMBER, KIND = "P-106", "ポンプ"
LINK_POINT, LINK_LINE = "0|0||01|\\SW\\|0|", "0|1||01|\\SW\\|0|"
SYMBOL_AT = (200.0, 100.0)
ROUTE = [(40.0, 60.0), (160.0, 60.0), (160.0, 140.0), (40.0, 140.0)]
LINE_SYMBOL = [(300.0, 80.0), (340.0, 80.0), (340.0, 120.0)]
TOLERANCE = 1e-6


def prepare_data(root: Path) -> None:
    """The palette tests' equipment workbook beside the sheet, for the load's file dialog."""
    shutil.copyfile(BOOK, root / "Drawings" / "pid.xlsx")


def texts(entity, app):
    return [v for c, v in entity.get_xdata(app) if c == 1000] if entity.has_xdata(app) else []


def values(entity) -> dict:
    return {item.split("|")[0]: item.split("|")[1]
            for item in texts(entity, "KX_ATTR")[1:] if item.count("|") >= 2}


def near(a, b) -> bool:
    return all(abs(x - y) <= TOLERANCE for x, y in zip(a, b))


def symbol_problems(doc, inserts) -> list:
    points = [e for e in inserts if texts(e, "KX_LINK") == [LINK_POINT]]
    if len(points) != 1:
        return [f"{len(points)} point symbols, expected 1 (two placed, one taken back)"]
    symbol = points[0]
    problems = []
    if symbol.dxf.name != "PIDSYM_SW" or not near(symbol.dxf.insert, SYMBOL_AT):
        problems.append(f"the point symbol {symbol.dxf.name} at {tuple(symbol.dxf.insert)}, "
                        f"expected PIDSYM_SW at {SYMBOL_AT}")
    found = values(symbol)
    for key, value in (("S001", NUMBER), ("SBNM", KIND), ("SLV4", "0.0")):
        if found.get(key) != value:
            problems.append(f"the point symbol's {key} is {found.get(key)!r}, expected {value!r}")
    if not found.get("S002"):
        problems.append("the point symbol has no major class code (S002)")
    return problems


def line_symbol_problems(doc, inserts) -> list:
    lines = [e for e in inserts if texts(e, "KX_LINK") == [LINK_LINE]]
    if len(lines) != 1:
        return [f"{len(lines)} line symbols, expected 1"]
    symbol = lines[0]
    problems = []
    if not near(symbol.dxf.insert, LINE_SYMBOL[0]):
        problems.append(f"the line symbol at {tuple(symbol.dxf.insert)}, expected {LINE_SYMBOL[0]}")
    outlines = doc.blocks.get(symbol.dxf.name).query("LWPOLYLINE")
    x0, y0 = LINE_SYMBOL[0]
    drawn = [tuple(p) for p in outlines[0].get_points("xy")] if len(outlines) == 1 else []
    if not (len(drawn) == len(LINE_SYMBOL) and
            all(near(p, (x - x0, y - y0)) for p, (x, y) in zip(drawn, LINE_SYMBOL))):
        problems.append(f"the line symbol's block {symbol.dxf.name} holds {drawn}, expected the "
                        "route from the origin")
    if values(symbol).get("S001") != NUMBER:
        problems.append(f"the line symbol's S001 is {values(symbol).get('S001')!r}")
    return problems


def drawing_problems(out: Path) -> list:
    path = out / f"{NAME}.dxf"
    if not path.is_file():
        return [f"{path.name}: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"{path.name}: audit: {e.message}" for e in doc.audit().errors]
    msp = doc.modelspace()
    inserts = [e for e in msp.query("INSERT") if e.dxf.layer == "_kx_s"]
    problems += symbol_problems(doc, inserts) + line_symbol_problems(doc, inserts)
    routes = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "_kx_l"]
    if len(routes) != 1 or not routes[0].closed or not all(
            near(p, q) for p, q in zip(routes[0].get_points("xy"), ROUTE)):
        problems.append(f"{len(routes)} routes on _kx_l, expected the closed route {ROUTE}")
    return problems


def csv_problems(out: Path) -> list:
    path = out / f"{NAME}.csv"
    if not path.is_file():
        return [f"{path.name}: not written"]
    raw = path.read_bytes()
    if raw.count(b"\n") != raw.count(b"\r\n"):
        return [f"{path.name}: a line does not end in CR LF"]
    rows = list(csv.reader(io.StringIO(raw.decode("cp932"), newline="")))
    route = ["L", "4"] + [f"{c:.2f}" for p in ROUTE for c in p]
    point = ["S", None, KIND, NUMBER, "200.00", "100.00", "1", "0.00", "0.00", "0.0"]
    line = (["S", None, KIND, NUMBER, "300.00", "80.00", "3"] +
            [f"{c:.2f}" for p in LINE_SYMBOL for c in p] + ["0.0"])
    problems = []
    if len(rows) != 3:
        problems.append(f"{path.name}: {len(rows)} lines, expected 3: {rows}")
    for wanted in (route, point, line):
        if not any(len(row) == len(wanted) and
                   all(w is None or w == r for w, r in zip(wanted, row)) for row in rows):
            problems.append(f"{path.name}: no line {wanted} in {rows}")
    return problems


def picture_problems(out: Path) -> list:
    path = out / "pid_palette.png"
    if not path.is_file():
        return [f"{path.name}: not written"]
    image = Image.open(path).convert("RGB")
    colours = image.getcolors(1 << 16)
    if colours is not None and len(colours) < 3:
        return [f"{path.name}: blank"]
    return []


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + csv_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
