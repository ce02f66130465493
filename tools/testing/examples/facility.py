#!/usr/bin/python3
"""Checks what examples/facility.scr leaves in its output folder.

Usage: facility.py OUT_DIR
The job's copy of the data holds the facility database (prepare_data builds it) and a drawing-
management folder data/Zumen named in the main settings. The registration dialog stores
plant_floor.dxf as drawing 1 of facility 本館 and kind 平面図, with its reference b.dxf copied
beside it, registers the four pumps and opens the stored copy, which the job saves as
facility.dxf. Checked with ezdxf, sqlite3 and Pillow: the stored drawing audits clean, carries
the drawing number and facility code as custom properties, a new equipment number on each pump
and the pumps' component numbers; its reference points at the copy beside it; the database rows
equal the golden rows (date-time columns left out); the dialog's picture is whole. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sqlite3
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"facility: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

import facility_db  # noqa: E402
import job_settings  # noqa: E402

STORED = "0000000001_plant_floor.dxf"
XREF_COPY = "0000000001_1_b.dxf"
KEPT_FILES = (f"Zumen/本館/平面図/{STORED}", f"Zumen/本館/平面図/{XREF_COPY}",
              "Zumen/本館/平面図/0000000001_plant_floor.bak", "System/Facility/facility.db")
GOLDEN = {
    "SELECT F001, F002, F004, F005, F008 FROM T_ZUMEN":
        [(1, "1", "plant_floor", "1", STORED)],
    "SELECT zumen_no, kubun FROM T_KX_ZUMEN_KUBUN": [(1, 1)],
    "SELECT F001, F002, F010 FROM T_SETUBI ORDER BY F001":
        [(1, 1, "P-1"), (2, 1, "P-2"), (3, 1, "P-3"), (4, 1, "P-4")],
    "SELECT zumen_no, setubi_no FROM T_ZUMEN_SETUBI_LINK ORDER BY setubi_no":
        [(1, 1), (1, 2), (1, 3), (1, 4)],
    "SELECT setubi_no, kouseihin_no, kouseihin_cd FROM T_KIKI_KOUSEI ORDER BY setubi_no":
        [(1, 1, 12), (2, 2, 12), (3, 3, 12), (4, 4, 12)],
    "SELECT setubi_no, shori_cd, jotai_cd FROM T_SETUBI_JOTAI_RIREKI ORDER BY setubi_no":
        [(1, 1, 1), (2, 1, 1), (3, 1, 1), (4, 1, 1)],
}


def prepare_data(root: Path) -> None:
    """The sample facility database and the drawing-management folder data/Zumen (relative to
    the folder that holds the root, as the sample settings name their folders)."""
    facility_db.build_facility_db(root)
    settings = root / job_settings.SETTINGS
    text = settings.read_bytes().decode("cp932")
    settings.write_bytes((text.rstrip("\r\n") + "\r\n[図面管理]\r\nFolder=data\\Zumen\r\n")
                         .encode("cp932"))


def xdata_texts(entity, app: str) -> list:
    return [v for c, v in entity.get_xdata(app) if c == 1000] if entity.has_xdata(app) else []


def drawing_problems(out: Path) -> list:
    stored = out / STORED
    if not stored.is_file():
        return [f"{STORED}: not stored"]
    doc = ezdxf.readfile(stored)
    problems = [f"{STORED}: audit: {e.message}" for e in doc.audit().errors]
    # The custom properties: "name=value" texts of the DWGPROPS record, groups 300 to 309.
    props = doc.rootdict.get("DWGPROPS")
    texts = [v for c, v in props.tags if 300 <= c <= 309] if props is not None else []
    for wanted in ("図面番号=1", "施設名ｺｰﾄﾞ=1"):
        if wanted not in texts:
            problems.append(f"{STORED}: no custom property {wanted} among {texts}")
    numbers = []
    for insert in doc.modelspace().query("INSERT"):
        if not xdata_texts(insert, "KX_ATTR"):
            continue
        numbers += xdata_texts(insert, "FM_SETUBI_NO")
        if not xdata_texts(insert, "FM_KOUSEIHIN_NO"):
            problems.append(f"{STORED}: a pump without its component numbers")
    if sorted(numbers) != ["1", "2", "3", "4"]:
        problems.append(f"{STORED}: equipment numbers {sorted(numbers)}, expected 1 to 4")
    xrefs = [b.block.dxf.get("xref_path", "") for b in doc.blocks if b.block.is_xref]
    if not any(Path(p.replace("\\", "/")).name == XREF_COPY for p in xrefs):
        problems.append(f"{STORED}: the reference points at {xrefs}, not at {XREF_COPY}")
    if not (out / XREF_COPY).is_file():
        problems.append(f"{XREF_COPY}: the reference's copy is missing")
    if not (out / "0000000001_plant_floor.bak").is_file():
        problems.append("the stored drawing's backup is missing")
    return problems


def database_problems(out: Path) -> list:
    connection = sqlite3.connect(out / "facility.db")
    problems = []
    for query, expected in GOLDEN.items():
        rows = connection.execute(query).fetchall()
        if rows != expected:
            problems.append(f"facility.db: {query}: {rows}, expected {expected}")
    connection.close()
    return problems


def picture_problems(out: Path) -> list:
    """The dialog's picture: the drawing shown in its preview (ink on the white area)."""
    picture = out / "facility_dialog.png"
    if not picture.is_file():
        return ["facility_dialog.png: not written"]
    image = Image.open(picture).convert("RGB")
    width, height = image.size
    preview = image.crop((width * 62 // 100, height // 10, width * 96 // 100, height * 70 // 100))
    ink = sum(1 for r, g, b in preview.getdata() if min(r, g, b) < 160)
    return [] if ink > 50 else ["facility_dialog.png: the preview shows no drawing"]


def main(out: Path) -> int:
    problems = drawing_problems(out) + database_problems(out) + picture_problems(out)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
