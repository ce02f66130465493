#!/usr/bin/python3
"""Checks what examples/ifc_dialog.scr leaves in its output folder: the picture of the IFC chooser
"IFC I/F" is the job's picture (a dialog, not the drawing), and the job, whose "IFC Export" sends
Kx_Ifc_Out after the picture, saved its drawing.

Usage: ifc_dialog.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import struct
import sys
from pathlib import Path

NAME = "ifc_dialog"
# The dialog is 134 x 42 dialog units: a picture of its window, not of a drawing sheet.
MAX_WIDTH, MAX_HEIGHT = 400, 200


def problems(out: Path) -> list:
    found = []
    picture = out / f"{NAME}.png"
    if not picture.is_file():
        return [f"{picture}: missing"]
    head = picture.read_bytes()[:24]
    width, height = struct.unpack(">II", head[16:24])
    if width > MAX_WIDTH or height > MAX_HEIGHT:
        found.append(f"{picture}: {width}x{height} is no picture of the small IFC dialog")
    drawing = out / f"{NAME}.dxf"
    if not drawing.is_file():
        found.append(f"{drawing}: missing")
    return found


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    found = problems(Path(sys.argv[1]))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
