#!/usr/bin/python3
"""Checks what examples/block3d_make.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: block3d_make.py OUT_DIR
block3d_make.dxf must audit clean. The six 3D faces of the box are gone from model space; one
block reference on "_KX_3DKIKI" at (2500,2300,0) carries KX_LINK "0|||0||1|" and a KX_ATTR record
with the items S401 0, SELV 0, SELD 0, SFLN 1F, S3DK 1, SPP1 "P,給水,鋼管,SGP,50,400,E" and
SPP2 "D,角ダクト,給気,低圧,GI,400x300,600,E". Its block holds the six faces and two points on
"_KX_CONNECT", each with its KX_3DCPATTR record (配管 and ダクト). The pictures (block3d_make.png,
the drawing; palette.png, point-dialog.png and master.png) must show ink on white.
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
    print("block3d_make: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "block3d_make"
EQUIPMENT_LAYER = "_KX_3DKIKI"
POINT_LAYER = "_KX_CONNECT"
WANTED_ITEMS = {
    "S401": "0", "SELV": "0", "SELD": "0", "SFLN": "1F", "S3DK": "1",
    "SPP1": "P,給水,鋼管,SGP,50,400,E",
    "SPP2": "D,角ダクト,給気,低圧,GI,400x300,600,E",
}


def strings(entity, app):
    return [value for _, value in entity.get_xdata(app)] if entity.has_xdata(app) else []


def check(doc, problems):
    msp = doc.modelspace()
    if msp.query("3DFACE"):
        problems.append(f"{len(msp.query('3DFACE'))} 3D faces left in model space")
    blocks = [e for e in msp.query("INSERT") if e.dxf.layer == EQUIPMENT_LAYER]
    if len(blocks) != 1:
        problems.append(f"{len(blocks)} block references on {EQUIPMENT_LAYER}, not 1")
        return
    block = blocks[0]
    if block.dxf.insert.distance((2500, 2300, 0)) > 0.01:
        problems.append(f"the block stands at {block.dxf.insert}, not (2500,2300,0)")
    if strings(block, "KX_LINK") != ["0|||0||1|"]:
        problems.append(f"KX_LINK is {strings(block, 'KX_LINK')}")
    items = {}
    for item in strings(block, "KX_ATTR")[1:]:
        fields = item.split("|")
        items.setdefault(fields[0], fields[1] if len(fields) > 1 else "")
    for key, value in WANTED_ITEMS.items():
        if items.get(key) != value:
            problems.append(f"KX_ATTR {key} is {items.get(key)!r}, not {value!r}")
    definition = doc.blocks.get(block.dxf.name)
    faces = [e for e in definition if e.dxftype() == "3DFACE"]
    points = [e for e in definition if e.dxftype() == "POINT" and e.dxf.layer == POINT_LAYER]
    if len(faces) != 6:
        problems.append(f"the block holds {len(faces)} 3D faces, not 6")
    kinds = [strings(p, "KX_3DCPATTR")[:1] for p in points]
    if kinds != [["配管"], ["ダクト"]]:
        problems.append(f"the block's connection points have the records {kinds}")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(
        sys.argv, __doc__, NAME, route.audit, check,
        [f"{NAME}.png", "palette.png", "point-dialog.png", "master.png"], (255, 255, 255)))
