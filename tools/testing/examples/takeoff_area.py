#!/usr/bin/python3
"""Checks what examples/takeoff_area.scr leaves in its output folder, with ezdxf, Python's csv
module and Pillow (independent readers).

Usage: takeoff_area.py OUT_DIR
takeoff_area.dxf (the working copy as the take-off left it) must audit clean and hold one area
of 事務エリア; the square duct (y 12000), the pipe (14800) and the wiring (15750) in three pieces
from x -5000, -3000 and 1000, the round duct (13500) in two from -5000 and -3000, the middle
piece of each alone with S966 事務エリア; and one framed serial number (a COUNTER block) per
piece on _KX_REPORTCHECK, twelve with the turned duct. takeoff.csv, read with csv in CP932, must
hold the golden rows below (every line ending in CRLF), its first row the path it was written
to: the pieces outside the area under an empty エリア line, those inside under 事務エリア.
The working copy and its error log lie beside each other in the job's data (KEPT_FILES).
floor-208.png, palette-205.png and takeoff_area.png must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"takeoff_area: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

# The working copy and the take-off's error log beside it, copied out of the job's data.
KEPT_FILES = ("Drawings/takeoff_zone_floor_Area.dxf", "Drawings/takeoff_zone_floor_Area.log")

# The area kind 事務エリア hands its S966, the attribute of the take-off's エリア level.
AREA_ID = "S966"
ROOM = "事務エリア"
CUT = [(-5000, ""), (-3000, ROOM), (1000, "")]
ROWS = {12000: CUT, 14800: CUT, 15750: CUT, 13500: CUT[:2]}
PIECES = 12  # the eleven cut pieces and the turned duct

# The sheet written by hand from the floor: the header block with every filter "すべて", the
# three levels above the area (their titles "その他"), then per area in the order of their titles
# (the pieces outside with the empty title first, then 事務エリア) its title line and per
# discipline its number, its middle classification and each piece in list order with its serial
# number, name, five attribute columns (its size), height and length in metres (one digit,
# rounded up from a tenth), each group closed by its sub-total. Serial numbers follow the list, so the pieces
# outside the area take 1 to 8 and those inside 9 to 12.
ALL = "すべて"
HEADER = [["工事区分（大）", f" {ALL}"], ["工事区分（中）", f" {ALL}"], ["工事科目", f" {ALL}"],
          ["エリア", f" {ALL}"], ["工事細目", f" {ALL}"], ["共通項目", f" {ALL}"],
          ["積算名称", f" {ALL}"], [], ["階名称", " 1F"], [], [], ["その他"], ["その他"],
          ["その他"]]


def piece(number, name, texts, height, metres):
    return [str(number), "", name, ""] + texts + [str(height), metres, "m"]


def subtotal(metres):
    return ["小計"] + [""] * 9 + [metres, "m"]


# The attribute columns the take-off name tables (拾い/D010.csv, P010.csv) give each piece: its
# size; the wire's kind and size from its wire type.
ROUND = ["300", "", "", "", ""]
SQUARE = ["600", "400", "", "", ""]
PIPE = ["50", "", "", "", ""]
WIRE = ["IV", "2.0", "", "", ""]
OUTSIDE = [
    [], ["[1]", "", "給気"], ["", "", "(ダクト)"],
    piece(1, "丸ダクト", ROUND, 2700, "2.0"), subtotal("2.0"),
    piece(2, "角ダクト", SQUARE, 2700, "3.0"), piece(3, "角ダクト", SQUARE, 2700, "2.0"),
    piece(4, "角ダクト", SQUARE, 2700, "2.0"), subtotal("7.0"),
    [], ["[1]", "", "電灯"], ["", "", "(電線)"],
    piece(5, "ビニル絶縁電線", WIRE, 3200, "2.0"), piece(6, "ビニル絶縁電線", WIRE, 3200, "2.0"),
    subtotal("4.0"),
    [], ["[1]", "", "給水"], ["", "", "(配管)"],
    piece(7, "配管", PIPE, 2500, "2.0"), piece(8, "配管", PIPE, 2500, "2.0"), subtotal("4.0"),
]
INSIDE = [
    [], ["[1]", "", "給気"], ["", "", "(ダクト)"],
    piece(9, "丸ダクト", ROUND, 2700, "4.0"), subtotal("4.0"),
    piece(10, "角ダクト", SQUARE, 2700, "4.0"), subtotal("4.0"),
    [], ["[1]", "", "電灯"], ["", "", "(電線)"],
    piece(11, "ビニル絶縁電線", WIRE, 3200, "4.0"), subtotal("4.0"),
    [], ["[1]", "", "給水"], ["", "", "(配管)"],
    piece(12, "配管", PIPE, 2500, "4.0"), subtotal("4.0"),
]
GOLDEN = HEADER + [[]] + OUTSIDE + [[ROOM]] + INSIDE


def prepare_data(root: Path) -> None:
    """The job takes the floor off as the sample data holds it."""


def element_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record if block is not None else None
    if record is None or not record.has_xdata("KX_ELEMENT"):
        return insert.dxf.name
    return next((v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000), insert.dxf.name)


def attribute(insert, key):
    if not insert.has_xdata("KX_ATTR"):
        return None
    for code, value in insert.get_xdata("KX_ATTR"):
        fields = value.split("|")
        if code == 1000 and len(fields) > 1 and fields[0] == key:
            return fields[1]
    return None


def check_drawing(path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not saved")
        return
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name}: {len(auditor.errors)} audit errors")
    areas, rows, numbers = [], {}, 0
    for insert in doc.modelspace().query("INSERT"):
        name = element_name(doc, insert)
        if name.startswith("KUKAKU"):
            areas.append(insert)
        elif insert.dxf.name.startswith("COUNTER-"):
            numbers += 1 if insert.dxf.layer == "_KX_REPORTCHECK" else 0
        elif insert.has_xdata("KX_LINK") and round(insert.dxf.insert.y) in ROWS:
            rows.setdefault(round(insert.dxf.insert.y), []).append(insert)
    if len(areas) != 1 or attribute(areas[0], AREA_ID) != ROOM:
        problems.append(f"{path.name}: {len(areas)} areas, not one of {ROOM}")
    for y, expected in ROWS.items():
        got = sorted(rows.get(y, []), key=lambda e: e.dxf.insert.x)
        seen = [(round(e.dxf.insert.x), attribute(e, AREA_ID)) for e in got]
        if seen != expected:
            problems.append(f"{path.name}: row y={y}: {seen}, not {expected}")
    if numbers != PIECES:
        problems.append(f"{path.name}: {numbers} serial numbers on _KX_REPORTCHECK, not {PIECES}")


def check_sheet(path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return
    raw = path.read_bytes()
    if raw.count(b"\n") != raw.count(b"\r\n"):
        problems.append(f"{path.name}: a line not ending in CRLF")
    try:
        text = raw.decode("cp932")
    except UnicodeDecodeError as error:
        problems.append(f"{path.name}: not CP932: {error}")
        return
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if not rows or not rows[0] or not rows[0][0].endswith("takeoff.csv"):
        problems.append(f"{path.name}: first row {rows[:1]}, not its own path")
        return
    body = rows[1:]
    for number, (got, wanted) in enumerate(zip(body, GOLDEN), start=2):
        if got != wanted:
            problems.append(f"{path.name}: row {number}: {got}, not {wanted}")
    if len(body) != len(GOLDEN):
        problems.append(f"{path.name}: {len(body)} rows after the path, not {len(GOLDEN)}")
    for number, row in enumerate(body, start=2):
        if row and row[0] not in ("小計", "") and row[0].isdigit() and len(row) != 12:
            problems.append(f"{path.name}: row {number} has {len(row)} columns, not 12")


def check_log(out, problems):
    log = out / "takeoff_zone_floor_Area.log"
    if not log.is_file():
        problems.append(f"{log.name}: no error log beside the working copy")


def check_pictures(out, problems):
    for name in ("floor-208.png", "palette-205.png", "takeoff_area.png"):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            rgb = image.convert("RGB")
        if ImageChops.difference(rgb, Image.new("RGB", rgb.size, "white")).getbbox() is None:
            problems.append(f"{name}: blank")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    check_drawing(out / "takeoff_area.dxf", problems)
    check_sheet(out / "takeoff.csv", problems)
    check_log(out, problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"takeoff_area: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
