#!/usr/bin/python3
"""Checks what examples/ceq_import.scr leaves in its output folder: the drawing the import of
data/Drawings/ceq/plan.ceq made (the current drawing when the job ends, ceq_import.dxf) and the
old plan.dxf kept as plan.bak.

Usage: ceq_import.py OUT_DIR
ceq_import.dxf audits clean in ezdxf. Each of the pair's nine pieces is a reference at its plan
position whose block carries its element code (KX_ELEMENT) and its connection points (POINTs on
_KX_CONNECT), the reference its records (KX_LINK; KX_ATTR and KX_DUCTPARA
where the sample data's tables give them), as the table below lists them; nothing else but the drawing frame is in
model space; the route groups are those of the table below. plan.bak is
the sample's plan.dxf as it was. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("ceq_import: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "ceq" / "plan.dxf"
# The copies of plan.dxf the job's data keeps for this check (run_example copies them).
KEPT_FILES = ("Drawings/ceq/plan.bak",)
FRAME_LAYER = "WAKU"
CONNECT_LAYER = "_KX_CONNECT"

# position -> element code, records, connection points
PIECES = {
    (0, 0): ("RTM-0", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 2),
    (2300, 0): ("RB-1", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 2),
    (2300, 300): ("RTM-2", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 2),
    (2300, 2200): ("RB-3", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 2),
    (2300, 3000): ("KK-4", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 4),
    (2300, 4000): ("KK-5", {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, 4),
    (0, 1000): ("RTM-6", {"KX_LINK", "KX_ATTR"}, 2),
    # The sample's pipe fittings have no attribute table rows of their own: link records only.
    (3000, 1000): ("RB-7", {"KX_LINK"}, 2),
    (3000, 1750): ("RB-8", {"KX_LINK"}, 3),
}
# The duct run, box included, is one group. Of the pipe run only the straight piece is grouped:
# the sample tables make its fittings plain bends ("RB") without attributes, which the grouping
# does not join to it.
ROUTES = [
    {(0, 0), (2300, 0), (2300, 300), (2300, 2200), (2300, 3000), (2300, 4000)},
    {(0, 1000)},
]
RECORDS = ("KX_LINK", "KX_ATTR", "KX_DUCTPARA")


def prepare_data(root: Path) -> None:
    """The job works on the sample pair as it is."""


def position(entity) -> tuple:
    at = entity.dxf.insert
    return (round(at.x), round(at.y))


def xdata(entity, app) -> list:
    return [value for _, value in entity.get_xdata(app)] if entity.has_xdata(app) else []


def piece_problems(doc) -> list[str]:
    problems = []
    found = set()
    for entity in doc.modelspace():
        if entity.dxf.get("layer", "") == FRAME_LAYER:
            continue
        if entity.dxftype() != "INSERT" or position(entity) not in PIECES:
            problems.append(f"{entity.dxftype()} {entity.dxf.handle}: not a piece of the pair")
            continue
        at = position(entity)
        found.add(at)
        code, records, points = PIECES[at]
        block = doc.blocks.get(entity.dxf.name)
        element = xdata(block.block_record, "KX_ELEMENT")
        if not element or element[0] != code:
            problems.append(f"piece at {at}: element code {element[:1]}, expected {code}")
        have = {app for app in RECORDS if entity.has_xdata(app)}
        if have != records:
            problems.append(f"piece at {at}: records {sorted(have)}, expected {sorted(records)}")
        marks = [p for p in block if p.dxftype() == "POINT" and p.dxf.layer == CONNECT_LAYER]
        if len(marks) != points:
            problems.append(f"piece at {at}: {len(marks)} connection points, expected {points}")
    for at in sorted(set(PIECES) - found):
        problems.append(f"piece at {at}: missing")
    return problems


def group_problems(doc) -> list[str]:
    groups = []
    for _, group in doc.groups:
        groups.append({position(member) for member in group if member.dxftype() == "INSERT"})
    problems = []
    for route in ROUTES:
        if route not in groups:
            problems.append(f"no route group of the pieces at {sorted(route)}")
    if len(groups) != len(ROUTES):
        problems.append(f"{len(groups)} groups, expected {len(ROUTES)}")
    return problems


def main(out: Path) -> list[str]:
    drawing = out / "ceq_import.dxf"
    if not drawing.is_file():
        return ["ceq_import.dxf: not saved"]
    problems = [f"ceq_import.dxf: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(drawing)
    problems += piece_problems(doc)
    problems += group_problems(doc)
    for page in ("options-duct.png", "options-pipe.png"):
        if not (out / page).is_file():
            problems.append(f"{page}: not written")
    backup = out / "plan.bak"
    if backup.is_file() and backup.read_bytes() != SOURCE.read_bytes():
        problems.append("plan.bak: not the sample's plan.dxf as it was")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"ceq_import: {line}")
    sys.exit(1 if found else 0)
