#!/usr/bin/python3
"""Prepares the data of examples/quickselect.scr and checks what it leaves in its output folder,
with ezdxf (an independent reader).

Usage: quickselect.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings put quick select in dialog mode with the wiring conditions (QSELECT=ON,PICKUP). After
the run quickselect.dxf (audited clean) holds the four wiring pieces of tools_route.dxf where the
searches sent them: the symbol J3 found the first two (moved 1000 down), the text EM alone the
first and the third (moved 800 up), the cancel nothing (the last piece, unmarked, stays, and no
piece was erased); the pipe, the duct and the pump stay where they were. The pictures
(quickselect.png, dialog.png) must show ink. One line per problem; exit 0 when there is none,
1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
from job_settings import set_value  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("quickselect: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "quickselect"
WIRING_LAYER = "E-電灯"
# Each piece's mark (symbol, text) and where the job leaves it: found by J3 (1000 down), by EM
# (800 up), by both, or by neither.
PIECES = {("J3", "EM"): (2000, 3400), ("J3", "LD"): (3500, 2600), ("J2", "EM"): (5000, 4400),
          (None, None): (6500, 3600)}
UNMOVED = {"KK-PUMP-01": (9500, 4000)}
ROUTES_AT = {(2000, 2000), (2000, 6500)}


def prepare_data(root: Path) -> None:
    """Quick select in dialog mode with the wiring conditions."""
    set_value(root, "[ｵﾌﾟｼｮﾝ]", "QSELECT", "ON,PICKUP")


def at_of(entity):
    return (round(entity.dxf.insert.x), round(entity.dxf.insert.y))


def mark_of(doc, piece):
    """The piece's KX_WIREJOSU symbol and the text of its mark in its block."""
    symbol = None
    if piece.has_xdata("KX_WIREJOSU"):
        symbol = str(piece.get_xdata("KX_WIREJOSU")[0][1])
    texts = [t.dxf.text for t in doc.blocks.get(piece.dxf.name)
             if t.dxftype() == "TEXT" and t.dxf.layer == "_KX_配線サイズ"]
    return symbol, texts[0] if texts else None


def check(doc, problems):
    space = doc.modelspace()
    inserts = [e for e in space if e.dxftype() == "INSERT"]
    wiring = [e for e in inserts if e.dxf.layer == WIRING_LAYER and e.has_xdata("KX_LINK")]
    found = {mark_of(doc, piece): at_of(piece) for piece in wiring}
    if len(wiring) != len(PIECES):
        problems.append(f"{len(wiring)} wiring pieces, not {len(PIECES)}")
    for mark, place in PIECES.items():
        if found.get(mark) != place:
            problems.append(f"the piece marked {mark} lies at {found.get(mark)}, not {place}")
    for name, place in UNMOVED.items():
        places = [at_of(e) for e in inserts if e.dxf.name == name]
        if places != [place]:
            problems.append(f"{name} lies at {places}, not {place}")
    routes = {at_of(e) for e in inserts if e.has_xdata("KX_LINK") and e.dxf.layer != WIRING_LAYER
              and e.dxf.name.startswith("*")}
    if not ROUTES_AT <= routes:
        problems.append(f"the pipe and the duct start at {sorted(routes)}, not {sorted(ROUTES_AT)}")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "dialog.png"], (255, 255, 255)))
