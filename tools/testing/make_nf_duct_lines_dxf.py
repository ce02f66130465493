#!/usr/bin/python3
"""Writes data/Drawings/nf_duct_lines.dxf: two duct lines of system SA1 (S008) whose pieces meet
end to start in plan and in height, so the duct export writes one file per line; drawn as
make_nf_route_dxf.py draws its parts (the frame KX_WAKU of project PJ1 on floor 2F).

Rectangular 400 x 300 at SELV/SELD 2700 on a floor at S401 0:
  line 1 (S037 1): straight (0,0)-(2000,0); LJD120 elbow of 90 degrees, ports (2000,0) and
    (2300,300), inserted at (2300,0); straight (2300,300)-(2300,2300).
  line 2 (S037 2): a lone straight 300 x 300 (5000,0)-(7000,0).

Usage: make_nf_duct_lines_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_nf_route_dxf import duct_attributes, fitting_para, new_doc, part_at, piece  # noqa: E402


def lines_drawing(out: Path):
    doc = new_doc()
    size = ["W1:400", "H1:300", "W2:400", "H2:300"]
    piece(doc, "RT-0001", (0, 0), (2000, 0), 2, duct_attributes(1))
    part_at(doc, "RBL-LJD120", (2300, 0), [(2000, 0), (2300, 300)], 2,
            duct_attributes(1), fitting_para("LJD120", 1, size + ["R2:300", "A2:90"]))
    piece(doc, "RT-0002", (2300, 300), (2300, 2300), 2, duct_attributes(1))
    piece(doc, "RT-0003", (5000, 0), (7000, 0), 2, duct_attributes(2, [("S121", "300")]))
    doc.saveas(out)


def main(root: Path) -> int:
    out = root / "data" / "Drawings" / "nf_duct_lines.dxf"
    lines_drawing(out)
    print(f"make_nf_duct_lines_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
