#!/usr/bin/python3
"""Checks what examples/water_sheet.scr leaves in its output folder, with ezdxf (an independent
reader), configparser and the pictures' ink.

Usage: water_sheet.py OUT_DIR
water_sheet.dxf must audit clean. Layout1 holds two floating viewports, the left one twisted 30
degrees. Model space holds one flag mark (MULTILEADER) per water pipe on the left viewport's layer
"_KX_旗_<handle>", showing the pipe's S401 "SGP" (the pipes' kind is listed under その他), each
leader turned 330 degrees from the set angle 45 about its arrow point at the pipe's insertion
point, so 15 degrees in the model; one rotated DIMENSION on "_KX_ルート寸法_<handle>" with the text
"8.00" (pattern 2 "\\%02": the 10000 long pipe measured along the sheet's horizontal, 8660, in
metres cut to 8) at rotation 330. The right viewport freezes both layers, the left one neither.
The System/Custom/Kxwater.ini that both tabs saved reads back with configparser with both
sections, the flag tab's class lists joined by "," (経路 "S120,S401", 機器 "S401"). The pictures (water_sheet.png, the sheet, and the dialog's two tabs) must
show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("water_sheet: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "water_sheet"
KEPT_FILES = ("System/Custom/Kxwater.ini",)
PIPE_STARTS = [(2000.0, 2000.0), (12000.0, 2000.0)]
TOLERANCE = 1e-3


def viewports(doc):
    sheet = doc.paperspace("Layout1") if hasattr(doc, "paperspace") else doc.layouts.get("Layout1")
    found = [v for v in sheet.query("VIEWPORT") if v.dxf.get("id", 2) != 1]
    return sorted(found, key=lambda v: v.dxf.center.x)


def leader_angle(leader):
    lines = leader.context.leaders[0].lines
    arrow = lines[0].vertices[0]
    landing = leader.context.leaders[0].last_leader_point
    return math.degrees(math.atan2(landing[1] - arrow[1], landing[0] - arrow[0])) % 360.0, arrow


def check_marks(doc, layer, problems):
    marks = [m for m in doc.modelspace().query("MULTILEADER") if m.dxf.layer == layer]
    if len(marks) != len(PIPE_STARTS):
        problems.append(f"{len(marks)} flag marks on {layer}, not {len(PIPE_STARTS)}")
        return
    arrows = []
    for mark in marks:
        text = mark.context.mtext.default_content if mark.context.mtext else None
        if text != "SGP":
            problems.append(f"a flag mark shows {text!r}, not 'SGP'")
        angle, arrow = leader_angle(mark)
        arrows.append((round(arrow[0], 3), round(arrow[1], 3)))
        # Nothing is in the first mark's way: its leader runs as set, turned for the viewport.
        if mark is marks[0] and abs(angle - 15.0) > 0.5:
            problems.append(f"the first flag mark's leader runs at {angle:.2f}, not 15")
    if sorted(arrows) != sorted(PIPE_STARTS):
        problems.append(f"the flag marks point at {sorted(arrows)}, not {PIPE_STARTS}")


def check_dimension(doc, layer, problems):
    dims = [d for d in doc.modelspace().query("DIMENSION") if d.dxf.layer == layer]
    if len(dims) != 1:
        problems.append(f"{len(dims)} route dimensions on {layer}, not 1")
        return
    dim = dims[0]
    if dim.dxf.get("text", "") != "8.00":
        problems.append(f"the route dimension shows {dim.dxf.get('text', '')!r}, not '8.00'")
    if abs((dim.dxf.get("angle", 0.0) - 330.0 + 180.0) % 360.0 - 180.0) > TOLERANCE:
        problems.append(f"the route dimension is turned {dim.dxf.get('angle', 0.0)}, not 330")


def check_settings(out, problems):
    path = out / "Kxwater.ini"
    parser = configparser.ConfigParser(interpolation=None)
    try:
        parser.read_string(path.read_bytes().decode("cp932"))
    except (OSError, UnicodeDecodeError, configparser.Error) as exc:
        problems.append(f"Kxwater.ini does not read back: {exc}")
        return
    for section in ("旗上げ", "ルート寸法"):
        if not parser.has_section(section):
            problems.append(f"Kxwater.ini has no section {section}")
    for key, value in (("経路", "S120,S401"), ("機器", "S401"), ("区切り記号", "/")):
        if parser.has_section("旗上げ") and parser["旗上げ"].get(key) != value:
            problems.append(f"旗上げ {key} is {parser['旗上げ'].get(key)!r}, not {value!r}")
    if parser.has_section("ルート寸法") and parser["ルート寸法"].get("色") != "2":
        problems.append(f"ルート寸法 色 is {parser['ルート寸法'].get('色')!r}, not '2'")


def check(doc, problems):
    found = viewports(doc)
    if len(found) != 2:
        problems.append(f"Layout1 has {len(found)} floating viewports, not 2")
        return
    left, right = found
    handle = left.dxf.handle.upper()
    flags, dims = f"_KX_旗_{handle}", f"_KX_ルート寸法_{handle}"
    check_marks(doc, flags, problems)
    check_dimension(doc, dims, problems)
    for viewport, frozen in ((right, True), (left, False)):
        names = {name.upper() for name in viewport.frozen_layers}
        for layer in (flags, dims):
            if (layer.upper() in names) != frozen:
                problems.append(f"viewport {viewport.dxf.handle} {'shows' if frozen else 'hides'} "
                                f"{layer}")
    check_settings(OUT, problems)


OUT = Path(".")


def prepare_data(root):
    """The job runs on the sample data as it is; its saved Kxwater.ini comes back (KEPT_FILES)."""
    del root

if __name__ == "__main__":
    if len(sys.argv) == 2:
        OUT = Path(sys.argv[1])
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", f"{NAME}-flag.png", f"{NAME}-route.png"],
                                      (255, 255, 255)))
