#!/usr/bin/python3
"""Prepares the data of examples/symbol_tables.scr and checks what it leaves in its output folder.

Usage: symbol_tables.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer for whom the air-outlet palette shows 一覧記入 ([CUSTOM]
CUSTOMNAME=オルムンド). After the run the row order file System/LightSort.csv comes into OUT_DIR.
symbol_tables.dxf must load and audit clean in ezdxf and hold the four tables as block references
whose texts, row by row (top to bottom, each row left to right), are the golden rows below; the
row order file must read in CP932 as the electrical table's names in table order. The pictures of
the launcher, the electrical dialog and the palette must show ink. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

import ezdxf

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "symbol_tables"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
KEPT_FILES = ("System/LightSort.csv",)
CUSTOMER = "オルムンド"

# Each table by its kind: its rows of texts, top to bottom, each left to right. The counts of
# the two symbol tables are full-width; the room table's middle line holds the use and the count,
# the designation with the airflow above it and the size below.
GOLDEN = {
    "electrical": [["電気シンボル表"], ["シンボル", "分類", "器具名称", "個数", "備考"],
                   ["照明器具", "ダウンライト", "２"], ["照明器具", "ブラケット", "１", "壁付"],
                   ["電灯分電盤", "Ｌ－１", "１"]],
    "sanitary": [["衛生器具表"], ["分類", "器具名称", "個数", "備考"],
                 ["衛生器具", "洗面器", "２"], ["衛生器具", "大便器", "１"]],
    # A and B, given 101会議室 by 情報設定, merge with C: the room table has no remarks column.
    "room": [["101会議室"], ["VHS-1  200CMH"], ["SA", "3"], ["(300x150)"]],
    "list": [["室名", "吹出口", "吸込口", "仕様(寸法)", "個数", "風量m3／h", "備考"],
             ["101会議室", "VHS-1", "ユニバーサル  (300x150)", "1", "200", "天井"],
             ["101会議室", "VHS-1", "ユニバーサル  (300x150)", "2", "400(200)"],
             ["102事務室", "RG-1", "ユニバーサル  (300)", "1", "200"]],
}
# The row order file: the electrical table's fixture names in table order.
ROW_ORDER = ["ダウンライト", "ブラケット", "L-1"]


def prepare_data(root: Path) -> None:
    """The customer who sees 一覧記入, in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines, section = [], None
    for line in settings.read_bytes().decode("cp932").splitlines():
        stripped = line.strip()
        if stripped.startswith("["):
            section = stripped.strip("[]")
        if section == "CUSTOM" and line.split("=", 1)[0].strip() == "CUSTOMNAME":
            line = f"CUSTOMNAME={CUSTOMER}"
        lines.append(line)
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def table_rows(doc, reference):
    """The texts of a table reference's block, grouped into rows by their middle line."""
    rows = {}
    for entity in doc.blocks[reference.dxf.name]:
        if entity.dxftype() != "TEXT":
            continue
        point = entity.dxf.align_point if entity.dxf.hasattr("align_point") else entity.dxf.insert
        rows.setdefault(round(point[1]), []).append((point[0], entity.dxf.text))
    return [[text for _, text in sorted(row)] for _, row in sorted(rows.items(), reverse=True)]


def kind_of(rows):
    """Which of the four tables the rows are; None for another block."""
    texts = {text for row in rows for text in row}
    if "電気シンボル表" in texts:
        return "electrical"
    if "衛生器具表" in texts:
        return "sanitary"
    if "吹出口" in texts:
        return "list"
    if any(text.endswith("CMH") for text in texts):
        return "room"
    return None


def tables(doc):
    found = {}
    for reference in doc.modelspace().query("INSERT"):
        if reference.dxf.name not in doc.blocks:
            continue
        rows = table_rows(doc, reference)
        kind = kind_of(rows)
        if kind is not None:
            found.setdefault(kind, []).append(rows)
    return found


def check(out: Path) -> list:
    problems = []
    drawing = out / f"{NAME}.dxf"
    try:
        doc = ezdxf.readfile(drawing)
    except (OSError, ezdxf.DXFError) as error:
        return [f"{drawing}: {error}"]
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{drawing}: {len(auditor.errors)} audit errors")
    found = tables(doc)
    for kind, expected in GOLDEN.items():
        placed = found.get(kind, [])
        if len(placed) != 1:
            problems.append(f"{drawing}: {len(placed)} {kind} tables, expected one")
        elif placed[0] != expected:
            problems.append(f"{drawing}: the {kind} table reads {placed[0]}, expected {expected}")
    order = out / "LightSort.csv"
    try:
        names = order.read_bytes().decode("cp932").splitlines()
        if names != ROW_ORDER:
            problems.append(f"{order}: {names}, expected {ROW_ORDER}")
    except (OSError, UnicodeDecodeError) as error:
        problems.append(f"{order}: {error}")
    problems += png_ink.picture_problems(out, ["launcher.png", "electrical_dialog.png",
                                               "palette.png"])
    return problems


def main(argv):
    problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
