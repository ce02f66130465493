#!/usr/bin/python3
"""Checks what examples/equipment_numbers.scr leaves in its output folder.

Usage: equipment_numbers.py OUT_DIR
prepare_data names the customer variant オルムンド in the job's main settings, so that the palette
shows リスト入力, and copies the import tests' kikino.xls beside the plan. The drawing equipment_numbers.dxf audits clean in ezdxf and holds one number
symbol: a reference on "_KX_KIKINO" at (4000,1800), at the drawing's scale 100, whose block
holds the text PAC-3 on that layer; the pump KK-001 keeps S001 PAC-3 with the spec 120L/min written from the palette, and the
item KK-002 took the symbol's number PAC-3 and the pump's work item P01; both are named 空調機,
the name the mechanical table gives PAC. The job itself selects
the seventh symbol, which only the rows of kikino.xls give; the pictures are whole and their colours readable on white. One
line per problem; exit 0 when there is none, 1 otherwise.
"""
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"equipment_numbers: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

import job_settings  # noqa: E402

LAYER = "_KX_KIKINO"
SYMBOL_AT = (4000.0, 1800.0)
# The KX_ATTR values each item holds after the job.
ITEMS = {"KK-001": {"S501": "P01", "S001": "PAC-3", "SPEC": "120L/min", "SNAM": "空調機"},
         "KK-002": {"S501": "P01", "S001": "PAC-3", "SPEC": "100L/min", "SNAM": "空調機"},
         "KK-003": {"S501": "E02", "S001": "M-1"}}
TOLERANCE = 1e-6
BOOK = Path(__file__).resolve().parents[3] / "AddIn" / "KxAinKikiNo" / "tests" / "data" / "kikino.xls"


def prepare_data(root: Path) -> None:
    """The customer variant in the main settings, and the import tests' legacy workbook beside
    the plan for the file dialog."""
    job_settings.set_value(root, "[CUSTOM]", "CUSTOMNAME", "オルムンド")
    shutil.copyfile(BOOK, root / "Drawings" / "kikino.xls")


def attributes(entity) -> dict:
    if not entity.has_xdata("KX_ATTR"):
        return {}
    rows = [v for c, v in entity.get_xdata("KX_ATTR") if c == 1000][1:]
    return {row.split("|")[0]: row.split("|")[1] for row in rows if row.count("|") >= 2}


def element(doc, insert) -> str:
    record = doc.blocks.get(insert.dxf.name).block_record
    if not record.has_xdata("KX_ELEMENT"):
        return ""
    return next((v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000), "")


def drawing_problems(out: Path) -> list:
    path = out / "equipment_numbers.dxf"
    if not path.is_file():
        return ["equipment_numbers.dxf: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"equipment_numbers.dxf: audit: {e.message}" for e in doc.audit().errors]
    symbols = doc.modelspace().query(f'INSERT[layer=="{LAYER}"]')
    if len(symbols) != 1:
        problems.append(f"{len(symbols)} references on {LAYER}, expected 1")
    else:
        symbol = symbols[0]
        if abs(symbol.dxf.xscale - 100.0) > TOLERANCE or abs(symbol.dxf.yscale - 100.0) > TOLERANCE:
            problems.append(f"the symbol's scale {symbol.dxf.xscale}, expected the drawing's 100")
        if any(abs(a - b) > TOLERANCE for a, b in zip(symbol.dxf.insert, SYMBOL_AT)):
            problems.append(f"the symbol at {tuple(symbol.dxf.insert)}, expected {SYMBOL_AT}")
        block = doc.blocks.get(symbol.dxf.name)
        texts = [(t.dxf.text, t.dxf.layer) for t in block.query("TEXT")]
        if texts != [("PAC-3", LAYER)]:
            problems.append(f"the symbol's texts {texts}, expected PAC-3 on {LAYER}")
        others = [e.dxf.layer for e in block if e.dxf.layer != LAYER]
        if others:
            problems.append(f"the symbol's block has entities on {sorted(set(others))}")
    found = {element(doc, e): e for e in doc.modelspace().query("INSERT") if element(doc, e)}
    for name, wanted in ITEMS.items():
        if name not in found:
            problems.append(f"{name}: not in the drawing")
            continue
        values = attributes(found[name])
        for key, value in wanted.items():
            if values.get(key) != value:
                problems.append(f"{name}: {key} is {values.get(key)!r}, expected {value!r}")
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("equipment_numbers_palette.png", (300, 150)),
                        ("equipment_numbers.png", (300, 200))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        image = Image.open(path).convert("RGB")
        if image.width < least[0] or image.height < least[1]:
            problems.append(f"{name}: {image.size}, expected at least {least}")
        light = sum(1 for r, g, b in image.getdata() if min(r, g, b) > 235)
        if light == image.width * image.height:
            problems.append(f"{name}: blank")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"equipment_numbers: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
