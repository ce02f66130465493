#!/usr/bin/python3
"""Checks what examples/takeoff_area_apply.scr leaves in its output folder, with ezdxf and Pillow
(independent readers).

Usage: takeoff_area_apply.py OUT_DIR
takeoff_area_apply.dxf must audit clean and hold one area (element name KUKAKU-<n>) of 事務室
whose outline has the room's corners (-3000,10000), (1000,10000), (1000,16000), (-3000,16000).
Its parts, by the y of their position: the square duct (12000), the pipe (14800) and the wiring
(15750) in three pieces from x -5000, -3000 and 1000 of S304 2000, 4000 and 2000 (written
"%lf"), the middle one alone with S966 事務室; the round duct (13500) in two, from -5000 and
-3000, the second with S966 事務室; the pump (14200) with an empty S966; the turned duct (2000)
unchanged. Each piece's route line (the first line of its block, moved by the reference) must
run from its position along x for its S304. before.png and after.png must show ink and differ.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"takeoff_area_apply: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

CUT = [(-5000, "2000.000000", ""), (-3000, "4000.000000", "事務室"), (1000, "2000.000000", "")]
ROWS = {
    12000: CUT,
    14800: CUT,
    15750: CUT,
    13500: CUT[:2],
    14200: [(-2500, None, "")],
    2000: [(9000, "3000", "")],
}
ROOM = [(-3000, 10000), (1000, 10000), (1000, 16000), (-3000, 16000)]


def element_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record if block is not None else None
    if record is None or not record.has_xdata("KX_ELEMENT"):
        return insert.dxf.name
    return next((v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000), insert.dxf.name)


def attribute(insert, key):
    if not insert.has_xdata("KX_ATTR"):
        return None
    for code, value in insert.get_xdata("KX_ATTR"):
        fields = value.split("|")
        if code == 1000 and len(fields) > 1 and fields[0] == key:
            return fields[1]
    return None


def check_area(doc, areas, problems):
    if len(areas) != 1:
        problems.append(f"{len(areas)} areas, not 1")
        return
    insert = areas[0]
    if attribute(insert, "S966") != "事務室":
        problems.append("the area is not of 事務室")
    outline = next((e for e in doc.blocks.get(insert.dxf.name) if e.dxftype() == "LWPOLYLINE"), None)
    if outline is None:
        problems.append("the area has no outline")
        return
    points = []
    for x, y, *_ in outline.get_points():
        x, y = x + insert.dxf.insert.x, y + insert.dxf.insert.y
        if not any(abs(x - px) < 0.1 and abs(y - py) < 0.1 for px, py in points):
            points.append((x, y))
    if len(points) != 4 or not all(
            any(abs(x - cx) < 0.01 and abs(y - cy) < 0.01 for x, y in points) for cx, cy in ROOM):
        problems.append(f"area outline {points}, not {ROOM}")


def check_piece(doc, insert, length, problems):
    """The piece's route line starts at its position and runs along x for its length."""
    if length is None:
        return
    lines = [e for e in doc.blocks.get(insert.dxf.name) if e.dxftype() == "LINE"]
    if not lines:
        problems.append(f"{insert.dxf.name}: no route line")
        return
    start = lines[0].dxf.start
    end = lines[0].dxf.end
    run = abs(end.x - start.x)
    if abs(start.x) > 0.01 or abs(run - float(length)) > 0.5:
        problems.append(f"{insert.dxf.name}: route line {start}-{end}, not 0 to {length}")


def check_drawing(path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not saved")
        return
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name}: {len(auditor.errors)} audit errors")
    areas, rows = [], {}
    for insert in doc.modelspace().query("INSERT"):
        name = element_name(doc, insert)
        if name.startswith("KUKAKU"):
            areas.append(insert)
        elif insert.has_xdata("KX_LINK"):
            rows.setdefault(round(insert.dxf.insert.y), []).append(insert)
    check_area(doc, areas, problems)
    for y, expected in ROWS.items():
        got = sorted(rows.get(y, []), key=lambda e: e.dxf.insert.x)
        seen = [(round(e.dxf.insert.x), attribute(e, "S304"), attribute(e, "S966")) for e in got]
        if seen != expected:
            problems.append(f"row y={y}: {seen}, not {expected}")
            continue
        for insert, (_, length, _) in zip(got, expected):
            check_piece(doc, insert, length, problems)


def check_pictures(out, problems):
    images = {}
    for name in ("before.png", "after.png"):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            images[name] = image.convert("RGB")
        white = Image.new("RGB", images[name].size, "white")
        if ImageChops.difference(images[name], white).getbbox() is None:
            problems.append(f"{name}: blank")
    if len(images) == 2 and ImageChops.difference(*images.values()).getbbox() is None:
        problems.append("after.png shows no area over the floor of before.png")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    check_drawing(out / "takeoff_area_apply.dxf", problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"takeoff_area_apply: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
