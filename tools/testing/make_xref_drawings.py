#!/usr/bin/python3
"""Writes data/System/Custom/xreforg.dxf, the symbol drawing the external-reference add-in makes its
origin marks from (KX_XREFMARK reads it as "Custom\\xreforg.dwg" of the system folder).

The symbol (millimetres, R2010, layer 0, colour ByLayer) is a cross of two lines of 200 through the
origin and a circle of radius 50 round it.

Usage: make_xref_drawings.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf


def origin_symbol():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    msp = doc.modelspace()
    msp.add_line((-100, 0), (100, 0))
    msp.add_line((0, -100), (0, 100))
    msp.add_circle((0, 0), 50)
    return doc


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
    target = root / "data" / "System" / "Custom" / "xreforg.dxf"
    origin_symbol().saveas(target)
    print(target)


if __name__ == "__main__":
    main()
