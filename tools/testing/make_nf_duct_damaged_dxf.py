#!/usr/bin/python3
"""Writes data/Drawings/nf_duct_damaged.dxf: the two duct lines of nf_duct_lines.dxf as a drawing
damaged on its way to the designer might hold them. The elbow's KX_DUCTPARA keeps its name and code
but has lost its parameter items (its sizes cannot be read), and the frame KX_WAKU has lost its
KX_PROJECT (no project, so no floor either).

Usage: make_nf_duct_damaged_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf



def main(root: Path) -> int:
    drawings = root / "data" / "Drawings"
    doc = ezdxf.readfile(drawings / "nf_duct_lines.dxf")
    for reference in doc.modelspace().query("INSERT"):
        if reference.dxf.name == "KX_WAKU":
            reference.discard_xdata("KX_PROJECT")
        elif reference.has_xdata("KX_DUCTPARA") and tuple(reference.dxf.insert)[:2] == (2300, 0):
            items = reference.get_xdata("KX_DUCTPARA")
            kept = next(n for n, item in enumerate(items) if item.value.startswith("複線PG:"))
            reference.set_xdata("KX_DUCTPARA", [tuple(item) for item in items[:kept + 1]])
    out = drawings / "nf_duct_damaged.dxf"
    doc.saveas(out)
    print(f"make_nf_duct_damaged_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
