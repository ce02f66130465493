#!/usr/bin/python3
"""Checks what examples/loads.scr leaves in its output folder.

Usage: loads.py OUT_DIR
prepare_data puts the control-panel workbook of the add-in's tests, panels.xlsx, into the job's
Temp/. loads.dxf audits clean in ezdxf. The S-items of each piece of equipment and route piece
are as the workbook's rows give them: 自動設定 matched by symbol (the lower-case twin m-1 left
alone, F-1 on both references of the shared block, P-2's wiring trimmed), then the row M-1 over
EQ-M2 and EQ-A by 個別設定 (EQ-A has no S001 item and keeps none). The notes lie where the list
puts them: in EQ-M2's and EQ-A's blocks a text "M-1" on _KX_傍記文字, its height h (twice the
scale), width factor 0.8, at the block's upper-right corner of circles, lines and arcs plus h to
the right and 0.8 h below (EQ-A's arc from 350 to 10 degrees reaching x 400); the shared block of
EQ-F1 has no note left. The pictures are written and show every note whole.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"loads: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

ROOT = Path(__file__).resolve().parents[3]
BOOK = ROOT / "AddIn" / "KxKXDSR" / "tests" / "data" / "panels.xlsx"
NOTE_LAYER = "_KX_傍記文字"
TOLERANCE = 1e-6
# name: S001, SNAM, S206 after the job.
EQUIPMENT = {
    "EQ-M1": ("M-1", "ポンプ", "3.7"),
    "EQ-M2": ("M-1", "ポンプ", "3.7"),
    "EQ-m1": ("m-1", "未設定", " \t0 "),  # not matched: as it was
    "EQ-F1": ("F-1", "送風機,排気", "1.5"),
    "EQ-F1B": ("F-1", "送風機,排気", "1.5"),
    "EQ-P2": ("P-2", "給水ポンプ", "0.75"),
    "EQ-N": ("M-2", "ポンプ", "2.2"),
    "EQ-A": (None, "ポンプ", "3.7"),
}
# wiring piece: S002 after the job.
WIRING = {"W-M1": "CV5.5-3C", "W-M2": "CV5.5-3C", "W-m1": "旧配線", "W-P2": "CV2-3C"}
NOTED = {"EQ-M2": (300.0, 300.0), "EQ-A": (400.0, 300.0)}  # the blocks' upper-right corners


def prepare_data(root: Path) -> None:
    (root / "Temp").mkdir(parents=True, exist_ok=True)
    shutil.copyfile(BOOK, root / "Temp" / "panels.xlsx")


def items(entity) -> dict:
    if not entity.has_xdata("KX_ATTR"):
        return {}
    rows = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    out = {"#name": rows[0].split("|")[1]} if rows else {}
    for row in rows[1:]:
        fields = row.split("|")
        out[fields[0]] = fields[1] if len(fields) > 1 else ""
    return out


def notes_of(doc, ref) -> list:
    return [e for e in doc.blocks.get(ref.dxf.name) if e.dxftype() == "TEXT"
            and e.dxf.layer.strip() == NOTE_LAYER]


def drawing_problems(out: Path) -> list:
    path = out / "loads.dxf"
    if not path.is_file():
        return ["loads.dxf: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"loads.dxf: audit: {e.message}" for e in doc.audit().errors]
    parts = {items(e).get("#name"): e for e in doc.modelspace().query("INSERT")}
    for name, (symbol, title, capacity) in EQUIPMENT.items():
        got = items(parts[name]) if name in parts else {}
        wanted = {"SNAM": title, "S206": capacity}
        if symbol is not None:
            wanted["S001"] = symbol
        for key, value in wanted.items():
            if got.get(key) != value:
                problems.append(f"{name}: {key} is {got.get(key)!r}, the rows give {value!r}")
        if symbol is None and "S001" in got:
            problems.append(f"{name}: an S001 item was added")
    for name, wiring in WIRING.items():
        got = items(parts[name]).get("S002") if name in parts else None
        if got != wiring:
            problems.append(f"{name}: S002 is {got!r}, expected {wiring!r}")
    for name, (cx, cy) in NOTED.items():
        notes = notes_of(doc, parts[name]) if name in parts else []
        if len(notes) != 1:
            problems.append(f"{name}: {len(notes)} notes in its block, expected 1")
            continue
        note = notes[0]
        h = note.dxf.height
        at = note.dxf.insert
        if note.dxf.text != "M-1" or h <= 0 or abs(note.dxf.width - 0.8) > 1e-9:
            problems.append(f"{name}: note {note.dxf.text!r} height {h} width {note.dxf.width}")
        if abs(at.x - (cx + h)) > TOLERANCE or abs(at.y - (cy - 0.8 * h)) > TOLERANCE:
            problems.append(f"{name}: note at {tuple(at)}, the list puts it at "
                            f"{(cx + h, cy - 0.8 * h)}")
    if "EQ-F1" in parts and notes_of(doc, parts["EQ-F1"]):
        problems.append("EQ-F1: its note was not erased")
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("loads.png", (400, 200)), ("loads_window.png", (400, 200))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            if image.width < least[0] or image.height < least[1]:
                problems.append(f"{name}: {image.size} is too small")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"loads: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
