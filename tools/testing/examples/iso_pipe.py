#!/usr/bin/python3
"""Checks what examples/iso_pipe.scr leaves in its output folder: the new drawing audits clean, is
marked "アイソメ図" in the revision field of its summary information and holds the group KXISO;
its three route lines (route blocks of one line each, the part name RT-P kept) stand at the
plan's route height 2500, the riser's line rises from 2500 to 4000, the vertical valve and the
45-degree bend carry their KX_ISOMETRIC records (view code 3 and 13 at angle 0), the pump's plan
symbol has given way to its 3D model (a reference on a "_KX_3D" layer holding a body from the
mounting height 500 up to 1300), the automatic dimensions give each route line its length and the
riser its rise (rotated dimensions linked to their pieces by KX_ISO_DIMLINK), and the pictures
along the four isometric directions show ink. The job's copy of KxConfig.ini has its dimension
texts 2.5 high, so that they read in the pictures of the whole model.

Usage: iso_pipe.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("iso_pipe: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "iso_pipe"
ROUTE_HEIGHT = 2500.0
ROUTE_LINES = 3
TURNED = {"RBC-V": "3|0.00|0", "RBL-45": "13|0.00|0"}
RISER = ("RBS-01", 2500.0, 4000.0)
PUMP = ("KK-P", 500.0, 1300.0)  # part name, mounting height, top of its model
# The route pieces' lengths and the riser's rise, as their dimensions show them.
DIMENSION_TEXTS = ["1500", "1800", "1900", "2800"]
DIM_TEXT_HEIGHT = "2.5"


def prepare_data(root: Path) -> None:
    """Dimension texts high enough to read in the job's pictures, in its copy of KxConfig.ini."""
    config = root / "System" / "KxConfig.ini"
    lines = config.read_bytes().decode("cp932").splitlines()
    section = None
    for i, line in enumerate(lines):
        if line.startswith("["):
            section = line
        elif section == "[寸法線]" and line.startswith("文字高さ="):
            lines[i] = f"文字高さ={DIM_TEXT_HEIGHT}"
    config.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))
NEAR = 0.5


def part_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record if block is not None else None
    if record is not None and record.has_xdata("KX_ELEMENT"):
        return record.get_xdata("KX_ELEMENT")[0][1]
    return insert.dxf.name


def route_lines(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    matrix = insert.matrix44()
    return [(matrix.transform(e.dxf.start), matrix.transform(e.dxf.end))
            for e in block if e.dxftype() == "LINE"]


def model_heights(doc):
    """The lowest and highest Z of the bodies in the blocks of 3D model references."""
    from ezdxf.acis import api as acis
    heights = []
    for insert in doc.modelspace().query("INSERT"):
        if not insert.dxf.layer.startswith("_KX_3D"):
            continue
        matrix = insert.matrix44()
        for solid in doc.blocks.get(insert.dxf.name).query("3DSOLID"):
            for body in acis.load_dxf(solid):
                zs = [matrix.transform(v).z for v in acis.mesh_from_body(body)[0].vertices]
                if zs:
                    heights.append((round(min(zs), 1), round(max(zs), 1)))
    return heights


def check_pump(doc, problems):
    symbols = [i for i in doc.modelspace().query("INSERT") if part_name(doc, i) == PUMP[0]]
    if symbols:
        problems.append(f"the pump's plan symbol is still there ({len(symbols)})")
    if (PUMP[1], PUMP[2]) not in model_heights(doc):
        problems.append(f"no pump model from {PUMP[1]} to {PUMP[2]} (models at "
                        f"{model_heights(doc)})")


def check_dimensions(doc, problems):
    dims = list(doc.modelspace().query("DIMENSION"))
    texts = sorted(d.dxf.get("text", "") for d in dims)
    if texts != DIMENSION_TEXTS:
        problems.append(f"dimension texts {texts}, expected {DIMENSION_TEXTS}")
    unlinked = [d.dxf.handle for d in dims if not d.has_xdata("KX_ISO_DIMLINK")]
    if unlinked:
        problems.append(f"dimensions without KX_ISO_DIMLINK: {unlinked}")


def check(doc, problems):
    props = doc.rootdict.get("DWGPROPS")
    revision = [v for c, v in props.tags if c == 9] if props is not None else []
    if revision != ["アイソメ図"]:
        problems.append(f"revision field {revision}, expected アイソメ図")
    if "KXISO" not in doc.groups:
        problems.append("no group KXISO")
    lines = 0
    turned = {}
    for insert in doc.modelspace().query("INSERT"):
        name = part_name(doc, insert)
        if insert.has_xdata("KX_ISOMETRIC"):
            turned[name] = insert.get_xdata("KX_ISOMETRIC")[0][1]
        if name == RISER[0]:
            drawn = route_lines(doc, insert)
            heights = sorted(round(p.z, 1) for p in drawn[0]) if len(drawn) == 1 else []
            if heights != [RISER[1], RISER[2]]:
                problems.append(f"the riser's line at heights {heights}, expected {RISER[1:]}")
        if not name.startswith("RT"):
            continue
        drawn = route_lines(doc, insert)
        if len(drawn) != 1:
            problems.append(f"route block {insert.dxf.name}: {len(drawn)} lines, expected 1 "
                            "(a plan route piece left?)")
            continue
        lines += 1
        for point in drawn[0]:
            if abs(point.z - ROUTE_HEIGHT) > NEAR:
                problems.append(f"route line {insert.dxf.name} at height {point.z:.1f}, "
                                f"expected {ROUTE_HEIGHT}")
    if lines != ROUTE_LINES:
        problems.append(f"{lines} route lines, expected {ROUTE_LINES}")
    for name, record in TURNED.items():
        if turned.get(name) != record:
            problems.append(f"{name}: KX_ISOMETRIC {turned.get(name)}, expected {record}")
    check_pump(doc, problems)
    check_dimensions(doc, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "iso_pipe_se.png", "iso_pipe_sw.png",
                                       "iso_pipe_ne.png", "iso_pipe_nw.png"],
                                      (255, 255, 255)))
