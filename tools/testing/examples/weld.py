#!/usr/bin/python3
"""Checks what examples/weld.scr leaves in its output folder, with ezdxf (an independent reader).

Usage: weld.py OUT_DIR
The job draws the weld surfaces of penetration holes with KX_MAKEYOSETSU twice (two rings and one,
outer diameter 150, inner 0) and one ring with a DONUT typed by the user (outer 300). The drawing
must audit clean; the four rings are closed polylines of two half-circle arcs on layer
貫通孔溶接面, which is red (colour 1), with their centres and widths as drawn; KxConfig.ini of the
job's system folder must hold 溶接面半径=150.000 in section 貫通孔 (the user's own DONUT does not
change it). One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
except ImportError:
    print("weld: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

KEPT_FILES = ("System/KxConfig.ini",)
LAYER = "貫通孔溶接面"
# Centre, middle radius and width of each ring, in drawing order.
RINGS = [((0.0, 0.0), 37.5, 75.0), ((400.0, 0.0), 37.5, 75.0), ((0.0, 300.0), 37.5, 75.0),
         ((400.0, 300.0), 75.0, 150.0)]


def prepare_data(root: Path) -> None:
    """The job starts with no remembered diameter and with the weld layer missing."""
    config = root / "System" / "KxConfig.ini"
    lines = config.read_bytes().decode("cp932", errors="replace").splitlines()
    if any(line.startswith("溶接面半径") for line in lines):
        raise SystemExit("weld: the sample KxConfig.ini already remembers a weld diameter")


def ring_problems(doc) -> list:
    problems = []
    rings = [e for e in doc.modelspace() if e.dxftype() == "LWPOLYLINE"]
    if len(rings) != len(RINGS):
        return [f"weld.dxf: {len(rings)} polylines, expected {len(RINGS)} rings"]
    for ring, (at, radius, width) in zip(rings, RINGS):
        where = f"weld.dxf: ring at {at}"
        points = list(ring.get_points("xyb"))
        if ring.dxf.layer != LAYER:
            problems.append(f"{where}: on layer {ring.dxf.layer}")
        if not ring.closed or len(points) != 2 or any(abs(b - 1.0) > 1e-9 for _, _, b in points):
            problems.append(f"{where}: not a closed polyline of two half circles: {points}")
            continue
        centre = ((points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2)
        if abs(centre[0] - at[0]) > 1e-6 or abs(centre[1] - at[1]) > 1e-6:
            problems.append(f"{where}: centre {centre}")
        if abs((points[1][0] - points[0][0]) / 2 - radius) > 1e-6:
            problems.append(f"{where}: middle radius {(points[1][0] - points[0][0]) / 2}")
        if abs(ring.dxf.const_width - width) > 1e-6:
            problems.append(f"{where}: width {ring.dxf.const_width}, expected {width}")
        if ring.dxf.color != 256:
            problems.append(f"{where}: colour {ring.dxf.color}, expected BYLAYER")
    return problems


def main(out: Path) -> int:
    problems = []
    doc = ezdxf.readfile(out / "weld.dxf")
    auditor = doc.audit()
    problems += [f"weld.dxf: audit: {e.message}" for e in auditor.errors]
    layer = doc.layers.get(LAYER) if doc.layers.has_entry(LAYER) else None
    if layer is None:
        problems.append(f"weld.dxf: no layer {LAYER}")
    elif layer.color != 1:
        problems.append(f"weld.dxf: layer {LAYER} has colour {layer.color}, expected 1 (red)")
    problems += ring_problems(doc)
    config = configparser.ConfigParser(interpolation=None)
    config.read_string((out / "KxConfig.ini").read_bytes().decode("cp932"))
    stored = config.get("貫通孔", "溶接面半径", fallback=None)
    if stored != "150.000":
        problems.append(f"KxConfig.ini: 貫通孔/溶接面半径 is {stored!r}, expected '150.000'")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
