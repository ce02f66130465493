#!/usr/bin/python3
"""Checks what examples/solids-iso.scr leaves in its output folder: the picture of the drawing's
three solids from the south-west.

Usage: solids-iso.py OUT_DIR
The solids of the saved drawing solids-iso.dxf (audited clean) are loaded with ezdxf's ACIS reader
(an independent reader) and their mesh points projected as a south-west view shows them (looking
along (1, 1, -1), world Z upwards). solids-iso.png must be framed on them as the host frames a
picture (5% of the width and height beyond each side, 800 x 600 pixels, kept in proportion): its
ink box within 2 pixels of the projected box; and each solid recognisable: within the pixel box of
its own projection, the ink reaches every side (within 2 pixels). One line per problem; exit 0
when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
    from ezdxf.acis import api as acis
except ImportError:
    print("solids-iso: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "solids-iso"
PICTURE = "solids-iso.png"
SIZE = (800, 600)
MARGIN = 0.05
TOLERANCE = 2.0


def normalised(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


# The south-west view: towards the viewer (-1, -1, 1); across, the world Z axis crossed with it.
TOWARDS = normalised((-1.0, -1.0, 1.0))
ACROSS = normalised(cross((0.0, 0.0, 1.0), TOWARDS))
UP = cross(TOWARDS, ACROSS)


def projected(point):
    return (sum(a * b for a, b in zip(point, ACROSS)), sum(a * b for a, b in zip(point, UP)))


def solid_boxes(doc) -> list:
    """The projected (min x, min y, max x, max y) of each solid's mesh."""
    boxes = []
    for solid in doc.modelspace().query("3DSOLID"):
        mesh = acis.mesh_from_body(acis.load(solid.acis_data)[0])[0]
        points = [projected(p) for p in mesh.vertices]
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        boxes.append((min(xs), min(ys), max(xs), max(ys)))
    return boxes


def to_pixels(window, box):
    """The box in the picture's pixels (left, top, right, bottom), Y down, as the host maps the
    window into the picture: centred, kept in proportion."""
    x0, y0, x1, y1 = window
    scale = min(SIZE[0] / (x1 - x0), SIZE[1] / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    px = lambda x: SIZE[0] / 2 + (x - cx) * scale  # noqa: E731
    py = lambda y: SIZE[1] / 2 - (y - cy) * scale  # noqa: E731
    return (px(box[0]), py(box[3]), px(box[2]), py(box[1]))


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    picture = out / PICTURE
    if not picture.is_file():
        return problems + [f"{picture}: not written"]
    if not drawing.is_file():
        return problems
    boxes = solid_boxes(ezdxf.readfile(drawing))
    if len(boxes) != 3:
        return problems + [f"{drawing}: {len(boxes)} solids, expected 3"]
    all_x0 = min(b[0] for b in boxes)
    all_y0 = min(b[1] for b in boxes)
    all_x1 = max(b[2] for b in boxes)
    all_y1 = max(b[3] for b in boxes)
    width, height = all_x1 - all_x0, all_y1 - all_y0
    window = (all_x0 - width * MARGIN, all_y0 - height * MARGIN,
              all_x1 + width * MARGIN, all_y1 + height * MARGIN)
    _, _, rows = png_ink.read_png(picture)
    expected = to_pixels(window, (all_x0, all_y0, all_x1, all_y1))
    ink = png_ink.ink_box_of(rows, (255, 255, 255))
    if not png_ink.box_within(ink, expected, TOLERANCE):
        problems.append(f"{picture}: ink box {ink}, the solids project to {expected}")
    for i, box in enumerate(boxes):
        own = to_pixels(window, box)
        region = (math.floor(own[0] - 1), math.floor(own[1] - 1),
                  math.ceil(own[2] + 1), math.ceil(own[3] + 1))
        seen = png_ink.ink_box_of(rows, (255, 255, 255), region)
        if not png_ink.box_within(seen, own, TOLERANCE):
            problems.append(f"{picture}: solid {i + 1} drawn within {seen}, its outline is {own}")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
