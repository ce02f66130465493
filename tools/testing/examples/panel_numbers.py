#!/usr/bin/python3
"""Checks what examples/panel_numbers.scr leaves in its output folder.

Usage: panel_numbers.py OUT_DIR
The drawing panel_numbers.dxf audits clean in ezdxf and holds two panel-number symbols on
"_KX_KIKINO": P1-1-1 at (4000,2000) and P1-1-2 at (7000,2000), each a reference at the drawing's
scale whose block holds its text centred on the base point, the four frame lines around it and
the two inner bars of the barred shape, all on that layer. The pump KK-001 holds S501 E01 and
S001 P1-2 written by 設定; KK-002 took P1-1-1 and still has no S501; KK-003 still has no KX_ATTR.
The pictures of the dialogs are whole and not blank. One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"panel_numbers: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

LAYER = "_KX_KIKINO"
SYMBOLS = {(4000.0, 2000.0): "P1-1-1", (7000.0, 2000.0): "P1-1-2"}
PARTS = {"KK-001": {"S501": "E01", "S001": "P1-2"},
         "KK-002": {"S501": None, "S001": "P1-1-1"},
         "KK-003": None}
TOLERANCE = 1e-6


def attributes(entity):
    if not entity.has_xdata("KX_ATTR"):
        return None
    rows = [v for c, v in entity.get_xdata("KX_ATTR") if c == 1000][1:]
    return {row.split("|")[0]: row.split("|")[1] for row in rows if row.count("|") >= 2}


def element(doc, insert) -> str:
    record = doc.blocks.get(insert.dxf.name).block_record
    if not record.has_xdata("KX_ELEMENT"):
        return ""
    return next((v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000), "")


def symbol_problems(doc, symbol, text) -> list:
    name = f"the symbol {text}"
    problems = []
    if abs(symbol.dxf.xscale - symbol.dxf.yscale) > TOLERANCE or symbol.dxf.xscale <= 0:
        problems.append(f"{name}: scale {symbol.dxf.xscale}, {symbol.dxf.yscale}")
    block = doc.blocks.get(symbol.dxf.name)
    texts = [(t.dxf.text, t.dxf.halign, t.dxf.valign) for t in block.query("TEXT")]
    if texts != [(text, 1, 2)]:
        problems.append(f"{name}: texts {texts}, expected {text} centred")
    lines = block.query("LINE")
    if len(lines) != 6:
        problems.append(f"{name}: {len(lines)} lines, expected a frame of 4 and 2 bars")
    else:
        xs = sorted({round(x, 6) for line in lines for x in (line.dxf.start.x, line.dxf.end.x)})
        ys = sorted({round(y, 6) for line in lines for y in (line.dxf.start.y, line.dxf.end.y)})
        if len(xs) != 4 or xs[0] != -xs[3] or xs[1] != -xs[2] or abs(xs[3] - xs[2] - 1) > 1e-6:
            problems.append(f"{name}: frame and bars at x {xs}, expected bars 1 inside the frame")
        if ys != [-2.5, 2.5]:
            problems.append(f"{name}: frame at y {ys}, expected -2.5 and 2.5")
    others = sorted({e.dxf.layer for e in block if e.dxf.layer != LAYER})
    if others or symbol.dxf.layer != LAYER:
        problems.append(f"{name}: not all on {LAYER}: {others or symbol.dxf.layer}")
    return problems


def drawing_problems(out: Path) -> list:
    path = out / "panel_numbers.dxf"
    if not path.is_file():
        return ["panel_numbers.dxf: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"panel_numbers.dxf: audit: {e.message}" for e in doc.audit().errors]
    symbols = doc.modelspace().query(f'INSERT[layer=="{LAYER}"]')
    found = {}
    for symbol in symbols:
        at = (round(symbol.dxf.insert.x, 6), round(symbol.dxf.insert.y, 6))
        found[at] = symbol
    if sorted(found) != sorted(SYMBOLS):
        problems.append(f"symbols at {sorted(found)}, expected {sorted(SYMBOLS)}")
    for at, text in SYMBOLS.items():
        if at in found:
            problems += symbol_problems(doc, found[at], text)
    parts = {element(doc, e): e for e in doc.modelspace().query("INSERT") if element(doc, e)}
    for name, wanted in PARTS.items():
        if name not in parts:
            problems.append(f"{name}: not in the drawing")
            continue
        values = attributes(parts[name])
        if wanted is None or values is None:
            if wanted != values:
                problems.append(f"{name}: KX_ATTR {values}, expected {wanted}")
            continue
        for key, value in wanted.items():
            if values.get(key) != value:
                problems.append(f"{name}: {key} is {values.get(key)!r}, expected {value!r}")
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("panel_numbers_dialog.png", (250, 150)),
                        ("panel_numbers_read.png", (250, 150)),
                        ("panel_numbers_size.png", (100, 80)),
                        ("panel_numbers.png", (600, 200))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        image = Image.open(path).convert("RGB")
        if image.width < least[0] or image.height < least[1]:
            problems.append(f"{name}: {image.size}, expected at least {least}")
        if all(min(pixel) > 235 for pixel in image.getdata()):
            problems.append(f"{name}: blank")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"panel_numbers: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
