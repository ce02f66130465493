#!/usr/bin/python3
"""Checks what examples/box-route-round.scr leaves in its output folder, with ezdxf (an independent
reader) and the picture's ink.

Usage: box-route-round.py OUT_DIR
box-route-round.dxf must audit clean and hold two pits ("KK", KX_LINK kind 0) at (0,0) and
(4000,0) and one route-mark pipe ("RTM", KX_LINK kind 1) between them. Each pit carries the rows
of the round pit size table data/Parts/桝/丸300.csv (SDNM, SSNM, S501, SM01, SPP1 with the shape
丸, SSL0 300, SSW0 0) and is drawn from its double-line drawing: two circles, the outer one of
diameter SSL0. box-route-round.png must show ink. One line per problem; exit 0 when there is
none, 1 otherwise.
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
    print("box-route-round: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
box = example_checks.load_example_check("box-route")

NAME = "box-route-round"
TABLE = HERE.parents[2] / "data" / "Parts" / "桝" / "丸300.csv"
PITS = [(0, 0), (4000, 0)]
# Rows the placement takes from the table as they are; the levels are the palette's.
TAKEN = ("SDNM", "SSNM", "S501", "SM01", "SPP1", "SSL0", "SSW0")


def table_rows():
    rows = {}
    for line in TABLE.read_bytes().decode("cp932").splitlines():
        fields = line.split("|")
        if len(fields) > 3:
            rows.setdefault(fields[2], fields[3])
    return rows


def check(doc, problems):
    table = table_rows()
    if table.get("SPP1", "").split(",")[1:2] != ["丸"]:
        problems.append(f"{TABLE.name}: SPP1 {table.get('SPP1')} names no round shape")
    pits, pipes = box.parts_of(doc)
    where = sorted((round(p.dxf.insert.x), round(p.dxf.insert.y)) for p in pits)
    if where != PITS:
        problems.append(f"pits at {where}, not {PITS}")
    if len(pipes) != 1 or not pipes[0][0].startswith("RTM") or box.link_kind(pipes[0][1]) != "1":
        problems.append(f"pipes {[name for name, _ in pipes]}, not one route-mark pipe")
    diameter = route.number(table.get("SSL0"))
    for pit in pits:
        attrs = box.all_attributes(pit)
        if box.link_kind(pit) != "0":
            problems.append(f"pit {pit.dxf.handle}: KX_LINK kind {box.link_kind(pit)}")
        for item in TAKEN:
            if attrs.get(item) != table.get(item):
                problems.append(f"pit {pit.dxf.handle}: {item} {attrs.get(item)}, "
                                f"not {table.get(item)} of {TABLE.name}")
        radii = sorted(c.dxf.radius for c in doc.blocks.get(pit.dxf.name).query("CIRCLE")
                       if c.dxf.layer != "_KX_HIDE")
        if len(radii) != 2 or diameter is None or abs(2 * radii[-1] - diameter) > box.NEAR:
            problems.append(f"pit {pit.dxf.handle}: circles of radii {radii}, not a double-line "
                            f"round pit of diameter {table.get('SSL0')}")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png"], (255, 255, 255)))
