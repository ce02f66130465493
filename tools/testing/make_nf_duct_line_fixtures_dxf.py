#!/usr/bin/python3
"""Writes data/Drawings/nf_duct_line_fixtures.dxf: the duct line fixtures of the NF export, drawn
as make_nf_route_dxf.py draws its parts (the frame KX_WAKU of project PJ1 on floor 2F). System
SA1 (S008), rectangular 400 x 300 at SELV/SELD 2700:

  two lone straights numbered 7 (S037 7): (0,0)-(1000,0) and (0,5000)-(1000,5000);
  line 3: straight (0,10000)-(1000,10000); LJD120 elbow, ports (1000,10000) and (1300,10300);
    straight (1300,10300)-(1300,11300), connected at both ends; LJD120 elbow, ports (1300,11300)
    and (1600,11600); straight (1600,11600)-(2600,11600);
  a grille on no duct at (9000,9000), line 4.

Usage: make_nf_duct_line_fixtures_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_nf_route_dxf import (duct_attributes, fitting_para, grille_attributes,  # noqa: E402
                               new_doc, part_at, piece)


def fixtures_drawing(out: Path):
    doc = new_doc()
    size = ["W1:400", "H1:300", "W2:400", "H2:300", "R2:300", "A2:90"]
    piece(doc, "RT-0001", (0, 0), (1000, 0), 2, duct_attributes(7))
    piece(doc, "RT-0002", (0, 5000), (1000, 5000), 2, duct_attributes(7))
    piece(doc, "RT-0003", (0, 10000), (1000, 10000), 2, duct_attributes(3))
    part_at(doc, "RBL-LJD120", (1300, 10000), [(1000, 10000), (1300, 10300)], 2,
            duct_attributes(3), fitting_para("LJD120", 1, size))
    piece(doc, "RT-0004", (1300, 10300), (1300, 11300), 2, duct_attributes(3))
    part_at(doc, "RBL-LJD120", (1300, 11600), [(1300, 11300), (1600, 11600)], 2,
            duct_attributes(3), fitting_para("LJD120", 1, size))
    piece(doc, "RT-0005", (1600, 11600), (2600, 11600), 2, duct_attributes(3))
    part_at(doc, "KK-OUT1", (9000, 9000), [(9000, 8900)], 0, grille_attributes(4))
    doc.saveas(out)


def main(root: Path) -> int:
    out = root / "data" / "Drawings" / "nf_duct_line_fixtures.dxf"
    fixtures_drawing(out)
    print(f"make_nf_duct_line_fixtures_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
