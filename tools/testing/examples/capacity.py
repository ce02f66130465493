#!/usr/bin/python3
"""Checks what examples/capacity.scr leaves in its output folder, with ezdxf (an independent
reader), the audit and the pictures' ink.

Usage: capacity.py OUT_DIR
capacity.dxf audits clean. EQ-07 to EQ-10 carry the dialog's capacity 100 and number 1-3 with
the first figure's voltage 100 and kind code A; the wiring outside the window is left alone
(WR-01 keeps its number 1-1, WR-02 has none). EQ-06, whose number is "－", is the one appliance marked: colour 3 on its
reference and its block's entities, its own colour kept in its $K01 item. One circuit-number
symbol (a reference of a block on "_KX_作表枠" holding the text "1-3") sits at 0,8000 and the
table's reference at 0,-5000, whose block holds the rows 1-1 "220ＶＡ", 1-2 "300ＶＡ", 1-3 "400ＶＡ" and
2-1 "3000ＶＡ", no row of "－", its lines on "_KX_作表枠" and its texts on "_KX_作表文字".
dialog.png, figures.png, read_back.png and capacity.png show ink, and capacity.png frames the work with its texts readable.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("capacity: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "capacity"
FRAME = "_KX_作表枠"
TEXTS = "_KX_作表文字"
SYMBOL_AT = (0.0, 8000.0)
TABLE_AT = (0.0, -5000.0)
WINDOW = (-2000, -8000, 18000, 9500)
SIZE = (1600, 1400)
ROWS = {"1-1": "220ＶＡ", "1-2": "300ＶＡ", "1-3": "400ＶＡ", "2-1": "3000ＶＡ"}
SET = ["EQ-07", "EQ-08", "EQ-09", "EQ-10"]
MARKED = "EQ-06"


def items(entity):
    """The KX_ATTR items of the entity as {id: value}; the header string is skipped."""
    try:
        strings = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    except Exception:
        return {}
    found = {}
    for string in strings[1:]:
        fields = string.split("|")
        if len(fields) > 1:
            found.setdefault(fields[0].strip(), fields[1])
    return found


def element_name(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    try:
        return next(v for c, v in block.block_record.get_xdata("KX_ELEMENT") if c == 1000)
    except Exception:
        return None


def at(ref, where):
    return abs(ref.dxf.insert.x - where[0]) < 1e-6 and abs(ref.dxf.insert.y - where[1]) < 1e-6


def appliance_problems(doc, msp) -> list:
    problems = []
    refs = {element_name(doc, e): e for e in msp if e.dxftype() == "INSERT"}
    for name in SET:
        got = items(refs[name]) if name in refs else {}
        want = {"S728": "100", "S007": "1-3", "S308": "100", "S306": "A"}
        if any(got.get(k) != v for k, v in want.items()):
            problems.append(f"{name}: items {got}, not {want}")
    for name, ref in refs.items():
        if name is None or not name.startswith("EQ-"):
            continue
        marked = ref.dxf.get("color", 256) == 3
        if marked != (name == MARKED):
            problems.append(f"{name}: colour {ref.dxf.get('color', 256)}")
    marked = refs.get(MARKED)
    if marked is not None:
        if items(marked).get("$K01") != "256":
            problems.append(f"{MARKED}: $K01 {items(marked).get('$K01')!r}, not '256'")
        colours = {e.dxf.get("color", 256) for e in doc.blocks.get(marked.dxf.name)}
        if colours != {3}:
            problems.append(f"{MARKED}: its block's colours {colours}, not {{3}}")
    # Both wiring pieces lie outside the window: WR-01 keeps its number, WR-02 has none.
    wiring = [items(e) for e in msp if "S304" in items(e)]
    numbers = sorted(w.get("S007", "none") for w in wiring)
    if numbers != ["1-1", "none"]:
        problems.append(f"wiring numbers {numbers}, not WR-01's 1-1 and none for WR-02")
    return problems


def placed(doc, msp) -> list:
    """The references (on the layer current when placed) of blocks drawn on the frame layer."""
    return [e for e in msp if e.dxftype() == "INSERT" and
            any(m.dxf.layer == FRAME for m in doc.blocks.get(e.dxf.name))]


def table_problems(doc, msp) -> list:
    problems = []
    framed = placed(doc, msp)
    symbols = [e for e in framed if at(e, SYMBOL_AT)]
    tables = [e for e in framed if at(e, TABLE_AT)]
    if len(symbols) != 1 or len(tables) != 1 or len(framed) != 2:
        return [f"{len(framed)} references of blocks on {FRAME}: want one symbol at {SYMBOL_AT} and one "
                f"table at {TABLE_AT}"]
    symbol_texts = [e.dxf.text for e in doc.blocks.get(symbols[0].dxf.name) if e.dxftype() == "TEXT"]
    if symbol_texts != ["1-3"]:
        problems.append(f"symbol texts {symbol_texts}, not ['1-3']")
    block = doc.blocks.get(tables[0].dxf.name)
    texts = [e for e in block if e.dxftype() == "TEXT"]
    lines = [e for e in block if e.dxftype() in ("LINE", "LWPOLYLINE")]
    if not lines or any(e.dxf.layer != FRAME for e in lines):
        problems.append(f"table lines missing or off {FRAME}")
    if not texts or any(e.dxf.layer != TEXTS for e in texts):
        problems.append(f"table texts missing or off {TEXTS}")
    by_row = {}
    for text in texts:
        by_row.setdefault(round(text.dxf.align_point.y, 3), []).append(text.dxf.text)
    rows = {}
    for row in by_row.values():
        number = next((t for t in row if t in ROWS), None)
        total = next((t for t in row if t.endswith("ＶＡ")), None)
        if number:
            rows[number] = total
    if rows != ROWS:
        problems.append(f"table rows {rows}, not {ROWS}")
    if any(t.dxf.text == "－" for t in texts):
        problems.append("the table has a row of '－'")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        doc = ezdxf.readfile(drawing)
        msp = doc.modelspace()
        problems += [f"{drawing}: {p}" for p in appliance_problems(doc, msp)]
        problems += [f"{drawing}: {p}" for p in table_problems(doc, msp)]
        texts = []
        for ref in placed(doc, msp):
            for e in doc.blocks.get(ref.dxf.name):
                if e.dxftype() == "TEXT":
                    texts.append((e.dxf.height, ref.dxf.insert.x + e.dxf.align_point.x,
                                  ref.dxf.insert.y + e.dxf.align_point.y))
        extents = (-1000, -7000, 16000, 8500)
        problems += png_ink.framing_problems(f"{NAME}.png", SIZE, WINDOW, extents, texts)
    problems += png_ink.picture_problems(out, ["dialog.png", "figures.png", "read_back.png", f"{NAME}.png"])
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
