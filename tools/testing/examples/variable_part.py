#!/usr/bin/python3
"""Checks what examples/variable_part.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: variable_part.py OUT_DIR
The job sizes the sample variable part VP-1 in its dimension window (幅 2400, 奥行 1200; 高さ
stays 700) and places it at (3000,-2000). variable_part.dxf must audit clean and leave no
unreferenced part block ("KK") or anonymous block. Model space holds one variable part: an insert
whose block name record (KX_ELEMENT) begins "KK", standing at (3000,-2000), whose KX_ATTR names
the part (SBNM VP-1, SSNM P001) and holds the typed sizes SSW0 2400, SSL0 1200 and SSH0 700, and
whose block spans 2400 by 1200 about its origin (the box P001 drawn from them). The pump and the
two pipe pieces of the sample drawing are still there. variable_part_dialog.png (the window with
its grid), part.png and variable_part.png must show ink; the part fills most of part.png.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    from ezdxf import recover
except ImportError:
    print("variable_part: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "variable_part"
PLACED_AT = (3000, -2000)
SIZES = {"SSW0": 2400.0, "SSL0": 1200.0, "SSH0": 700.0}
NAMES = {"SBNM": "VP-1", "SSNM": "P001"}
SPAN = (2400.0, 1200.0)
TOLERANCE = 0.5


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(tag.value) for tag in entity.get_xdata(app) if tag.code == 1000]


def element_name(doc, insert) -> str:
    record = doc.block_records.get(insert.dxf.name)
    if record is None or not record.has_xdata("KX_ELEMENT"):
        return ""
    values = [tag.value for tag in record.get_xdata("KX_ELEMENT") if tag.code == 1000]
    return values[0] if values else ""


def attributes(entity) -> dict:
    items = {}
    for row in strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1:
            items[fields[0]] = fields[1]
    return items


def block_span(doc, insert):
    xs, ys = [], []
    for entity in doc.blocks.get(insert.dxf.name):
        if entity.dxftype() == "LINE":
            xs += [entity.dxf.start.x, entity.dxf.end.x]
            ys += [entity.dxf.start.y, entity.dxf.end.y]
    if not xs:
        return None
    return min(xs), max(xs), min(ys), max(ys)


def check_part(doc, part, problems: list) -> None:
    at = part.dxf.insert
    if abs(at.x - PLACED_AT[0]) > TOLERANCE or abs(at.y - PLACED_AT[1]) > TOLERANCE:
        problems.append(f"the part stands at ({at.x:g},{at.y:g}), expected {PLACED_AT}")
    items = attributes(part)
    for key, value in NAMES.items():
        if items.get(key) != value:
            problems.append(f"KX_ATTR {key} is {items.get(key)!r}, expected {value!r}")
    for key, value in SIZES.items():
        try:
            found = float(items.get(key, ""))
        except ValueError:
            problems.append(f"KX_ATTR {key} is {items.get(key)!r}, expected {value:g}")
            continue
        if abs(found - value) > TOLERANCE:
            problems.append(f"KX_ATTR {key} is {found:g}, expected {value:g} (typed in the window)")
    span = block_span(doc, part)
    if span is None:
        problems.append("the part's block draws no line")
        return
    width, depth = span[1] - span[0], span[3] - span[2]
    if abs(width - SPAN[0]) > TOLERANCE or abs(depth - SPAN[1]) > TOLERANCE:
        problems.append(f"the part's block spans {width:g} by {depth:g}, expected {SPAN[0]:g} by {SPAN[1]:g}")
    if abs(span[0] + span[1]) > TOLERANCE or abs(span[2] + span[3]) > TOLERANCE:
        problems.append(f"the part's block is not centred on its origin: {span}")


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path}: not readable: {e}")
        return
    if auditor.has_errors or auditor.has_fixes:
        problems.append(f"{path}: audit errors {len(auditor.errors)}, fixes {len(auditor.fixes)}")
    referenced = {e.dxf.name.upper() for block in doc.blocks for e in block
                  if e.dxftype() == "INSERT"}
    for block in doc.blocks:
        if block.name.upper().startswith(("KK", "*U")) and block.name.upper() not in referenced:
            problems.append(f"block {block.name} is left unreferenced")
    inserts = [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_LINK")]
    variable = [e for e in inserts if attributes(e).get("SBNM") == "VP-1"]
    if len(variable) != 1:
        problems.append(f"model space holds {len(variable)} VP-1 parts, expected 1")
    if len(inserts) != 4:
        problems.append(f"model space holds {len(inserts)} parts, expected 4 (pump, two pieces, VP-1)")
    for part in variable:
        if not element_name(doc, part).upper().startswith("KK"):
            problems.append(f"the part's block name record is {element_name(doc, part)!r}, not KK-")
        check_part(doc, part, problems)


def check_pictures(out: Path, problems: list) -> None:
    problems += png_ink.picture_problems(out, [f"{NAME}_dialog.png", "part.png", f"{NAME}.png"],
                                         (255, 255, 255))
    part = out / "part.png"
    if part.is_file():
        box = png_ink.ink_box(part, (255, 255, 255))
        width, height = png_ink.read_png(part)[:2]
        if box is not None and (box[2] - box[0]) < width / 2:
            problems.append(f"part.png: the part spans {box[2] - box[0]} of {width} pixels: not framed on it")


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    check_pictures(out, problems)
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
