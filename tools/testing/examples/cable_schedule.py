#!/usr/bin/python3
"""Checks what examples/cable_schedule.scr leaves in its output folder, with ezdxf (an
independent reader), Python's csv module and the pictures' ink.

Usage: cable_schedule.py OUT_DIR
cable_schedule.dxf must audit clean. The six pieces of equipment of B棟 carry their marks (CB01)
and the facility B棟 (CB11); the routed pieces carry the cable numbers of the cables through
them (CB08, in the order of the list), the longer chain between KK-1 and KK-2 none, the ポンプ of
C棟 none; every part and piece has its colour and line weight by layer again after the check.
Two note blocks "MWNT-..." hold one line each: From, To, cable number and size. Cablelist.csv,
read with the csv module in CP932, is the source list with the measured lengths appended, and
log.csv, in CP932, holds one entry per routed cable, the last one first, under the entry of
the route check. The pictures
(cable_schedule.png, main.png, mark.png and project.png) must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("cable_schedule: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "cable_schedule"
FACILITY = "System/プロジェクト/PLANT1/B棟"
KEPT_FILES = (f"{FACILITY}/Cablelist.csv", "System/プロジェクト/log.csv")
# The cables through each piece and part, by its insertion point.
ROUTED = {(500.0, 0.0): "C1", (5000.0, 0.0): "C1", (0.0, -500.0): "C2", (0.0, -2000.0): "C2",
          (0.0, -2500.0): "C2", (10500.0, 0.0): "C3", (16000.0, 0.0): "C4",
          (15500.0, -500.0): "C5", (20500.0, -500.0): "C6", (0.0, 0.0): "C1,C2",
          (10000.0, 0.0): "C1,C3", (15500.0, 0.0): "C3,C4,C5", (20500.0, 0.0): "C4,C6",
          (0.0, -5000.0): "C2", (18000.0, -5000.0): "C5,C6"}
# Not on any route: the longer chain and the equipment of C棟 with its piece.
UNROUTED = {(500.0, 3000.0), (9500.0, 3000.0), (10000.0, 10000.0), (10500.0, 10000.0)}
MARKS = {(0.0, 0.0): "KK-1", (10000.0, 0.0): "KK-2", (0.0, -5000.0): "KK-3",
         (15500.0, 0.0): "KK-4", (20500.0, 0.0): "KK-5", (18000.0, -5000.0): "KK-6"}
NOTES = [["KK-1 KK-2 C1 CV5.5sq-3C"], ["KK-4 KK-6 C5 VVF2.0mm-2C"]]
OUTPUT = [
    ["ケーブル番号", "種類", "太さ", "芯数", "From記号", "From名称", "From副番", "To記号", "To名称",
     "To副番", "長さ"],
    [""] * 11,
    ["C1", "CV", "5.5sq", "3C", "KK-1", "分電盤", "1", "KK-2", "ポンプ", "", "", "10.0"],
    ["C2", "〃", "〃", "〃", "KK-1", "分電盤", "1", "KK-3", "ファン", "", "", "5.2"],
    ["＃C9", "CV", "2sq", "2C", "KK-9", "予備", "", "KK-9", "予備", "", ""],
    ["C3", "CVT", "22sq", "3C", "KK-2", "ポンプ", "", "KK-4", "制御盤", "", "5.5"],
    ["C4", "VVF", "2.0mm", "3C", "KK-4", "制御盤", "", "KK-5", "照明盤", "", "", "5.0"],
    ["C5", "〃", "〃", "2C", "〃", "〃", "", "KK-6", "換気扇", "", "", "5.0"],
    ["C6", "CV", "8sq", "4C", "KK-5", "照明盤", "", "KK-6", "換気扇", "", "", "5.0"],
]
# The route log's From and To lines, newest first: the check of C1, then the routed cables from
# the last one.
LOG_PAIRS = [("KK-1", "KK-2"), ("KK-5", "KK-6"), ("KK-4", "KK-6"), ("KK-4", "KK-5"), ("KK-2", "KK-4"),
             ("KK-1", "KK-3"), ("KK-1", "KK-2")]


def prepare_data(root: Path) -> None:
    """The route log is written only with OutLog on: the job's copy of KxConfig.ini gets it."""
    config = root / "System" / "KxConfig.ini"
    with open(config, "ab") as file:
        file.write(b"\r\n[SetCableInfo]\r\nOutLog=ON\r\n")


def items_of(entity):
    """The KX_ATTR items of an insert as {id: value}."""
    if not entity.has_xdata("KX_ATTR"):
        return {}
    items = {}
    for code, value in entity.get_xdata("KX_ATTR"):
        fields = value.split("|") if code == 1000 else []
        if len(fields) > 1:
            items.setdefault(fields[0], fields[1])
    return items


def check_parts(space, problems):
    parts = [e for e in space if e.dxftype() == "INSERT" and e.has_xdata("KX_LINK")]
    at = {}
    for part in parts:
        at.setdefault((round(part.dxf.insert.x, 3), round(part.dxf.insert.y, 3)), part)
    for place, cables in sorted(ROUTED.items()):
        items = items_of(at[place]) if place in at else {}
        if items.get("CB08") != cables:
            problems.append(f"the part at {place} carries CB08 {items.get('CB08')}, not {cables}")
    for place in sorted(UNROUTED):
        items = items_of(at[place]) if place in at else {"CB08": "<missing part>"}
        if "CB08" in items:
            problems.append(f"the part at {place} carries CB08 {items['CB08']}")
    for place, mark in sorted(MARKS.items()):
        items = items_of(at[place]) if place in at else {}
        if items.get("CB01") != mark or items.get("CB11") != "B棟":
            problems.append(f"the equipment at {place} is marked {items.get('CB01')} "
                            f"for {items.get('CB11')}")
    for part in parts:
        if part.dxf.color != 256 or part.dxf.lineweight != -1:
            problems.append(f"the part at {tuple(part.dxf.insert)[:2]} keeps colour "
                            f"{part.dxf.color} and line weight {part.dxf.lineweight}")


def check_notes(doc, space, problems):
    found = []
    for insert in space:
        if insert.dxftype() != "INSERT" or not insert.dxf.name.startswith("*"):
            continue
        record = doc.blocks.get(insert.dxf.name).block_record
        element = ([v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000]
                   if record.has_xdata("KX_ELEMENT") else [])
        if element and element[0].startswith("MWNT"):
            found.append([t.dxf.text for t in doc.blocks.get(insert.dxf.name)
                          if t.dxftype() == "TEXT"])
    if sorted(found) != sorted(NOTES):
        problems.append(f"the notes show {found}, not {NOTES}")


def check_files(out: Path, problems):
    output = out / "Cablelist.csv"
    try:
        with open(output, encoding="cp932", newline="") as file:
            rows = list(csv.reader(file))
    except (OSError, UnicodeDecodeError) as error:
        problems.append(f"Cablelist.csv does not read in CP932: {error}")
        rows = None
    if rows is not None and rows != OUTPUT:
        problems.append(f"Cablelist.csv holds {rows}")
    try:
        log = (out / "log.csv").read_bytes().decode("cp932")
    except (OSError, UnicodeDecodeError) as error:
        problems.append(f"log.csv does not read in CP932: {error}")
        return
    pairs = []
    for line in log.splitlines():
        if line.startswith("From機器："):
            head, _, rest = line[len("From機器："):].partition("To機器：")
            pairs.append((head, rest.split(" ")[0]))
    if pairs != LOG_PAIRS:
        problems.append(f"log.csv holds the entries {pairs}, not {LOG_PAIRS}")
    if log.count("*****") != len(LOG_PAIRS):
        problems.append(f"log.csv holds {log.count('*****')} entries")


def check(doc, problems):
    space = doc.modelspace()
    check_parts(space, problems)
    check_notes(doc, space, problems)
    check_files(Path(sys.argv[1]), problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "main.png", "mark.png", "project.png"],
                                      (255, 255, 255)))
