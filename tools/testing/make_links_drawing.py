#!/usr/bin/python3
"""Writes data/Drawings/links.dxf, the plan the file-link job works on: a pump (a reference of the
block PUMP, a circle with its base and its two nozzles) at (1000,1000) and the text
"図面 dwg.no.A-101" at (2000,1000) naming a drawing by its number; and data/Drawings/A-101.dxf
beside it, the drawing that number opens (a title box with its number).

Usage: make_links_drawing.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf


def plan():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    pump = doc.blocks.new("PUMP")
    pump.add_circle((0, 0), 200.0)
    pump.add_lwpolyline([(-250, -250), (250, -250), (250, -200), (-250, -200)], close=True)
    pump.add_line((-200, 0), (-350, 0))
    pump.add_line((0, 200), (0, 350))
    msp = doc.modelspace()
    msp.add_blockref("PUMP", (1000, 1000))
    msp.add_text("図面 dwg.no.A-101", dxfattribs={"height": 100.0, "insert": (2000, 1000)})
    return doc


def numbered_sheet():
    doc = ezdxf.new("R2010")
    doc.units = ezdxf.units.MM
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (1200, 0), (1200, 400), (0, 400)], close=True)
    msp.add_text("A-101", dxfattribs={"height": 150.0, "insert": (100, 125)})
    return doc


def main(argv) -> int:
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    folder = root / "data" / "Drawings"
    plan().saveas(folder / "links.dxf")
    numbered_sheet().saveas(folder / "A-101.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
