#!/usr/bin/python3
"""Checks what examples/flex_symbols.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: flex_symbols.py OUT_DIR
flex_symbols.dxf must audit clean. Model space holds one reference per cell of the sheet: 24 rows
of 4 angles, each to a block of its own whose name is the builder's prefix ("RBL", "RBHP",
"RBHPRR", "RBSLD", "RBSLU", "RBMS", "RBVA", "RBVB", "RB"), a hyphen and a number; every such
block is referenced exactly once (none is left behind unreferenced) and holds at least two points
on _KX_CONNECT. The labels name the angles 0, 45, 90 and 200. One line per problem; exit 0 when
there is none, 1 otherwise.
"""
import re
import sys
from collections import Counter
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("flex_symbols: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "flex_symbols"
CELLS = 24 * 4
CONNECT_LAYER = "_KX_CONNECT"
SYMBOL_NAME = re.compile(r"^(RBL|RBHP|RBHPRR|RBHPHI|RBSLD|RBSLU|RBMS|RBV[A-D]|RB)-\d+$")


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{NAME}.dxf: the audit found {len(auditor.errors)} errors")
    msp = doc.modelspace()
    references = Counter(e.dxf.name for e in msp.query("INSERT") if SYMBOL_NAME.match(e.dxf.name))
    if sum(references.values()) != CELLS:
        problems.append(f"{sum(references.values())} symbol references, expected {CELLS}")
    for name, count in references.items():
        if count != 1:
            problems.append(f"{name}: referenced {count} times")
    for block in doc.blocks:
        if not SYMBOL_NAME.match(block.name):
            continue
        if block.name not in references:
            problems.append(f"{block.name}: defined but not referenced")
        points = [e for e in block if e.dxftype() == "POINT" and e.dxf.layer == CONNECT_LAYER]
        if len(points) < 2:
            problems.append(f"{block.name}: {len(points)} connection points")
    labels = [e.dxf.text for e in msp.query("TEXT")]
    for angle in ("0", "45", "90", "200"):
        if sum(1 for t in labels if t.endswith(f" {angle}")) != 24:
            problems.append(f"labels at {angle} degrees: not one per row")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
