#!/usr/bin/python3
"""Writes data/Drawings/pid.dxf, the empty sheet a P&ID is drawn on: an A3 frame (420 x 297
millimetres, the border 10 inside the sheet's edge) on layer 0, nothing else.

Usage: make_pid_drawing.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

WIDTH, HEIGHT, MARGIN = 420.0, 297.0, 10.0


def drawing():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], close=True)
    msp.add_lwpolyline([(MARGIN, MARGIN), (WIDTH - MARGIN, MARGIN),
                        (WIDTH - MARGIN, HEIGHT - MARGIN), (MARGIN, HEIGHT - MARGIN)], close=True)
    return doc


def main(argv) -> int:
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    drawing().saveas(root / "data" / "Drawings" / "pid.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
