#!/usr/bin/python3
"""Writes data/Drawings/nf_misc_open_number.dxf: the sample drawing nf_misc.dxf whose instrument
(the block reference NF-2, handle 56) has its number NENO open to input, as the instrument
placement leaves it for the designer, and its block drawn as the instrument symbol (a circle on
layer 0 round its two connection points), so that a picture of the view shows it. In nf_misc.dxf
every attribute item is read-only (input flag 0), so the attribute bar of KX_ATTR_EDIT shows the
number but opens no editor on it, and the instrument's block holds its connection points only.

Usage: make_nf_misc_open_number_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

INSTRUMENT = "56"
NUMBER = "NENO"
# The instrument symbol in block coordinates: round the connection points (0,0) and (0,100).
SYMBOL_CENTRE = (0, 50)
SYMBOL_RADIUS = 60


def opened(item: str) -> str:
    """The attribute item ID|value|type|input flag|number|display flag| with input flag 1."""
    fields = item.split("|")
    fields[3] = "1"
    return "|".join(fields)


def main(root: Path) -> int:
    drawings = root / "data" / "Drawings"
    doc = ezdxf.readfile(drawings / "nf_misc.dxf")
    instrument = doc.entitydb[INSTRUMENT]
    items = [(code, opened(value) if code == 1000 and value.startswith(NUMBER + "|") else value)
             for code, value in instrument.get_xdata("KX_ATTR")]
    instrument.set_xdata("KX_ATTR", items)
    doc.blocks.get(instrument.dxf.name).add_circle(SYMBOL_CENTRE, SYMBOL_RADIUS,
                                                   dxfattribs={"layer": "0"})
    out = drawings / "nf_misc_open_number.dxf"
    doc.saveas(out)
    print(f"make_nf_misc_open_number_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
