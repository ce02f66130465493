#!/usr/bin/python3
"""Writes the sample pipe fitting library of data/Parts/経路部品: the part tables of the joint
families ねじ込み and 溶接 and of その他部品 below the route-parts index (配管部品), and the joint
drawings below the fittings folder (配管継手), and the elbow's and the tee's double-line section
drawings below the route-parts index (複線/, by port size, e.g. L15x15-05, and the elbow's
level-change views L15x15-03 to -06). Each joint drawing
carries the code layers of the library: "1" single-line and "2" double-line lines, "11"
connection points, "13" a hidden outline, "3" a centre line and one fine line on "16".

Usage: make_pipe_fitting_fixtures.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import math
import shutil
import sys
from pathlib import Path

import ezdxf

FAMILY_TABLES = ["L", "45L", "T", "Y", "X", "S", "SE"]
WELDED_ONLY = {"30.00L": "L", "LL": "L", "45LL": "45L"}
OTHER_TABLES = {"LED": "LED", "LEU": "LEU", "TE": "TE", "M": "M"}

# Connection points by drawing shape, for a drawing whose ports lie 25 units from the centre.
S45 = 25 * math.sqrt(0.5)
PORTS = {
    "L": [(-25, 0), (0, 25)],
    "45L": [(-25, 0), (S45, S45)],
    "T": [(-25, 0), (25, 0), (0, 25)],
    "Y": [(-25, 0), (25, 0), (S45, S45)],
    "X": [(-25, 0), (25, 0), (0, 25), (0, -25)],
    "S": [(-25, 0), (25, 0)],
    "piece": [(-10, 0), (10, 0)],
}
# Double-line joints are drawn at their real size (ports 25 mm from the centre); single-line
# joints at paper size, scaled by the symbol scale when placed (1.5 mm: a 300-unit mark at the
# sample settings' symbol scale 200 of a 1:100 drawing).
REAL_REACH = 25.0
PAPER_REACH = 1.5
# View 01 of a bend or a branch turns right: its bend or branch leg points down (-y); the other
# views keep the shapes above (view 02 of a bend turns left).
RIGHT_HANDED = {"L", "45L", "T", "Y"}
SINGLE = {
    "L": ["L-%02d" % n for n in (1, 2, 3, 4, 5, 6, 13, 14, 15, 16)],
    "45L": ["45L-01", "45L-05", "45L-06", "45L-25", "45L-26"],
    "T": ["T-01", "T-03", "T-04", "T-05", "T-06"],
    "Y": ["Y-01"],
    "X": ["X-01"],
    "S": ["S-01", "SE-01", "SET-01", "SEB-01", "SE-05", "SET-05", "SEB-05"],
}
# Double-line joints (below the fittings folder, named by SDNM and the port sizes) at every size
# the pipe route tables offer: the elbows and a tee at each size, a reducer from each size to the
# next smaller one (see double_line_names).
OTHER = ["LED-01", "LEU-01", "TE-01", "M-01", "RBS-01"]
# The joint number an elbow and a tee carry after the "/" of SSCL: the table kind their section
# drawings are looked up by.
JOINT_NUMBERS = {"L": "2", "T": "4", "S": "8"}
# The fitting kind the NF export types a fitting by (SBNM).
KIND_NAMES = {"L": "ELL", "45L": "ELL", "T": "TEE", "S": "RD"}
# The estimate name the take-offs list a fitting under (SNAM), kept and shown on the part.
ESTIMATE_NAMES = {"L": "エルボ", "45L": "エルボ４５゜", "T": "チーズ", "Y": "Ｙ字管", "X": "クロス",
                  "S": "レジューサ", "SE": "偏心レジューサ"}
# Double-line section drawings (view 05, the joint seen from the side with one leg running away
# from the viewer) below the route-parts index: the run leg or legs to their ports and a circle
# round the leg seen end-on, whose port lies at the centre.
SECTION_PORTS = {"L": [(-25, 0), (0, 0)], "T": [(-25, 0), (25, 0), (0, 0)],
                 "S": [(-25, 0), (25, 0)], "S-end": [(0, 0)]}
# Double-line section drawings are named by the joint's port sizes (its SSP1). A reducer shows
# from the side on a run along the section (view 03) and end-on, as a circle, on a run away from
# the viewer (view 05).
SECTION_SIZES = {"L": ["15x15", "50x50"], "T": ["15x15x15", "50x50x50"], "S": ["50x40"]}
# Single-line section drawings, at paper size as the joint drawings, below the route-parts index
# (単線/, beside 複線/), by drawing name and shape.
# The single-line reducer (RD) is seen in a section as the straight piece is. The single-line
# elbow's level-change views (03, 04, 06; a height change puts them where a run changes level)
# have the shape of its section view 05, as the double-line ones below.
SINGLE_SECTIONS = {"L-03": "L", "L-04": "L", "L-05": "L", "L-06": "L", "T-05": "T", "S-03": "S",
                   "S-05": "S-end", "RD-03": "S", "RD-05": "S-end"}
# The elbow's level-change views (03 to 06: one leg in the plan, the other rising or falling, seen
# end-on) have the same shape as its section view.
SECTION_VIEWS = {"L": ["03", "04", "05", "06"], "T": ["05"], "S": ["03", "05"]}
SECTION_SHAPES = {("S", "05"): "S-end"}
# Double-line plan drawings below the route-parts index that a size rework redraws a fitting
# with or places at a size change: the tee of a 50 run reworked to 65 on its run (65x50x65) and
# the reducer from 65 to 50 against the piece that keeps its size.
REWORK_PLAN = {"T": ["T65x50x65-01"], "S": ["S65x50-01"]}
# The plan drawings the NF export reads a fitting's port heights from, below the route-parts
# index: a single-line fitting's SSNM with view 01, a double-line one's SDNM with its size. They
# are the drawings the pipe palette and the pipe-parts palette place (fittings folder and
# 配管部材), so the export finds the ports it placed: by target below the index, source below
# 経路部品.
EXPORT_PLAN = {"単線/L-01.dxf": "配管継手/単線/L-01.dxf", "単線/T-01.dxf": "配管継手/単線/T-01.dxf",
               "単線/RD-01.dxf": "配管継手/単線/RD-01.dxf", "GVD50-01.dxf": "配管部材/GV/GVD-01.dxf"}


def pipe_route_sizes(root: Path):
    """The sizes the sample's pipe route tables offer, smallest first: the plain sizes of the size
    tables (System/材質/<material>-RT.csv) of the materials their material lists (.mtl) name."""
    materials = set()
    for listing in (root / "data" / "Parts" / "経路" / "配管").rglob("*.mtl"):
        text = listing.read_bytes().decode("cp932")
        materials.update(m.strip() for m in text.replace("\r", "").replace("\n", "|").split("|")
                         if m.strip())
    sizes = set()
    for material in materials:
        table = root / "data" / "System" / "材質" / f"{material}-RT.csv"
        if not table.is_file():
            continue
        for line in table.read_bytes().decode("cp932").splitlines():
            size = line.split("|", 1)[0].strip()
            if size.isdigit():
                sizes.add(int(size))
    return [str(size) for size in sorted(sizes)]


def double_line_names(sizes):
    """The double-line joint drawings by shape: the elbows L<s>x<s>-01 and 45L<s>x<s>-01 (a bend
    offers both), T<s>x<s>x<s>-01 and, from each size to the next smaller one, S<s>x<smaller>-01."""
    return {"L": [f"L{s}x{s}-01" for s in sizes], "45L": [f"45L{s}x{s}-01" for s in sizes],
            "T": [f"T{s}x{s}x{s}-01" for s in sizes],
            "S": [f"S{big}x{small}-01" for small, big in zip(sizes, sizes[1:])]}


def write_table(path: Path, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = "".join("|".join(row) + "\r\n" for row in rows)
    path.write_bytes(text.encode("cp932"))


def table_rows(single: str, double: str, owner=None, kind=None):
    if not owner:
        # The older two-row form, read with its first two fields as the part and folder: the
        # kind's row names them so.
        rows = [["SSNM", single, "6", "0", "99", "0", ""], ["SDNM", double, "6", "0", "99", "0", ""]]
        if kind in KIND_NAMES:
            rows.append(["SSNM", single, "SBNM", KIND_NAMES[kind], "1", "0", "99", "0", ""])
        return rows
    # The part's attribute rows (part, folder, ID, value, type, input, number, display): its
    # drawing folders, and what a fitting drawn on a route fills in: height, size, port sizes and
    # material.
    part, folder = owner
    items = (("SSNM", single, "1"), ("SDNM", double, "1"), ("S401", "", "6"), ("S120", "", "1"),
             ("SSP1", "", "1"), ("S040", "", "1"))
    if part in JOINT_NUMBERS:
        items += (("SSCL", "/" + JOINT_NUMBERS[part], "1"),)
    rows = [[part, folder, name, value, kind, "0" if number <= 2 else "1", str(number), "0", ""]
            for number, (name, value, kind) in enumerate(items, 1)]
    # The estimate name, input and shown, and the kind, neither, after the numbered rows.
    if part in ESTIMATE_NAMES:
        rows.append([part, folder, "SNAM", ESTIMATE_NAMES[part], "1", "1", "99", "1", ""])
    if part in KIND_NAMES:
        rows.append([part, folder, "SBNM", KIND_NAMES[part], "1", "0", "99", "0", ""])
    return rows


def write_drawing(path: Path, shape: str, reach: float = REAL_REACH):
    """The joint drawing of the shape with its ports reach units from the centre."""
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    for layer in ("1", "2", "3", "11", "13", "16"):
        doc.layers.add(layer)
    k = reach / REAL_REACH
    ports = [(x * k, y * k) for x, y in PORTS[shape]]
    if shape in RIGHT_HANDED and path.stem.endswith("-01"):
        ports = [(x, -y) for x, y in ports]
    width = 3 * k
    for x, y in ports:
        space.add_line((0, 0), (x, y), dxfattribs={"layer": "1"})
        # The double-line outline: two lines beside the axis.
        length = math.hypot(x, y)
        nx, ny = -y / length * width, x / length * width
        space.add_line((nx, ny), (x + nx, y + ny), dxfattribs={"layer": "2"})
        space.add_line((-nx, -ny), (x - nx, y - ny), dxfattribs={"layer": "2"})
        space.add_point((x, y), dxfattribs={"layer": "11"})
    xs = [p[0] for p in ports]
    ys = [p[1] for p in ports]
    space.add_lwpolyline([(min(xs), min(ys) - width), (max(xs), min(ys) - width),
                          (max(xs), max(ys) + width), (min(xs), max(ys) + width)], close=True,
                         dxfattribs={"layer": "13"})
    space.add_line(ports[0], ports[1], dxfattribs={"layer": "3"})
    space.add_line((-2 * k, -2 * k), (2 * k, 2 * k), dxfattribs={"layer": "16"})
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def write_section_drawing(path: Path, shape: str, reach: float = REAL_REACH):
    """The section drawing of the joint with its ports reach units from the centre: double-line
    (real reach) its run legs as two lines beside the axis, single-line (paper reach) each leg as
    a line on "1"; a circle round a leg seen end-on (whose port lies at the centre), on "2" or
    "1"; ports on "11"."""
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    single = reach != REAL_REACH
    layer = "1" if single else "2"
    for name in (layer, "11"):
        doc.layers.add(name)
    k = reach / REAL_REACH
    width = 3 * k
    ports = [(x * k, y * k) for x, y in SECTION_PORTS[shape]]
    for x, y in ports:
        if (x, y) != (0, 0):
            for side in ((0,) if single else (width, -width)):
                space.add_line((0, side), (x, side), dxfattribs={"layer": layer})
        space.add_point((x, y), dxfattribs={"layer": "11"})
    if (0, 0) in ports:
        space.add_circle((0, 0), 2 * width, dxfattribs={"layer": layer})
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def copy_export_plan_drawings(root: Path):
    parts = root / "data" / "Parts" / "経路部品"
    for target, source in EXPORT_PLAN.items():
        shutil.copyfile(parts / source, parts / "配管部品" / target)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    index = root / "data" / "Parts" / "経路部品" / "配管部品"
    joints = root / "data" / "Parts" / "経路部品" / "配管継手"
    for family in ("ねじ込み", "溶接"):
        for name in FAMILY_TABLES:
            write_table(index / family / f"{name}.csv",
                        table_rows(f"単線/{name}", f"複線/{name}", (name, family)))
        write_table(index / family / "NIPPLE.csv",
                    [["25", "1", "15.0", "60.0"], ["50", "1", "19.0", "100.0"],
                     ["80", "2"]])
    for name, drawing in WELDED_ONLY.items():
        write_table(index / "溶接" / f"{name}.csv",
                    table_rows(f"単線/{drawing}", f"複線/{drawing}", kind=drawing))
    for name, drawing in OTHER_TABLES.items():
        write_table(index / "その他部品" / f"{name}.csv",
                    table_rows(f"その他部品/{drawing}", f"その他部品/{drawing}"))
    for shape, names in SINGLE.items():
        for name in names:
            write_drawing(joints / "単線" / f"{name}.dxf", shape, PAPER_REACH)
    for shape, names in double_line_names(pipe_route_sizes(root)).items():
        for name in names:
            write_drawing(joints / "複線" / f"{name}.dxf", shape)
    for name in OTHER:
        write_drawing(joints / "その他部品" / f"{name}.dxf", "piece")
    for shape, sizes in SECTION_SIZES.items():
        for size in sizes:
            for view in SECTION_VIEWS[shape]:
                write_section_drawing(index / "複線" / f"{shape}{size}-{view}.dxf",
                                      SECTION_SHAPES.get((shape, view), shape))
    for shape, names in REWORK_PLAN.items():
        for name in names:
            write_drawing(index / "複線" / f"{name}.dxf", shape)
    for name, shape in SINGLE_SECTIONS.items():
        write_section_drawing(index / "単線" / f"{name}.dxf", shape, PAPER_REACH)
    for name in ("単線立管-01", "単線実寸立管-01"):
        write_drawing(index / "その他部品" / f"{name}.dxf", "piece")
    copy_export_plan_drawings(root)


if __name__ == "__main__":
    main()
