#!/usr/bin/python3
"""Checks what examples/place-attributes.scr leaves in its output folder, with ezdxf
(an independent reader).

Usage: place-attributes.py OUT_DIR
place-attributes.dxf audits clean and holds one multileader, on the layer _KX_属性記入, whose text
is the pump's flow and power joined by the job's separator, 500・3.7, written upright (its
direction along +X), with its leader starting on the pump's rim (9700,4200). The pictures of the palette
are written; the drawing's picture, framed on the pump (ZOOM W 9000,3400 13500,6000), shows the
text whole on white: ink where the text lies and a white margin around it.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("place-attributes: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402

NAME = "place-attributes"
TEXT = "500・3.7"
LAYER = "_KX_属性記入"
LEADER_FROM = (9700.0, 4200.0, 0.0)  # on the rim of the pump at 9500,4000
WINDOW = (9000.0, 3400.0, 13500.0, 6000.0)
PALETTES = ("palette.png", "palette-selected.png")
SHARED_SETTINGS = Path("System") / "KxConfig.ini"
SEPARATOR_KEY = "属性値区切り記号"


def prepare_data(root: Path) -> None:
    """The values are joined by the separator into one multileader: the shared settings file's
    separator key becomes "・,ON" (CP932 text and CRLF line ends kept)."""
    settings = root / SHARED_SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    at = next(i for i, line in enumerate(lines) if line.startswith(SEPARATOR_KEY + "="))
    lines[at] = f"{SEPARATOR_KEY}=・,ON"
    scratch = settings.with_suffix(".tmp")
    scratch.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))
    scratch.replace(settings)


def multileader_problems(doc) -> list:
    leaders = [e for e in doc.modelspace() if e.dxftype() == "MULTILEADER"]
    if len(leaders) != 1:
        return [f"{len(leaders)} multileaders; expected one"]
    leader = leaders[0]
    problems = []
    if leader.dxf.layer != LAYER:
        problems.append(f"the multileader is on {leader.dxf.layer}; expected {LAYER}")
    mtext = leader.context.mtext
    if mtext is None or mtext.default_content != TEXT:
        problems.append(f"its text is {mtext and mtext.default_content!r}; expected {TEXT!r}")
        return problems
    direction = mtext.text_direction
    if direction.x <= 0 or abs(direction.y) > 1e-6 or abs(mtext.rotation) > 1e-6:
        problems.append(f"its text runs along {tuple(direction)}, turned {mtext.rotation}: "
                        "not upright")
    starts = [line.vertices[0] for root in leader.context.leaders for line in root.lines
              if line.vertices]
    if [tuple(p) for p in starts] != [LEADER_FROM]:
        problems.append(f"its leader starts at {[tuple(p) for p in starts]}; expected the "
                        f"pump's rim {LEADER_FROM}")
    return problems


def text_box(doc):
    """The world box of the multileader's text: its insertion, height and character count."""
    leader = next(e for e in doc.modelspace() if e.dxftype() == "MULTILEADER")
    mtext = leader.context.mtext
    x, y = mtext.insert.x, mtext.insert.y
    height = leader.context.char_height
    return (x, y - height, x + len(TEXT) * height, y + height)


def picture_problems(picture: Path, box) -> list:
    """The text lies inside the picture with a white margin, and has ink there, on white."""
    width, height, rows = png_ink.read_png(picture)
    (ax0, ay0, ax1, ay1), scale = png_ink.shown_area(WINDOW, (width, height))
    def px(x, y):
        return round((x - ax0) * scale), round((ay1 - y) * scale)
    left, top = px(box[0], box[3])
    right, bottom = px(box[2], box[1])
    if left < 2 or top < 2 or right > width - 3 or bottom > height - 3:
        return [f"{picture.name}: the text ({left},{top})-({right},{bottom}) is cut by the "
                f"picture's {width}x{height} window"]
    problems = []
    if max(rows[0][0][:3]) < 250:
        problems.append(f"{picture.name}: the background is {rows[0][0][:3]}, not white")
    if png_ink.ink_box_of(rows, (255, 255, 255), (left, top, right, bottom)) is None:
        problems.append(f"{picture.name}: no ink where the text lies")
    return problems


def main(out_dir) -> list:
    drawing = Path(out_dir) / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    for name in PALETTES + (f"{NAME}.png",):
        if not (Path(out_dir) / name).is_file():
            problems.append(f"{name}: not written")
    if not drawing.is_file():
        return problems
    doc = ezdxf.readfile(drawing)
    found = multileader_problems(doc)
    problems += [f"{drawing}: {p}" for p in found]
    picture = Path(out_dir) / f"{NAME}.png"
    if not found and picture.is_file():
        problems += picture_problems(picture, text_box(doc))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
