#!/usr/bin/python3
"""Checks what examples/takeoff_areas.scr leaves in its output folder, with ezdxf and Pillow
(independent readers).

Usage: takeoff_areas.py OUT_DIR
Each saved drawing (area-axes, area-angle, area-line, area-vertices, area-triangle) must audit
clean and hold, in model space on layer _KX_AREA, one more area than the one before it: a block
reference of an anonymous block whose KX_ELEMENT name (on its block record) is "KUKAKU-" and a number, holding a closed
lightweight polyline and an ANSI31 hatch, with the kind 事務室's colour 3 and its KUKU record. The
newest area's outline must have the corners the script asked for (in any order). Each picture of
an area must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import re
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"takeoff_areas: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

SQ30 = math.sqrt(3) / 2
# base (2000,0), end (2800,900), sides at 30 and 120 degrees
ALONG = 800 * SQ30 + 900 * 0.5
ACROSS = -800 * 0.5 + 900 * SQ30
CASES = (
    ("area-axes", [(0, 0), (1000, 0), (1000, 600), (0, 600)]),
    ("area-angle", [(2000, 0), (2000 + ALONG * SQ30, ALONG * 0.5), (2800, 900),
                    (2000 - ACROSS * 0.5, ACROSS * SQ30)]),
    ("area-line", [(8100, 0), (8100, 1000), (8700, 1000), (8700, 0)]),
    ("area-vertices", [(4000, 0), (4800, 0), (4800, 600), (4000, 600)]),
    ("area-triangle", [(6000, 0), (6800, 0), (6000, 700)]),
)


def areas_of(doc):
    found = []
    for insert in doc.modelspace().query("INSERT"):
        block = doc.blocks.get(insert.dxf.name)
        if block is None or block.block_record is None:
            continue
        record = block.block_record
        element = record.get_xdata("KX_ELEMENT") if record.has_xdata("KX_ELEMENT") else []
        names = [value for code, value in element if code == 1000]
        if names and names[0].startswith("KUKAKU"):
            found.append((insert, block, names[0]))
    return found


def corners_match(points, corners):
    if len(points) != len(corners):
        return False
    return all(any(abs(px - cx) < 0.01 and abs(py - cy) < 0.01 for px, py in points)
               for cx, cy in corners)


def check_case(out, index, name, corners, problems):
    path = out / f"{name}.dxf"
    if not path.is_file():
        problems.append(f"{path.name}: not saved")
        return
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name}: {len(auditor.errors)} audit errors")
    areas = areas_of(doc)
    if len(areas) != index + 1:
        problems.append(f"{path.name}: {len(areas)} areas, not {index + 1}")
        return
    for insert, block, element in areas:
        if not re.fullmatch(r"KUKAKU-\d+", element):
            problems.append(f"{path.name}: element name {element!r}")
        if insert.dxf.layer != "_KX_AREA" or insert.dxf.color != 3:
            problems.append(f"{path.name}: area on {insert.dxf.layer} colour {insert.dxf.color}")
        attributes = insert.get_xdata("KX_ATTR") if insert.has_xdata("KX_ATTR") else []
        if not any(code == 1000 and value.startswith("KUKU|事務室|") for code, value in attributes):
            problems.append(f"{path.name}: the area has no KUKU record of 事務室")
        if not block.name.startswith("*U"):
            problems.append(f"{path.name}: block {block.name} is not anonymous")
        hatches = [e for e in block if e.dxftype() == "HATCH"]
        if len(hatches) != 1 or hatches[0].dxf.pattern_name != "ANSI31":
            problems.append(f"{path.name}: the area's block has no ANSI31 hatch")
    insert, block, _ = areas[-1]
    outlines = [e for e in block if e.dxftype() == "LWPOLYLINE"]
    if len(outlines) != 1 or not outlines[0].closed:
        problems.append(f"{path.name}: the newest area has no closed outline")
        return
    points = []
    for x, y, *_ in outlines[0].get_points():
        if not any(abs(x - px) <= 0.1 and abs(y - py) <= 0.1 for px, py in points):
            points.append((x, y))
    if not corners_match(points, corners):
        problems.append(f"{path.name}: outline {points}, not {corners}")
    picture = out / f"{name}.png"
    if not picture.is_file():
        problems.append(f"{picture.name}: not written")
        return
    with Image.open(picture) as image:
        rgb = image.convert("RGB")
        if ImageChops.difference(rgb, Image.new("RGB", rgb.size, "white")).getbbox() is None:
            problems.append(f"{picture.name}: blank")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    for index, (name, corners) in enumerate(CASES):
        check_case(out, index, name, corners, problems)
    for problem in problems:
        print(f"takeoff_areas: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
