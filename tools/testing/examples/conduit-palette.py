#!/usr/bin/python3
"""Checks what examples/conduit-palette.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: conduit-palette.py OUT_DIR
conduit-palette.dxf must audit clean. The chosen lighting conduit leaves its display current:
layer "_KX_電路_電灯PF" and colour 4 of the route-layer row keyed by the usage folder (the
conduit folder's own row, "_KX_電路" colour 3, is shorter and loses), and line weight 25 of its
product file. No work is drawn: model space holds the sheet's frame reference "KX_WAKU" and
nothing else. The pictures (conduit-palette.png and the palette's palette.png) must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("conduit-palette: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "conduit-palette"
CURRENT = {"$CLAYER": "_KX_電路_電灯PF", "$CECOLOR": 4, "$CELWEIGHT": 25}


def check(doc, problems):
    for name, wanted in CURRENT.items():
        value = doc.header.get(name)
        if value != wanted:
            problems.append(f"{name} is {value!r}, not {wanted!r}")
    drawn = [(e.dxftype(), e.dxf.name if e.dxftype() == "INSERT" else "")
             for e in doc.modelspace()]
    if drawn != [("INSERT", "KX_WAKU")]:
        problems.append(f"model space holds {drawn}, not only the sheet's frame")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "palette.png"], (255, 255, 255)))
