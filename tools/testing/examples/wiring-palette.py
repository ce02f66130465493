#!/usr/bin/python3
"""Checks what examples/wiring-palette.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: wiring-palette.py OUT_DIR
wiring-palette.dxf must audit clean. The chosen ceiling-hidden lighting wiring leaves its display
current: layer "E-電灯" (a layer of the drawing) and colour 3 of the route-layer table, linetype
"HIDDEN" and line weight 18 of its product file. HIDDEN is defined in the drawing with the dash
and gap of the program's linetype file (3 and -1.5). No work is drawn: model space holds the
sheet's frame reference "KX_WAKU" and nothing else. The pictures (wiring-palette.png, the
palette's palette.png, riser-parts.png and cast-in-parts.png, the palette with the riser and the
cast-in parts' pop-ups) must show ink. One line per problem; exit 0 when there is none, 1
otherwise.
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
    print("wiring-palette: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "wiring-palette"
LAYER = "E-電灯"
LINETYPE = "HIDDEN"
CURRENT = {"$CLAYER": LAYER, "$CECOLOR": 3, "$CELTYPE": LINETYPE, "$CELWEIGHT": 18}
HIDDEN_PATTERN = [3.0, -1.5]
TOLERANCE = 1e-6


def dashes(linetype):
    """The dash and gap lengths of a linetype table entry (group 49 of its pattern)."""
    tags = getattr(linetype, "pattern_tags", None)
    if tags is None or tags.tags is None:
        return []
    return [tag.value for tag in tags.tags if tag.code == 49]


def check(doc, problems):
    for name, wanted in CURRENT.items():
        value = doc.header.get(name)
        if value != wanted:
            problems.append(f"{name} is {value!r}, not {wanted!r}")
    if LAYER not in doc.layers:
        problems.append(f"no layer {LAYER}")
    if LINETYPE not in doc.linetypes:
        problems.append(f"no linetype {LINETYPE}")
    else:
        pattern = dashes(doc.linetypes.get(LINETYPE))
        if len(pattern) != len(HIDDEN_PATTERN) or any(
                abs(a - b) > TOLERANCE for a, b in zip(pattern, HIDDEN_PATTERN)):
            problems.append(f"{LINETYPE} dashes {pattern}, not {HIDDEN_PATTERN}")
    drawn = [(e.dxftype(), e.dxf.name if e.dxftype() == "INSERT" else "")
             for e in doc.modelspace()]
    if drawn != [("INSERT", "KX_WAKU")]:
        problems.append(f"model space holds {drawn}, not only the sheet's frame")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "palette.png", "riser-parts.png", "cast-in-parts.png"], (255, 255, 255)))
