#!/usr/bin/python3
"""Writes data/Drawings/nf_duct_fixtures.dxf: the duct fixtures of the NF export that the sample
route drawing nf_duct.dxf does not show, drawn as make_nf_route_dxf.py draws its parts (the frame
KX_WAKU with KX_PROJECT "PJ1|0|0" and KX_FLOOR "2F"). System SA1 (S008), line 3 (S037):

  a rectangular straight 400 x 300 (0,0)-(2000,0) at SELV/SELD 2700;
  an LJD111 to round 250, orientation 1, ports (2000,0) and (2400,0), inserted at (2200,0), its
    KX_DUCTPARA items in the order the duct route writes them (W1 400, H1 300, D2 250, L2 400,
    S2 0, Z2 50, L1 25, L3 0, F1 25): the round end stands 50 above the rectangular one;
  a sloped round straight 250 (2400,0)-(4400,0), S402 0.02, at SELV/SELD 2750, the last of the
    line: its one neighbour is the LJD111;
  an outlet P363 at (1000,1500) named by its nozzle (PM01 125, PM02 300, PM03 200, PM04 150,
    PM06 250), thrown tilted 30 degrees (DLOC 1, PMSK 1, PMSA 0, PMSS 30) at SELV 2700.

Usage: make_nf_duct_fixtures_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_nf_route_dxf import duct_attributes, fitting_para, new_doc, part_at, piece  # noqa: E402


def round_attributes(line, elevation, extra=()):
    return [("S016", "MARU"), ("S120", "250"), ("S008", "SA1"), ("S037", str(line)),
            ("SELV", elevation), ("SELD", elevation)] + list(extra)


def nozzle_outlet_attributes(line):
    return [("SNAM", "P363"), ("PM01", "125"), ("PM02", "300"), ("PM03", "200"),
            ("PM04", "150"), ("PM06", "250"), ("DLOC", "1"), ("PMSK", "1"), ("PMSA", "0"),
            ("PMSS", "30"), ("S008", "SA1"), ("S037", str(line)), ("SELV", "2700")]


def fixtures_drawing(out: Path):
    doc = new_doc()
    piece(doc, "RT-0101", (0, 0), (2000, 0), 2, duct_attributes(3))
    part_at(doc, "RBL-LJD111", (2200, 0), [(2000, 0), (2400, 0)], 2, duct_attributes(3),
            fitting_para("LJD111", 1, ["W1:400", "H1:300", "D2:250", "L2:400", "S2:0", "Z2:50",
                                       "L1:25", "L3:0", "F1:25"]))
    piece(doc, "RT-0102", (2400, 0), (4400, 0), 2,
          round_attributes(3, "2750", [("S402", "0.02")]))
    part_at(doc, "KK-P363", (1000, 1500), [(1000, 1500)], 0, nozzle_outlet_attributes(3))
    doc.saveas(out)


def main(root: Path) -> int:
    out = root / "data" / "Drawings" / "nf_duct_fixtures.dxf"
    fixtures_drawing(out)
    print(f"make_nf_duct_fixtures_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
