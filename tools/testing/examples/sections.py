#!/usr/bin/python3
"""Checks what examples/sections.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: sections.py OUT_DIR
sections.dxf audits clean and holds, linked both ways to the plan sections_plan.dxf (the piece's
KX_PLANE names its plan part and "A", the plan part's KX_PLANE names the piece): the tool
plug-in's three circles of the plan's pieces, the raised one at 4200; and the pieces the duct
builders drew while the plan was worked on, one of each kind: the band of the duct run along the
view ("<part>SEC-..."), the cut symbol of the run into the view ("RBS-...SEC-..."), the elbow's
piece ("RBL-...SEC-...", KX_LINK field 5 its section representation) and the pump's piece (its
KX_LINK kind 0, standing at its plan x 3000 and height 1200). The duct builders' pieces carry
KX_REPORT "0", their plan part's KX_ATTR and KX_PORIGIN and lie in one anonymous unselectable
group; the band runs from the duct's start to the left end of the elbow's piece (short of the
elbow's plan x 6000) at the duct's middle height, 2700 + 300 / 2, where the cut symbol sits too. sections.png and sections_pieces.png show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
    from ezdxf import bbox
except ImportError:
    print("sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "sections"
PLAN = "sections_plan.dxf"
CIRCLE_LEVELS = {"3D": 2500.0, "47": 4200.0, "51": 2000.0}
DUCT_MIDDLE = 2700.0 + 300.0 / 2
PUMP_AT = (3000.0, 1200.0)
ELBOW_X = 6000.0


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:
        return None


def part_name(doc, reference):
    """The part name (KX_ELEMENT of its block) of a plan reference, else its block name."""
    try:
        names = [v for c, v in doc.blocks[reference.dxf.name].block_record.get_xdata("KX_ELEMENT")
                 if c == 1000]
    except Exception:
        names = []
    return names[0] if names else reference.dxf.name


def kind_of(piece, source, plan):
    if piece.dxftype() == "CIRCLE":
        return "circle"
    if piece.dxftype() != "INSERT":
        return "other"
    name, source_name = piece.dxf.name, part_name(plan, source)
    link = xdata_strings(source, "KX_LINK") or [""]
    if link[0].startswith("0|"):
        return "equipment"
    if name.startswith("RBS-") and "SEC-" in name:
        return "cut"
    if name.startswith(source_name + "SEC-"):
        return "fitting" if source_name.startswith("RB") else "band"
    return "other"


def main(out):
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    plan = ezdxf.readfile(out / PLAN)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"the drawing audits with {len(auditor.errors)} errors")
    kinds = {}
    for piece in doc.modelspace():
        plane = xdata_strings(piece, "KX_PLANE")
        if not plane:
            continue
        source = plan.entitydb.get(plane[0])
        if source is None or not source.is_alive:
            problems.append(f"piece {piece.dxf.handle}: plan part {plane[0]} not found")
            continue
        kinds.setdefault(kind_of(piece, source, plan), []).append((piece, source))
        if plane[1:] != ["A"]:
            problems.append(f"piece {piece.dxf.handle}: KX_PLANE {plane}")
        if (xdata_strings(source, "KX_PLANE") or [None])[0] != piece.dxf.handle:
            problems.append(f"piece {piece.dxf.handle}: its plan part {plane[0]} names "
                            f"{xdata_strings(source, 'KX_PLANE')}")
    expected = {"circle": 3, "band": 1, "cut": 1, "fitting": 1, "equipment": 1, "other": 0}
    for kind, count in expected.items():
        if len(kinds.get(kind, [])) != count:
            problems.append(f"{len(kinds.get(kind, []))} {kind} pieces, expected {count}")
    if problems:
        return problems

    for circle, source in kinds["circle"]:
        level = CIRCLE_LEVELS.get(source.dxf.handle)
        if level is None or abs(circle.dxf.center.y - level) > 1e-6:
            problems.append(f"circle of {source.dxf.handle} at {circle.dxf.center.y:g}")
    duct_pieces = [kinds[kind][0] for kind in ("band", "cut", "fitting")]
    for piece, source in duct_pieces:
        if xdata_strings(piece, "KX_REPORT") != ["0"]:
            problems.append(f"piece {piece.dxf.name}: KX_REPORT {xdata_strings(piece, 'KX_REPORT')}")
        if xdata_strings(piece, "KX_ATTR") != xdata_strings(source, "KX_ATTR"):
            problems.append(f"piece {piece.dxf.name}: KX_ATTR differs from its plan part's")
        if not xdata_strings(piece, "KX_PORIGIN"):
            problems.append(f"piece {piece.dxf.name}: no KX_PORIGIN")
    elbow, elbow_source = kinds["fitting"][0]
    ours = (xdata_strings(elbow, "KX_LINK") or [""])[0].split("|")
    theirs = (xdata_strings(elbow_source, "KX_LINK") or [""])[0].split("|")
    if len(ours) < 6 or ours[:5] != theirs[:5] or not ours[5].isdigit():
        problems.append(f"elbow piece KX_LINK {ours} from {theirs}")

    # The duct builders' pieces share one anonymous, unselectable group.
    handles = {piece.dxf.handle for piece, _ in duct_pieces}
    groups = [group for _, group in doc.groups
              if handles <= {entity.dxf.handle for entity in group}]
    if len(groups) != 1:
        problems.append(f"{len(groups)} groups hold the duct pieces, expected 1")
    elif groups[0].dxf.selectable != 0 or groups[0].dxf.unnamed != 1:
        problems.append("the duct pieces' group is selectable or named")

    band = bbox.extents(kinds["band"][0][0].virtual_entities())
    if abs((band.extmin.y + band.extmax.y) / 2 - DUCT_MIDDLE) > 1:
        problems.append(f"the band's middle at {(band.extmin.y + band.extmax.y) / 2:g}, "
                        f"expected {DUCT_MIDDLE:g}")
    # The band ends where the elbow's piece begins, short of the elbow's position.
    elbow_box = bbox.extents(elbow.virtual_entities())
    if (abs(band.extmin.x) > 1 or abs(band.extmax.x - elbow_box.extmin.x) > 1
            or band.extmax.x >= ELBOW_X):
        problems.append(f"the band runs from {band.extmin.x:g} to {band.extmax.x:g}, expected 0 "
                        f"to the elbow piece's left end {elbow_box.extmin.x:g}")
    cut = kinds["cut"][0][0]
    if abs(cut.dxf.insert.y - DUCT_MIDDLE) > 1:
        problems.append(f"the cut symbol at {cut.dxf.insert.y:g}, expected {DUCT_MIDDLE:g}")
    pump = kinds["equipment"][0][0]
    if abs(pump.dxf.insert.x - PUMP_AT[0]) > 1 or abs(pump.dxf.insert.y - PUMP_AT[1]) > 1:
        problems.append(f"the pump's piece at {tuple(pump.dxf.insert)[:2]}, expected {PUMP_AT}")
    for picture in (f"{NAME}.png", "sections_pieces.png"):
        if png_ink.ink_box(out / picture) is None:
            problems.append(f"{picture} shows no ink")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
