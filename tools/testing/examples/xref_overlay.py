#!/usr/bin/python3
"""Checks what examples/xref_overlay.scr leaves in its output folder.

Usage: xref_overlay.py OUT_DIR
prepare_data writes the layer-set file of the job's copy in CP932, as the program's users keep it:
set 建築 with the groups 壁 (WALL shown, red) and 建具 (DOOR not shown, yellow). The plan
xref_overlay_plan.dxf audits clean in ezdxf and holds the reference block records arch and equip
with their paths, each referenced once, arch.dxf at 900,1800 and equip.dxf at 1000,2000, one
origin mark on _KX_XREFORG at 1000,2000, the frame's record KX_XREF naming arch.dwg alone, and
the layers of set 建築: WALL red and on, DOOR yellow and off. The extracted drawing
xref_overlay.dxf holds the WALL and DOOR entities of the plan and of arch.dxf, those moved by
900,1800, and, beside the frame the drawing set-up gives every new drawing, nothing else (no
reference, no other layer). The saved layer-set file reads back in CP932 with the csv module as
it was written. The dialogs' pictures are whole. One line per problem; exit 0 when there is none,
1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"xref_overlay: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

LAYER_SET_FILE = Path("System") / "Custom" / "画層" / "画層表示.csv"
KEPT_FILES = (str(LAYER_SET_FILE),)
LAYER_SET_ROWS = [["画層"], ["#画層セット"], ["建築"], ["設備"], ["#グループ"],
                  ["壁", "建築/設備", "Style1", "red", "255", "0", "0"],
                  ["建具", "建築", "", "yellow", "255", "255", "0"],
                  ["#画層"], ["WALL", "壁", "1"], ["DOOR", "建具", "0"]]
# The layers of set 建築 in the plan: colour index, on.
APPLIED = {"WALL": (1, True), "DOOR": (2, False)}
SOURCES = Path(__file__).resolve().parents[3] / "data" / "Drawings" / "xref"
TARGET_LAYERS = ("WALL", "DOOR")
# Where each reference lies: the plan's origin mark less the referenced drawing's own (none: the
# origin).
INSERTIONS = {"arch": (900.0, 1800.0), "equip": (1000.0, 2000.0)}
TOLERANCE = 1e-6


def prepare_data(root: Path) -> None:
    """The layer-set file in CP932, "|"-separated with CR LF line ends."""
    text = "".join("|".join(row) + "\r\n" for row in LAYER_SET_ROWS)
    (root / LAYER_SET_FILE).write_bytes(text.encode("cp932"))


def audited(path: Path, problems: list):
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return None
    doc = ezdxf.readfile(path)
    problems.extend(f"{path.name}: audit: {e.message}" for e in doc.audit().errors)
    return doc


def near(a, b) -> bool:
    return all(abs(x - y) <= TOLERANCE for x, y in zip(a, b))


def plan_problems(out: Path) -> list:
    problems = []
    doc = audited(out / "xref_overlay_plan.dxf", problems)
    if doc is None:
        return problems
    xrefs = {b.name: b.block.dxf.get("xref_path", "") for b in doc.blocks if b.block.is_xref}
    if sorted(xrefs) != sorted(INSERTIONS):
        problems.append(f"plan: reference blocks {sorted(xrefs)}, expected {sorted(INSERTIONS)}")
    for name, at in INSERTIONS.items():
        if name in xrefs and Path(xrefs[name].replace("\\", "/")).name != f"{name}.dwg":
            problems.append(f"plan: {name} refers to {xrefs[name]}")
        inserts = doc.modelspace().query(f'INSERT[name=="{name}"]')
        if len(inserts) != 1:
            problems.append(f"plan: {len(inserts)} references to {name}, expected 1")
        elif not near(inserts[0].dxf.insert, at):
            problems.append(f"plan: {name} at {tuple(inserts[0].dxf.insert)}, expected {at}")
    marks = doc.modelspace().query('*[layer=="_KX_XREFORG"]')
    if len(marks) != 1 or not near(marks[0].dxf.insert, (1000.0, 2000.0)):
        problems.append(f"plan: origin marks {[tuple(m.dxf.insert) for m in marks]}")
    for name, (colour, on) in APPLIED.items():
        layer = doc.layers.get(name) if doc.layers.has_entry(name) else None
        if layer is None or layer.color != colour or layer.is_on() != on:
            got = (layer.color, layer.is_on()) if layer is not None else None
            problems.append(f"plan: layer {name} is {got}, set 建築 makes it {(colour, on)}")
    frames = doc.modelspace().query('INSERT[name=="KX_WAKU"]')
    record = [v for c, v in frames[0].get_xdata("KX_XREF") if c == 1000] \
        if frames and frames[0].has_xdata("KX_XREF") else []
    if len(record) != 1 or Path(record[0].replace("\\", "/")).name != "arch.dwg":
        problems.append(f"plan: KX_XREF holds {record}, expected the path of arch.dwg alone")
    return problems


def shape(entity) -> tuple:
    """An entity's type, layer and defining points, rounded, for comparison."""
    if entity.dxftype() == "LWPOLYLINE":
        points = [tuple(p) for p in entity.vertices()]
    elif entity.dxftype() == "LINE":
        points = [tuple(entity.dxf.start)[:2], tuple(entity.dxf.end)[:2]]
    elif entity.dxftype() == "ARC":
        points = [tuple(entity.dxf.center)[:2], (entity.dxf.radius, 0.0)]
    else:
        points = []
    return (entity.dxftype(), entity.dxf.layer,
            tuple((round(x, 6), round(y, 6)) for x, y in points))


def expected_shapes() -> list:
    """The plan's own target-layer entities and arch.dxf's moved by its insertion, as shapes."""
    shapes = []
    for name, (dx, dy) in (("plan", (0.0, 0.0)), ("arch", INSERTIONS["arch"])):
        for entity in ezdxf.readfile(SOURCES / f"{name}.dxf").modelspace():
            if entity.dxf.layer not in TARGET_LAYERS:
                continue
            moved = entity.copy()
            moved.translate(dx, dy, 0)
            shapes.append(shape(moved))
    return sorted(shapes)


def extract_problems(out: Path) -> list:
    problems = []
    doc = audited(out / "xref_overlay.dxf", problems)
    if doc is None:
        return problems
    copied = [e for e in doc.modelspace()
              if not (e.dxftype() == "INSERT" and e.dxf.name == "KX_WAKU")]
    strays = sorted({e.dxf.layer for e in copied if e.dxf.layer not in TARGET_LAYERS})
    if strays:
        problems.append(f"extracted: entities on {strays}, only {TARGET_LAYERS} were asked for")
    got = sorted(shape(e) for e in copied if e.dxf.layer in TARGET_LAYERS)
    if got != expected_shapes():
        problems.append(f"extracted: {got} differ from arch.dxf's walls and doors moved by "
                        f"{INSERTIONS['arch']}: {expected_shapes()}")
    return problems


def layer_set_file_problems(out: Path) -> list:
    path = out / LAYER_SET_FILE.name
    if not path.is_file():
        return [f"{LAYER_SET_FILE.name}: not kept"]
    try:
        text = path.read_bytes().decode("cp932")
    except UnicodeDecodeError as error:
        return [f"{LAYER_SET_FILE.name}: not CP932: {error}"]
    rows = [row for row in csv.reader(io.StringIO(text, newline=""), delimiter="|")]
    if rows != LAYER_SET_ROWS:
        return [f"{LAYER_SET_FILE.name}: {rows} read back, {LAYER_SET_ROWS} written"]
    return []


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("xref_overlay_dialog.png", (400, 150)),
                        ("xref_overlay_layers.png", (300, 300))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            if image.width < least[0] or image.height < least[1]:
                problems.append(f"{name}: {image.size} is too small for the dialog")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = (plan_problems(out) + extract_problems(out) + layer_set_file_problems(out) +
                picture_problems(out))
    for problem in problems:
        print(f"xref_overlay: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
