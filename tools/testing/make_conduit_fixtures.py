#!/usr/bin/python3
"""Writes the sample conduit drawings and joint tables: the route-mark drawings of the PF sizes in
data/System/材質 (PF16.dxf, PF22.dxf: the conduit's two outlines on code layer "2", its centre line
on "3", a mark across the middle on "1" and a connection point at each end on "11"), and below the
route-parts index (data/Parts/経路部品/配管部品) the cross-joint folders of the materials, "ジョイント"
of PF and "電路 ジョイント" of CD: each holds its table X.csv (the joint's attribute rows, SDNM
naming the folder's drawings) and the joint drawings X<s>x<s>x<s>x<s>-01.dxf of its sizes, a box
with four arms whose ends are the four connection points and a hidden outline on "13".

Usage: make_conduit_fixtures.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

# Route-mark drawings: size -> outer diameter.
MARKS = {"16": 21.0, "22": 27.0}
# Joint folders by material: folder -> the sizes its drawings are made for.
JOINTS = {"ジョイント": ["16", "22"], "電路 ジョイント": ["14", "16"]}
# The joint's arms reach this far from its centre, the box is this wide.
ARM = 40.0
BOX = 16.0


def new_drawing():
    doc = ezdxf.new("R2010")
    for layer in ("1", "2", "3", "11", "13"):
        doc.layers.add(layer)
    return doc


def write_mark(path: Path, outer: float):
    doc = new_drawing()
    space = doc.modelspace()
    half = outer / 2
    for y in (half, -half):
        space.add_line((0, y), (100, y), dxfattribs={"layer": "2"})
    space.add_line((0, 0), (100, 0), dxfattribs={"layer": "3"})
    # The conduit's mark: two short strokes across the middle.
    space.add_line((45, -half), (50, half), dxfattribs={"layer": "1"})
    space.add_line((50, -half), (55, half), dxfattribs={"layer": "1"})
    for x in (0, 100):
        space.add_point((x, 0), dxfattribs={"layer": "11"})
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def write_joint(path: Path, outer: float):
    doc = new_drawing()
    space = doc.modelspace()
    half = outer / 2
    ports = [(-ARM, 0), (ARM, 0), (0, ARM), (0, -ARM)]
    for x, y in ports:
        space.add_line((0, 0), (x, y), dxfattribs={"layer": "1"})
        # The arm's outline beside its axis.
        nx, ny = (0, half) if y == 0 else (half, 0)
        space.add_line((x * BOX / ARM + nx, y * BOX / ARM + ny), (x + nx, y + ny),
                       dxfattribs={"layer": "2"})
        space.add_line((x * BOX / ARM - nx, y * BOX / ARM - ny), (x - nx, y - ny),
                       dxfattribs={"layer": "2"})
        space.add_point((x, y), dxfattribs={"layer": "11"})
    space.add_lwpolyline([(-BOX, -BOX), (BOX, -BOX), (BOX, BOX), (-BOX, BOX)], close=True,
                         dxfattribs={"layer": "2"})
    space.add_lwpolyline([(-ARM, -ARM), (ARM, -ARM), (ARM, ARM), (-ARM, ARM)], close=True,
                         dxfattribs={"layer": "13"})
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def write_joint_table(path: Path, folder: str):
    # The joint's attribute rows (part, folder, ID, value, type, input, number, display).
    items = (("SDNM", folder + "\\X", "1"), ("S401", "", "6"), ("S120", "", "1"),
             ("SSP1", "", "1"), ("S040", "", "1"), ("S501", "", "1"), ("S014", "", "1"),
             ("S013", "", "1"), ("S304", "", "6"))
    rows = [["X", folder, name, value, kind, "0" if number == 1 else "1", str(number), "0", ""]
            for number, (name, value, kind) in enumerate(items, 1)]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes("".join("|".join(row) + "\r\n" for row in rows).encode("cp932"))


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    materials = root / "data" / "System" / "材質"
    for size, outer in MARKS.items():
        write_mark(materials / f"PF{size}.dxf", outer)
    index = root / "data" / "Parts" / "経路部品" / "配管部品"
    for folder, sizes in JOINTS.items():
        write_joint_table(index / folder / "X.csv", folder)
        for size in sizes:
            outer = MARKS.get(size, 21.0)
            write_joint(index / folder / f"X{size}x{size}x{size}x{size}-01.dxf", outer)


if __name__ == "__main__":
    main()
