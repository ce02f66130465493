#!/usr/bin/python3
"""Prepares the data of examples/display3d.scr and checks what it leaves in its output folder,
with ezdxf (an independent reader) and the pictures' ink.

Usage: display3d.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the plant
gets its 3D model as the 3D view builds it, a 3D block "_KX_3D" + the handle of each program block
(KX_LINK) holding a box mesh over the piece's plan, referenced once on "_KX_3D" + the piece's
layer (the 3D view's model commands, kx3dview's own, are to make it in the job; until they are
in the suite this preparation does). After the run, display3d.dxf must hold two model-space viewports side by side, the left one
alone marked TARVO3D / 3DVIEW and looking from the south-west, the right one looking from the top
(its plan view given back); in the marked viewport every layer but "0" and the 3D layers frozen,
in the other only the ordinary layers (neither program layers nor counterparts of 3D layers).
Each picture shows both viewports side by side, each with the work as the display mode leaves it
(PICTURES). One line per problem;
exit 0 when there is none, 1 otherwise.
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
    print("display3d: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import png_ink  # noqa: E402

NAME = "display3d"
PLANT = Path("Drawings") / "plant.dxf"
# What each picture's left (3D) and right (2D) viewport shows: the work, spanning half of it or
# more (True), nothing (False), or what is left on layer "0" (None, not checked). kx_Disp3d
# switches the plan off and leaves the 3D layers frozen in the 2D viewport; kx_Disp2d switches the
# 3D layers off.
PICTURES = {"display3d_pair.png": (True, True), "display3d_model.png": (True, False),
            "display3d_all.png": (True, True), "display3d_plan.png": (None, True),
            "display3d.png": (None, True)}
MODEL_PREFIX = "_KX_3D"
PROGRAM_PREFIX = "_KX_"
BOX_BOTTOM = 2500.0


def box_mesh(block, lo, hi):
    """A closed box from lo to hi as one polyface mesh."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    corners = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0),
               (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]
    faces = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
    mesh = block.add_polyface()
    mesh.append_faces([[corners[i] for i in face] for face in faces])
    mesh.optimize()


def prepare_data(root: Path) -> None:
    """The plant's 3D model in the job's copy: one box per program block."""
    path = root / PLANT
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    pieces = [e for e in msp if e.dxftype() == "INSERT" and e.has_xdata("KX_LINK")]
    for piece in pieces:
        box = bbox.extents([piece])
        if not box.has_data:
            continue
        lo, hi = box.extmin, box.extmax
        height = max(100.0, min(400.0, hi.x - lo.x, hi.y - lo.y))
        layer = MODEL_PREFIX + piece.dxf.layer
        if layer not in doc.layers:
            doc.layers.add(layer, color=4)
        block = doc.blocks.new(MODEL_PREFIX + piece.dxf.handle.upper())
        box_mesh(block, (lo.x, lo.y, BOX_BOTTOM), (hi.x, hi.y, BOX_BOTTOM + height))
        msp.add_blockref(block.name, (0, 0, 0), dxfattribs={"layer": layer})
    doc.saveas(path)


def active_viewports(path: Path):
    """The *Active VPORT records in file order: (handle, lower left x, view direction, frozen
    layer handles, xdata of TARVO3D), read from the file's groups."""
    records, current, in_vports, app = [], None, False, None
    groups = path.read_bytes().decode("utf-8", "replace").splitlines()
    pairs = [(groups[i].strip(), groups[i + 1]) for i in range(0, len(groups) - 1, 2)]
    for code, value in pairs:
        if code == "0":
            if current is not None and current["name"].lower() == "*active":
                records.append(current)
            current = None
            if value == "VPORT":
                current = {"name": "", "x": 0.0, "dir": [0.0, 0.0, 1.0], "frozen": [],
                           "marker": [], "handle": ""}
                app = None
            if value == "ENDTAB" and in_vports:
                break
            continue
        if code == "2" and value == "VPORT":
            in_vports = True
        if current is None:
            continue
        if code == "2":
            current["name"] = value
        elif code == "5":
            current["handle"] = value
        elif code == "10":
            current["x"] = float(value)
        elif code in ("16", "26", "36"):
            current["dir"]["16 26 36".split().index(code)] = float(value)
        elif code == "331":
            current["frozen"].append(value.upper())
        elif code == "1001":
            app = value
        elif code == "1000" and app == "TARVO3D":
            current["marker"].append(value)
    return records


def parallel(direction, expected) -> bool:
    import math
    dot = sum(a * b for a, b in zip(direction, expected))
    na = math.sqrt(sum(a * a for a in direction))
    nb = math.sqrt(sum(b * b for b in expected))
    return na > 0 and nb > 0 and abs(dot / (na * nb) - 1.0) < 1e-6


def viewport_problems(out: Path) -> list:
    problems = []
    path = out / f"{NAME}.dxf"
    doc = ezdxf.readfile(path)
    handles = {layer.dxf.handle.upper(): layer.dxf.name for layer in doc.layers}
    names = set(handles.values())
    model = {n for n in names if n.startswith(MODEL_PREFIX)}
    counterparts = {n[len(MODEL_PREFIX):] for n in model} & names
    program = {n for n in names if n.startswith(PROGRAM_PREFIX)} - model
    ordinary = names - model - program - counterparts - {"0"}
    if not model:
        problems.append(f"{NAME}.dxf: no 3D layers: the model was not prepared")
    viewports = active_viewports(path)
    if len(viewports) != 2:
        return problems + [f"{NAME}.dxf: {len(viewports)} model-space viewports, not 2"]
    left, right = sorted(viewports, key=lambda v: v["x"])
    if left["marker"] != ["3DVIEW"] or right["marker"]:
        problems.append(f"{NAME}.dxf: markers {left['marker']} and {right['marker']}, not the "
                        "left viewport's alone")
    if not parallel(left["dir"], (-1, -1, 1)):
        problems.append(f"{NAME}.dxf: the 3D viewport looks along {left['dir']}")
    if not parallel(right["dir"], (0, 0, 1)):
        problems.append(f"{NAME}.dxf: the plan's view was not given back: {right['dir']}")
    expected = {"3D viewport": (left, names - model - {"0"}), "2D viewport": (right, ordinary)}
    for what, (viewport, frozen) in expected.items():
        got = {handles.get(h, h) for h in viewport["frozen"]}
        if got != frozen:
            problems.append(f"{NAME}.dxf: {what} freezes {sorted(got - frozen)} more and "
                            f"{sorted(frozen - got)} less than expected")
    return problems


def picture_checks(out: Path) -> list:
    problems = []
    for name, shows in PICTURES.items():
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        width, height, rows = png_ink.read_png(path)
        sides = (("left", (0, 0, width // 2, height)), ("right", (width // 2, 0, width, height)))
        for (side, region), work in zip(sides, shows):
            if work is None:
                continue
            # The grey frames of the viewports lie on their edges: two pixels in from them.
            box = png_ink.ink_box_of(rows, background=(255, 255, 255),
                                     region=(region[0] + 2, region[1] + 2,
                                             region[2] - 3, region[3] - 3))
            if not work:
                if box is not None:
                    problems.append(f"{name}: the {side} viewport shows ink at {box}")
                continue
            if box is None:
                problems.append(f"{name}: the {side} viewport shows nothing")
                continue
            x0, y0, x1, y1 = box
            span = max((x1 - x0) / (region[2] - region[0]), (y1 - y0) / (region[3] - region[1]))
            if span < 0.5:
                problems.append(f"{name}: the {side} viewport's work spans {span:.0%} of it")
    return problems


def main(argv) -> int:
    out = Path(argv[1])
    problems = viewport_problems(out) + picture_checks(out)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
