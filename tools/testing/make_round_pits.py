#!/usr/bin/python3
"""Writes the sample round pits into the pits folder data/Parts/桝, beside the square ones: for
each size the round connect shape offers (data/System/桝/丸.siz) the pit size table 丸<size>.csv
(CP932, CRLF; SDNM and SSNM naming the drawings, SSL0 the diameter, SSW0 0 as a round pit has no
width) and the drawings 丸桝<size>W-01.dxf (double line: the pit's outer and inner circles) and
丸桝<size>S-01.dxf (single line: the outer circle), each with its outer circle on _KX_HIDE and
connection points at the centre and at the four quarter points of the outer circle.

Usage: make_round_pits.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

# The pit's wall, as the square pits have it.
WALL = 30.0


def pit_sizes(root: Path):
    text = (root / "data/System/桝/丸.siz").read_bytes().decode("cp932")
    return [size for size in text.strip().split("|") if size]


def write_drawing(path: Path, diameter: float, double_line: bool):
    doc = ezdxf.new("R2000")
    doc.header["$DWGCODEPAGE"] = "ANSI_932"
    for layer in ("_KX_HIDE", "_KX_CONNECT"):
        doc.layers.add(layer)
    space = doc.modelspace()
    radius = diameter / 2
    space.add_circle((0, 0), radius, dxfattribs={"layer": "0"})
    if double_line:
        space.add_circle((0, 0), radius - WALL, dxfattribs={"layer": "0"})
    space.add_circle((0, 0), radius, dxfattribs={"layer": "_KX_HIDE"})
    for x, y in ((0, 0), (radius, 0), (0, radius), (-radius, 0), (0, -radius)):
        space.add_point((x, y), dxfattribs={"layer": "_KX_CONNECT"})
    doc.saveas(path)


def write_table(path: Path, size: str):
    rows = [("SDNM", f"丸桝{size}W"), ("SSNM", f"丸桝{size}S"), ("S501", "P01"),
            ("SM01", "丸桝"), ("SPP1", "P,丸,雨水,雨水桝,VU,100"), ("SSL0", size),
            ("SSW0", "0"), ("SM06", "0"), ("SSH0", "0")]
    lines = [f"丸桝|桝|{key}|{value}|0|0|1|1|" for key, value in rows]
    lines.append("丸桝|桝|S401|0|0|0|2|1|")
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    pits = root / "data/Parts/桝"
    for size in pit_sizes(root):
        write_table(pits / f"丸{size}.csv", size)
        write_drawing(pits / f"丸桝{size}W-01.dxf", float(size), True)
        write_drawing(pits / f"丸桝{size}S-01.dxf", float(size), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
