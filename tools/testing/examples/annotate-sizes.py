#!/usr/bin/python3
"""Checks what examples/annotate-sizes.scr leaves in its output folder, with ezdxf (an independent
reader) and the picture's ink.

Usage: annotate-sizes.py OUT_DIR
annotate-sizes.dxf must audit clean and hold no block definition named "AAAA..." (the notes'
preview blocks are gone once their drags end); the size texts 125A, 125A and 150A on
_KX_経路サイズ at the leader's shelves (the first diameter typed as 125), the first pipe's S120
written back as 125, the heights FL+2500, FL+2600 and FL+2700 on _KX_高さ, one leader
polyline on _KX_引出線 starting on the first pipe at (1000,0), and three black dots (circles of
radii 50, 30 and 18 at 1:100) at each pipe the leader crosses. The picture of the drawing and
those of the dialogs it opened (anno-size-3100.png, -3500.png, -3600.png) must show ink. One
line per problem; exit 0 when there is none, 1 otherwise.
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
    print("annotate-sizes: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "annotate-sizes"
SIZE_LAYER = "_KX_経路サイズ"
HEIGHT_LAYER = "_KX_高さ"
LEADER_LAYER = "_KX_引出線"
SIZES = ["125A", "125A", "150A"]
DIAMETERS = ["125", "125", "150"]  # S120 of the pipes from y = 0 up
HEIGHTS = ["FL+2500", "FL+2600", "FL+2700"]
RADII = [50.0, 30.0, 18.0]
CROSSINGS = [0.0, 600.0, 1200.0]
TOLERANCE = 1e-6
DIALOG_PICTURES = ["anno-size-3100.png", "anno-size-3500.png", "anno-size-3600.png"]


def texts_on(msp, layer):
    return sorted(t.dxf.text for t in msp.query("TEXT") if t.dxf.layer == layer)


def check(doc, problems):
    previews = [b.name for b in doc.blocks if b.name.upper().startswith("AAAA")]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    msp = doc.modelspace()
    if texts_on(msp, SIZE_LAYER) != SIZES:
        problems.append(f"sizes on {SIZE_LAYER}: {texts_on(msp, SIZE_LAYER)}, not {SIZES}")
    if texts_on(msp, HEIGHT_LAYER) != HEIGHTS:
        problems.append(f"heights on {HEIGHT_LAYER}: {texts_on(msp, HEIGHT_LAYER)}, not {HEIGHTS}")
    pipes = sorted(msp.query("INSERT"), key=lambda ref: ref.dxf.insert.y)
    diameters = [route.attributes(ref).get("S120") for ref in pipes
                 if route.attributes(ref).get("S120") is not None]
    if diameters != DIAMETERS:
        problems.append(f"S120 of the pipes: {diameters}, not {DIAMETERS}")
    leaders = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer == LEADER_LAYER]
    if len(leaders) != 1:
        problems.append(f"{len(leaders)} leader polylines on {LEADER_LAYER}, not 1")
    else:
        start = leaders[0].get_points("xy")[0]
        if abs(start[0] - 1000.0) > TOLERANCE or abs(start[1]) > TOLERANCE:
            problems.append(f"the leader starts at {start}, not on the first pipe at (1000,0)")
    rings = sorted((round(c.dxf.center.y, 6), round(c.dxf.radius, 6))
                   for c in msp.query("CIRCLE") if c.dxf.layer == LEADER_LAYER)
    wanted = sorted((y, r) for y in CROSSINGS for r in RADII)
    if rings != wanted:
        problems.append(f"arrowhead circles {rings}, not {wanted}")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png"] + DIALOG_PICTURES, (255, 255, 255)))
