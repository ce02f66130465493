#!/usr/bin/python3
"""Checks what examples/duct-outlet.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-outlet.py OUT_DIR
The job draws the route of examples/duct-route.scr and places an air-outlet fitting on the top
face of its first run, picked at (1500,0), on the side of (1500,500). duct-outlet.dxf must audit
clean and hold exactly one part with KX_S3D_PLANCONNECTDUCT: the handle of the straight piece
under (1500,0), "ADJ:0", "A2:90", "ROT:0", "PSID:1" (top face), "SIDE:2" (left of the run drawn
eastwards) and "LRA:0"; its KX_ROTATE3D_SEIKIKO must be that of a level plan duct along +x (P 0, Q -1),
it must stand on the run's axis (y 0) at x 1500, and it must be in the route group of that piece.
The pictures, the outlet dialog's among them, must show ink. One line per problem; exit 0 when there is none, 1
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
    print("duct-outlet: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
xdata, element_name, audit = route.xdata, route.element_name, route.audit

NAME = "duct-outlet"
PIECE = "RTM-"
PICKED = (1500.0, 0.0)
MEET = 0.5
EXPECTED_TAIL = ["ADJ:0", "A2:90", "ROT:0", "PSID:1", "SIDE:2", "LRA:0"]
# The run is a plan duct (no KX_ROTATE3D): level slope, P 0, Q -1 along +x, its first length
# point (0,0) and its start height 2700.
EXPECTED_ROTATION = ["0", "0", "-1", "0", "0", "0", "2700"]
PICTURES = ("palette.png", "palette-after.png", "outlet-dialog.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def piece_under(doc, point):
    """The straight piece of the first run whose span along x holds the point."""
    for ref in doc.modelspace().query("INSERT"):
        if not element_name(doc, ref.dxf.name).startswith(PIECE):
            continue
        block = doc.blocks.get(ref.dxf.name)
        xs = [p.dxf.location.x + ref.dxf.insert.x for p in block.query("POINT")]
        if (xs and abs(ref.dxf.insert.y - point[1]) <= MEET
                and min(xs) - MEET <= point[0] <= max(xs) + MEET):
            return ref
    return None


def check_outlet(doc, problems):
    outlets = [e for e in doc.modelspace()
               if e.dxftype() == "INSERT" and xdata(e, "KX_S3D_PLANCONNECTDUCT") is not None]
    if len(outlets) != 1:
        problems.append(f"{len(outlets)} parts with KX_S3D_PLANCONNECTDUCT, not 1")
        return
    outlet = outlets[0]
    record = xdata(outlet, "KX_S3D_PLANCONNECTDUCT")
    duct = piece_under(doc, PICKED)
    if duct is None:
        problems.append(f"no straight piece under {PICKED}")
    elif not record or record[0].upper() != duct.dxf.handle.upper():
        problems.append(f"the record names {record[:1]}, not the piece {duct.dxf.handle}")
    if record[1:] != EXPECTED_TAIL:
        problems.append(f"KX_S3D_PLANCONNECTDUCT {record[1:]}, not {EXPECTED_TAIL}")
    rotation = xdata(outlet, "KX_ROTATE3D_SEIKIKO")
    if rotation != EXPECTED_ROTATION:
        problems.append(f"KX_ROTATE3D_SEIKIKO {rotation}, not {EXPECTED_ROTATION}")
    if duct is not None:
        holding = [{e.dxf.handle for e in group} for _, group in doc.groups]
        holding = [members for members in holding if duct.dxf.handle in members]
        if not holding:
            problems.append(f"the piece {duct.dxf.handle} is in no group")
        elif not any(outlet.dxf.handle in members for members in holding):
            problems.append(f"the outlet {outlet.dxf.handle} is not in the piece's group")
    at = outlet.dxf.insert
    if abs(at.x - PICKED[0]) > MEET or abs(at.y - PICKED[1]) > MEET:
        problems.append(f"the outlet stands at ({at.x:g},{at.y:g}), not on {PICKED}")


def main(argv):
    return example_checks.run_check(argv, __doc__.strip().splitlines()[2], NAME, audit, check_outlet,
                                    PICTURES, WHITE)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
