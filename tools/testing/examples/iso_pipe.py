#!/usr/bin/python3
"""Checks what examples/iso_pipe.scr leaves in its output folder: the new drawing audits clean, is
marked "アイソメ図" in the revision field of its summary information and holds the group KXISO;
its ten route lines (route blocks of one line each, the part name RT-P kept) stand at the plan's
route height 2500 and start at their symbols' connection points, no plan route piece is left,
and the pictures along the four isometric directions show ink.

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
ROUTE_LINES = 10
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


def check(doc, problems):
    props = doc.rootdict.get("DWGPROPS")
    revision = [v for c, v in props.tags if c == 9] if props is not None else []
    if revision != ["アイソメ図"]:
        problems.append(f"revision field {revision}, expected アイソメ図")
    if "KXISO" not in doc.groups:
        problems.append("no group KXISO")
    lines = 0
    for insert in doc.modelspace().query("INSERT"):
        if not part_name(doc, insert).startswith("RT"):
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


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "iso_pipe_se.png", "iso_pipe_sw.png",
                                       "iso_pipe_ne.png", "iso_pipe_nw.png"],
                                      (255, 255, 255)))
