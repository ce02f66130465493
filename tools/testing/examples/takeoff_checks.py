#!/usr/bin/python3
"""Checks what examples/takeoff_checks.scr leaves in its output folder, with ezdxf and Pillow
(independent readers).

Usage: takeoff_checks.py OUT_DIR
takeoff_checks.dxf must audit clean. Every part of the floor (a reference with KX_LINK or
KX_ATTR whose element name is not KUKAKU...) must lie under one mark: a reference of a block
TEMP-<n> on _KX_REPORTCHECK in colour 1 at the part's position and rotation, whose members keep
_KX_CONNECT and _KX_LENGTH as they are. The texts on _KX_REPORTCHECK: for each route piece its
size above the middle (bottom centre, 75 or 50 units off the line, along the piece) and its S304
in metres, two decimals, below it, all 250 high; the pump gets none. dialog-201.png, runs.png and
turned.png must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

try:
    import ezdxf
    from PIL import Image, ImageChops
except ImportError as missing:
    print(f"takeoff_checks: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

HEIGHT = 250.0
# element name: (size text, offset from the line)
SIZES = {"RT-DUCT": ("600×400", 75.0), "RT-DUCTR": ("300", 75.0), "RT-PIPE": ("50", 50.0),
         "RT-WIRE": ("IV2.0", 50.0)}
EXEMPT = {"_KX_CONNECT", "_KX_LENGTH"}


def element_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record if block is not None else None
    if record is not None and record.has_xdata("KX_ELEMENT"):
        for code, value in record.get_xdata("KX_ELEMENT"):
            if code == 1000:
                return value
    return insert.dxf.name


def attribute(insert, key):
    if insert.has_xdata("KX_ATTR"):
        for code, value in insert.get_xdata("KX_ATTR"):
            fields = value.split("|")
            if code == 1000 and len(fields) > 1 and fields[0] == key:
                return fields[1]
    return None


def route_line(doc, insert):
    """The piece's first block line in drawing coordinates."""
    line = next(e for e in doc.blocks.get(insert.dxf.name) if e.dxftype() == "LINE")
    a = math.radians(insert.dxf.rotation)
    x, y = insert.dxf.insert.x, insert.dxf.insert.y

    def place(p):
        return (x + p.x * math.cos(a) - p.y * math.sin(a), y + p.x * math.sin(a) + p.y * math.cos(a))
    return place(line.dxf.start), place(line.dxf.end)


def metres(s304):
    return f"{math.trunc((abs(float(s304)) + 9) / 10) / 100:.6f}"[:-4]


def near(p, q, tolerance=0.5):
    return abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance


def check_marks(doc, parts, marks, problems):
    for part in parts:
        at = (part.dxf.insert.x, part.dxf.insert.y)
        over = [m for m in marks if near((m.dxf.insert.x, m.dxf.insert.y), at)
                and abs(m.dxf.rotation - part.dxf.rotation) < 1e-6]
        if len(over) != 1:
            problems.append(f"{element_name(doc, part)} at {at}: {len(over)} marks")
            continue
        mark = over[0]
        if mark.dxf.layer != "_KX_REPORTCHECK" or mark.dxf.color != 1:
            problems.append(f"mark {mark.dxf.name}: layer {mark.dxf.layer}, colour {mark.dxf.color}")
        for member in doc.blocks.get(mark.dxf.name):
            if member.dxf.layer in EXEMPT:
                if member.dxf.color != 256:
                    problems.append(f"mark {mark.dxf.name}: a {member.dxf.layer} member recoloured")
            elif member.dxf.layer != "_KX_REPORTCHECK" or member.dxf.color != 1:
                problems.append(f"mark {mark.dxf.name}: a member on {member.dxf.layer}")


def check_texts(doc, parts, texts, problems):
    expected = []
    for part in parts:
        name = element_name(doc, part)
        if name not in SIZES:
            continue
        size, offset = SIZES[name]
        (x0, y0), (x1, y1) = route_line(doc, part)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0)) % 360
        middle = ((x0 + x1) / 2, (y0 + y1) / 2)
        up = math.radians(angle + 90)
        above = (middle[0] + offset * math.cos(up), middle[1] + offset * math.sin(up))
        below = (middle[0] - offset * math.cos(up), middle[1] - offset * math.sin(up))
        expected.append((size, above, angle))
        expected.append((metres(attribute(part, "S304")), below, angle))
    found = [(t.dxf.text, (t.dxf.align_point.x, t.dxf.align_point.y), t.dxf.rotation, t.dxf.height)
             for t in texts]
    for text, at, angle in expected:
        if not any(f[0] == text and near(f[1], at) and abs(f[2] - angle) < 1e-6 for f in found):
            problems.append(f"no text {text!r} at {at} turned {angle}")
    if len(found) != len(expected):
        problems.append(f"{len(found)} texts on _KX_REPORTCHECK, not {len(expected)}")
    for text, _, _, height in found:
        if abs(height - HEIGHT) > 1e-6:
            problems.append(f"text {text!r} {height} high, not {HEIGHT}")


def check_pictures(out, problems):
    for name in ("dialog-201.png", "runs.png", "turned.png"):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            rgb = image.convert("RGB")
        if ImageChops.difference(rgb, Image.new("RGB", rgb.size, "white")).getbbox() is None:
            problems.append(f"{name}: blank")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    path = out / "takeoff_checks.dxf"
    if not path.is_file():
        problems.append("takeoff_checks.dxf: not saved")
    else:
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.has_errors:
            problems.append(f"takeoff_checks.dxf: {len(auditor.errors)} audit errors")
        msp = doc.modelspace()
        inserts = list(msp.query("INSERT"))
        marks = [e for e in inserts if e.dxf.name.startswith("TEMP-")]
        parts = [e for e in inserts if (e.has_xdata("KX_LINK") or e.has_xdata("KX_ATTR"))
                 and not element_name(doc, e).startswith("KUKAKU")]
        if len(parts) != 6:
            problems.append(f"{len(parts)} parts, not the sample's 6")
        check_marks(doc, parts, marks, problems)
        texts = [t for t in msp.query("TEXT") if t.dxf.layer == "_KX_REPORTCHECK"]
        check_texts(doc, parts, texts, problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"takeoff_checks: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
