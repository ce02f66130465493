#!/usr/bin/python3
"""Writes data/System/PID/PIDSYMBOL.dxf, the P&ID add-in's symbol drawing (read for the name
PIDSYMBOL.DWG): a circle of radius 5 round the origin on layer 0, whose entities become the symbol
block PIDSYM_SW the first time a symbol is placed.

Usage: make_pid_symbol_drawing.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf


def drawing():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    doc.modelspace().add_circle((0, 0), 5.0)
    return doc


def main(argv) -> int:
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    path = root / "data" / "System" / "PID" / "PIDSYMBOL.dxf"
    path.parent.mkdir(parents=True, exist_ok=True)
    drawing().saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
