#!/usr/bin/python3
"""Checks what examples/facility_register.scr leaves in its output folder.

Usage: facility_register.py OUT_DIR
prepare_data builds the job's facility database from the data's facility.sql (facility_db.py),
with the plant room registered as drawing 1 of facility 2, its four pumps' rows, components and
counters as the facility holds them, and gives the job's plant_floor.dxf the drawing number as a
drawing property (the DWGPROPS record). The job registers the equipment and imports its values
back. Checked with ezdxf and the sqlite3 program (independent readers): the saved drawing audits
clean; every equipment block carries FM_SETUBI_NO; each pump's KX_ATTR holds the attribute items
and component group its database rows give; the database's register rows, dates masked, equal
facility_register/rows.sql beside this check. One line per problem; exit 0 when there is none.
"""
import re
import sqlite3
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

try:
    import ezdxf
except ImportError as missing:
    print(f"facility_register: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

import facility_db  # noqa: E402

DRAWING = Path("Drawings") / "plant_floor.dxf"
GOLDEN = Path(__file__).resolve().parent / "facility_register" / "rows.sql"
DRAWING_NUMBER = 1
REGISTERED = 4  # pumps 1 to 4: rows, one pump component each (numbers 11, 21, 31, 41)
TABLES = ("T_SETUBI", "T_ZUMEN_SETUBI_LINK", "T_KIKI_KOUSEI", "T_KSH_PUMP",
          "T_SETUBI_JOTAI_RIREKI", "T_AUTO_NUMBER", "T_KSH_AUTONUMBER")
DATE = re.compile(r"'\d{12}'")
KEPT_FILES = (facility_db.DATABASE.as_posix(),)


def prepare_data(root: Path) -> None:
    database = facility_db.build_facility_db(root)
    with sqlite3.connect(database) as connection:
        connection.execute("INSERT INTO T_ZUMEN (F001, F002, F003, F008) VALUES (?, '2', ?, ?)",
                           (DRAWING_NUMBER, "機械室平面図", DRAWING.name))
        for n in range(1, REGISTERED + 1):
            connection.execute("INSERT INTO T_SETUBI (F001, F002, F003, F010, F011) "
                               "VALUES (?, 2, ?, ?, '80A')", (n, f"冷却水ポンプ{n}", f"P-{n}"))
            connection.execute("INSERT INTO T_KIKI_KOUSEI (setubi_no, kouseihin_no, kouseihin_cd,"
                               " make_date) VALUES (?, ?, 12, '202401010000')", (n, n * 10 + 1))
            connection.execute("INSERT INTO T_KSH_PUMP (F001, F002, F003, F004, F005, F010, F011,"
                               " F012, make_date) VALUES (?, ?, 12, 1, 1, 'x', 'y', ?, "
                               "'202401010000')", (n * 10 + 1, n, f"{1450 + n * 10}"))
        connection.execute("INSERT INTO T_AUTO_NUMBER VALUES (1, ?)", (REGISTERED,))
        connection.execute("INSERT INTO T_KSH_AUTONUMBER VALUES (12, 41)")
    connection.close()
    drawing = ezdxf.readfile(root / DRAWING)
    record = drawing.objects.add_xrecord(owner=drawing.rootdict.dxf.handle)
    record.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                  (9, ""), (300, f"図面番号={DRAWING_NUMBER}")])
    drawing.rootdict["DWGPROPS"] = record
    partial = root / DRAWING.with_suffix(".partial.dxf")
    drawing.saveas(partial)
    partial.replace(root / DRAWING)


def strings(entity, app: str) -> list:
    return [v for c, v in entity.get_xdata(app) if c == 1000] if entity.has_xdata(app) else []


def drawing_problems(out: Path) -> list:
    saved = out / "facility_register.dxf"
    if not saved.is_file():
        return [f"{saved.name}: not saved"]
    doc = ezdxf.readfile(saved)
    problems = [f"facility_register.dxf: audit: {e.message}" for e in doc.audit().errors]
    numbers = []
    for insert in doc.modelspace().query("INSERT"):
        link = strings(insert, "KX_LINK")
        if not link or not link[0].startswith("0"):
            continue
        number = strings(insert, "FM_SETUBI_NO")
        if len(number) != 1:
            problems.append(f"{insert.dxf.name} at {insert.dxf.insert}: FM_SETUBI_NO {number}")
            continue
        numbers.append(int(number[0]))
        n = int(number[0])
        if n > REGISTERED:
            continue
        items = strings(insert, "KX_ATTR")
        expected = [f"S001|P-{n}|1|0|99|1|", "K101|12|1|0|0|0|", "K102|a|2|0|0|0|",
                    "K103|b|2|0|0|0|", f"K104|{1450 + n * 10}|2|0|0|0|"]
        if items[1:] != expected:
            problems.append(f"pump {n}: KX_ATTR {items[1:]}, expected {expected}")
        if strings(insert, "FM_KOUSEIHIN_NO") != [f"1|{n * 10 + 1}"]:
            problems.append(f"pump {n}: FM_KOUSEIHIN_NO {strings(insert, 'FM_KOUSEIHIN_NO')}")
    if sorted(numbers) != list(range(1, REGISTERED + 2)):
        problems.append(f"equipment numbers {sorted(numbers)}, expected 1 to {REGISTERED + 1}")
    return problems


def database_rows(database: Path) -> list:
    dump = subprocess.run(["sqlite3", str(database), ".dump"], capture_output=True, text=True,
                          check=True).stdout
    rows = [line for line in dump.splitlines()
            if any(line.startswith(f'INSERT INTO "{t}" ') or line.startswith(f"INSERT INTO {t} ")
                   for t in TABLES)]
    return [DATE.sub("'DATE'", row) for row in rows]


def main(out: Path) -> int:
    problems = drawing_problems(out)
    database = out / facility_db.DATABASE.name
    rows = database_rows(database) if database.is_file() else []
    golden = GOLDEN.read_text(encoding="utf-8").splitlines()
    if rows != golden:
        problems.append(f"database rows differ from {GOLDEN.name}:")
        problems += [f"  got {row}" for row in rows if row not in golden]
        problems += [f"  missing {row}" for row in golden if row not in rows]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
