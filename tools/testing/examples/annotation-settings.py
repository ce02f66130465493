#!/usr/bin/python3
"""Checks what examples/annotation-settings.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' pixels.

Usage: annotation-settings.py OUT_DIR
The job sets the duct notes' 1/100 height to 3.5 in the automatic annotation settings opened by
KX_AUTOPARAM (535-mode0.png, every group), opens them again from the duct palette's button
(535-mode3.png) and draws one rectangular duct piece at FL 2700. 535-mode3.png must be as wide as
535-mode0.png and 160 pixels high, and its top must show the duct group of 535-mode0.png pixel for
pixel, 106 pixels higher, with the saved 3.5 in it: nothing of the piping group. The drawing must
audit clean and hold the one piece (KAKU 400 x 300, S401 2700). One line per problem; exit 0 when there
is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("annotation-settings: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
attributes, audit = route.attributes, route.audit

NAME = "annotation-settings"
PICTURES = ("535-mode0.png", "535-mode3.png", f"{NAME}.png")
WHITE = (255, 255, 255)
# The dialog's client area and its duct group box in pixels, at the host's units of the dialog's
# font (7 x 18 for ＭＳ Ｐゴシック 9: 339 x 221 dialog units, the box 2..279 x 48..89).
CLIENT = (593, 497)
DUCT_GROUP = (3, 108, 488, 200)  # left, top, right, bottom
MODE3_UP, MODE3_HEIGHT = 106, 160


def check_pictures(out, problems):
    all_width, all_height, all_rows = png_ink.read_png(out / "535-mode0.png")
    width, height, rows = png_ink.read_png(out / "535-mode3.png")
    if (width, height) != (all_width, MODE3_HEIGHT):
        problems.append(f"535-mode3.png: {width} x {height}, not {all_width} x {MODE3_HEIGHT}")
        return
    frame_x = (all_width - CLIENT[0]) // 2
    frame_y = all_height - CLIENT[1] - frame_x
    left, top, right, bottom = DUCT_GROUP
    for y in range(top, bottom):
        expected = all_rows[frame_y + y][frame_x + left:frame_x + right]
        shown = rows[frame_y + y - MODE3_UP][frame_x + left:frame_x + right]
        if shown != expected:
            problems.append(f"535-mode3.png: row {frame_y + y - MODE3_UP} is not the duct group's "
                            f"row {frame_y + y} of 535-mode0.png")
            return


def check_drawing(doc, problems):
    pieces = [ref for ref in doc.modelspace().query("INSERT")
              if attributes(ref).get("S401") is not None]
    if len(pieces) != 1:
        problems.append(f"{len(pieces)} duct pieces, not 1")
        return
    record = attributes(pieces[0])
    for key, value in (("S016", "KAKU"), ("S121", "400"), ("S122", "300"), ("S401", "2700")):
        if record.get(key) != value:
            problems.append(f"the piece's {key} is {record.get(key)!r}, not {value!r}")


def main(argv):
    problems = []
    if len(argv) == 2:
        check_pictures(Path(argv[1]), problems)
    code = example_checks.run_check(argv, __doc__.strip().splitlines()[2], NAME, audit,
                                    check_drawing, PICTURES, WHITE)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else code


if __name__ == "__main__":
    sys.exit(main(sys.argv))
