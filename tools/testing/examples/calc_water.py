#!/usr/bin/python3
"""Checks what examples/calc_water.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: calc_water.py OUT_DIR
calc_water.dxf and calc_water-undone.dxf must audit clean. In calc_water.dxf every pipe of the
sample route holds the S120 the water supply sizing gives it from the sample tables (the main
40, 40, 32, 25, 25, 20, 15 from the source to the open end; the branches 20, 25, 25, 15, 20, 15)
with that size annotation ("40A") inside its block on "_KX_経路サイズ" once 注記確定 has turned the
check texts into annotations, so no text is left on "_KX_SIZECHECK"; each tee holds SSP1 of the
main's size towards the source, its branch's size and that main size again. calc_water-undone.dxf (one UNDO after the run) holds the pieces'
records of data/Drawings/calc_water.dxf again. The dialog's pictures and the drawing's (before and
after 注記確定) are there and show ink. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("calc_water: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "calc_water"
SOURCE = HERE.parents[2] / "data" / "Drawings" / f"{NAME}.dxf"
# The sizes by part name: RT-001 to RT-007 the main from the source, RT-010 to RT-015 the
# branches up to the fixtures, RBT-001 to RBT-006 the tees between them.
MAIN = ["40", "40", "32", "25", "25", "20", "15"]
BRANCHES = ["20", "25", "25", "15", "20", "15"]
SIZES = {f"RT-{i + 1:03d}": size for i, size in enumerate(MAIN)}
SIZES.update({f"RT-{i + 10:03d}": size for i, size in enumerate(BRANCHES)})
# A tee's SSP1: the larger of its run's sizes (the main towards the source) at both ends.
TEES = {f"RBT-{i + 1:03d}": f"{MAIN[i]}x{BRANCHES[i]}x{MAIN[i]}" for i in range(6)}
PICTURES = [f"{NAME}-{state}.png" for state in ("dialog", "sized", "confirmed", "checks")]


def parts(doc) -> dict:
    """Each route part by its part name: its KX_ATTR values and its block's size annotations."""
    found = {}
    for ref in doc.modelspace().query("INSERT"):
        if not ref.has_xdata("KX_ATTR"):
            continue
        items = [tag.value for tag in ref.get_xdata("KX_ATTR") if tag.code == 1000]
        if not items or items[0].count("|") < 2:
            continue
        values = dict(item.split("|")[:2] for item in items[1:] if "|" in item)
        block = doc.blocks.get(ref.dxf.name)
        notes = [t.dxf.text for t in block.query("TEXT") if t.dxf.layer == "_KX_経路サイズ"]
        found[items[0].split("|")[1]] = (values, notes)
    return found


def read(path: Path, problems: list):
    try:
        doc = ezdxf.readfile(path)
    except (OSError, ezdxf.DXFError) as error:
        problems.append(f"{path.name} cannot be read: {error}")
        return None
    if doc.audit().has_errors:
        problems.append(f"{path.name} does not audit clean")
    return doc


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out = Path(sys.argv[1])
    problems = []
    sized = read(out / f"{NAME}.dxf", problems)
    if sized is not None:
        found = parts(sized)
        for name, size in SIZES.items():
            values, notes = found.get(name, ({}, []))
            if values.get("S120") != size:
                problems.append(f"{name} holds S120={values.get('S120')!r}, expected {size!r}")
            if notes != [f"{size}A"]:
                problems.append(f"{name} is annotated {notes}, expected {[size + 'A']}")
        for name, text in TEES.items():
            values = found.get(name, ({}, []))[0]
            if values.get("SSP1") != text:
                problems.append(f"{name} holds SSP1={values.get('SSP1')!r}, expected {text!r}")
        if any(e.dxf.layer == "_KX_SIZECHECK" for e in sized.modelspace().query("TEXT")):
            problems.append("check texts are left on _KX_SIZECHECK after 注記確定")
    undone = read(out / f"{NAME}-undone.dxf", problems)
    source = read(SOURCE, problems)
    if undone is not None and source is not None and parts(undone) != parts(source):
        problems.append("one UNDO after the run does not give back the drawing it started from")
    problems += png_ink.picture_problems(out, PICTURES + [f"{NAME}.png"])
    for picture in (f"{NAME}.png", f"{NAME}-checks.png"):
        if (out / picture).is_file():
            problems += png_ink.drawing_picture_problems(out / picture)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
