#!/usr/bin/python3
"""Writes data/Drawings/nf_duct.dxf and data/Drawings/nf_pipe.dxf, the sample drawings of the NF
export's duct and pipe conversion, and the part drawings of the pipe run's fittings
(data/Parts/経路部品/配管部品/NFFL-01.dxf, NFRD-01, NFEL-01, NFTE-01, NFGV-01: the pipe export
reads the heights of a fitting's connection points from its part drawing and leaves out a
fitting without one).

Every part is placed as the route drawing builder of the tests places it: a reference to an
anonymous block whose KX_ELEMENT record keeps the part name, the connection points on
_KX_CONNECT (and on _KX_LENGTH for straight pieces), KX_LINK "<kind>|P|0|" and KX_ATTR. Both
drawings have the frame KX_WAKU at the origin with KX_PROJECT "PJ1|0|0" and KX_FLOOR "2F" (the
sample project PJ1, whose system table names SA1 and RA1).

nf_duct.dxf, system SA1 (S008), rectangular 400 x 300 at SELV/SELD 2700 on a floor at S401 0
unless said:
  line 1 (S037 1): straight (0,0)-(2000,0); LJD120 elbow, ports (2000,0) and (2300,300);
    straight (2300,300)-(2300,2300); LJD141 tee in the run, run ports (2300,2300) and
    (2300,2900), branch (2600,2600); LJD111 to round 250, ports (2300,2900) and (2300,3300);
    round straight 250 (2300,3300)-(2300,5300) at SELV/SELD 2850 (its centre on the
    transition's); a grille on its side at (2300,5000), SELV 2850.
  line 2 (S037 2): straight 300 x 300 (2600,2600)-(4600,2600) off the tee's branch; a vertical
    piece RBS-S01 at (4600,2600) rising 1500 from the straight's centre (SELD 2700, S401 150); a
    grille on the straight's side at (4000,2600), SELV 2850.
nf_pipe.dxf, S401/SELV 3000:
  system SA1 line 7: flange (0,0)-(20,0); pipe 100 to (2000,0); reducer 100x80 to (2200,0);
    pipe 80 to (3900,0); elbow to (4000,100); pipe 80 to (4000,2000); tee, run to (4000,2200),
    branch (4100,2100); pipe 80 to (4000,4000); gate valve to (4000,4200); pipe 80 to (4000,5000);
    a riser of one point at (4000,5000) rising 2400.
  system SA1 line 9, the branch: a pipe 50 sloped 0.01 from the tee's branch (4100,2100) to
    (6000,2100) (a line is one run: a branch is a line of its own).
  system RA1 line 8: pipe 50 from (3000,1000) to (5000,1000) at SELV 2500, crossing the first
    system's pipe from the elbow to the tee in plan.

Usage: make_nf_route_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import math
import sys
from pathlib import Path

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
HIDE = "_KX_HIDE"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_DUCTPARA", "KX_PROJECT", "KX_FLOOR")
PARTS = Path("data") / "Parts" / "経路部品" / "配管部品"
# The fittings' part drawings by symbol name: connection points in drawing units (at height 0:
# the run lies level) and the outline drawn on code layer "1".
PART_DRAWINGS = {
    "NFFL": [(-10, 0), (10, 0)],
    "NFRD": [(-100, 0), (100, 0)],
    "NFEL": [(-100, 0), (0, 100)],
    "NFTE": [(-100, 0), (100, 0), (0, 100)],
    "NFGV": [(-100, 0), (100, 0)],
}


def new_doc():
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, LENGTH, HIDE, "1", "2"):
        doc.layers.add(layer)
    for app in APPS:
        doc.appids.add(app)
    reference = doc.modelspace().add_blockref(doc.blocks.new("KX_WAKU").name, (0, 0, 0))
    reference.set_xdata("KX_PROJECT", [(1000, "PJ1|0|0")])
    reference.set_xdata("KX_FLOOR", [(1000, "2F")])
    return doc


def records(reference, name, kind, attributes, para=None):
    reference.set_xdata("KX_LINK", [(1000, f"{kind}|P|0|"), (1000, "link")])
    rows = [f"{len(attributes)}|{name}|1|"]
    rows += [f"{key}|{value}|1|0|99|1|" for key, value in attributes]
    reference.set_xdata("KX_ATTR", [(1000, row) for row in rows])
    if para:
        reference.set_xdata("KX_DUCTPARA", [(1000, item) for item in para])


def part_at(doc, name, at, marks, kind, attributes, para=None):
    """A part at `at` with its connection marks at the world points."""
    block = doc.blocks.new_anonymous_block("U")
    for x, y in marks:
        block.add_point((x - at[0], y - at[1], 0), dxfattribs={"layer": CONNECT})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    reference = doc.modelspace().add_blockref(block.name, (at[0], at[1], 0))
    records(reference, name, kind, attributes, para)
    return reference


def piece(doc, name, a, b, kind, attributes):
    """A straight route piece from a to b: marks at both ends, lines on "1" and "2"."""
    length = math.dist(a, b)
    block = doc.blocks.new_anonymous_block("U")
    for x in (0, length):
        block.add_point((x, 0, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0, 0), dxfattribs={"layer": LENGTH})
    for layer in ("1", "2"):
        block.add_line((0, 0), (length, 0), dxfattribs={"layer": layer})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    reference = doc.modelspace().add_blockref(block.name, (a[0], a[1], 0),
                                              dxfattribs={"rotation": angle})
    records(reference, name, kind, attributes)
    return reference


def fitting_para(code, orientation, parameters):
    """A duct fitting's KX_DUCTPARA: name, orientation, plan angle, code, then the parameters."""
    return ["角エルボ", f"VsNo:{orientation}", "複線角度:0", f"複線PG:{code}", "複線倍率:"] + parameters


def duct_attributes(line, extra=()):
    # S401, the floor's height, is 0: SELV stays SELD + S401 when the export recomputes it.
    attributes = [("S016", "KAKU"), ("S121", "400"), ("S122", "300"), ("S008", "SA1"),
                  ("S037", str(line)), ("SELV", "2700"), ("SELD", "2700"), ("S401", "0")]
    for key, value in extra:
        attributes = [(k, v) for k, v in attributes if k != key] + [(key, value)]
    return attributes


def grille_attributes(line, level=2700):
    return [("SNAM", "制気口"), ("SSW0", "300"), ("SSL0", "600"), ("SSH0", "150"), ("DLOC", "0"),
            ("PMSK", "0"), ("PMSD", "2"), ("SPNM", "VHS-50.300"), ("S002", "VHS"),
            ("S008", "SA1"), ("S037", str(line)), ("SELV", str(level))]


def duct_drawing(out: Path):
    doc = new_doc()
    size = ["W1:400", "H1:300", "W2:400", "H2:300"]
    piece(doc, "RT-0001", (0, 0), (2000, 0), 2, duct_attributes(1))
    part_at(doc, "RBL-LJD120", (2300, 0), [(2000, 0), (2300, 300)], 2,
            duct_attributes(1), fitting_para("LJD120", 1, size + ["R2:300", "A2:90"]))
    piece(doc, "RT-0002", (2300, 300), (2300, 2300), 2, duct_attributes(1))
    part_at(doc, "RBL-LJD141", (2300, 2600), [(2300, 2300), (2300, 2900), (2600, 2600)], 2,
            duct_attributes(1),
            fitting_para("LJD141", 1, size + ["W4:300", "H4:300", "L2:600", "S4:0"]))
    part_at(doc, "RBL-LJD111", (2300, 3100), [(2300, 2900), (2300, 3300)], 2,
            duct_attributes(1),
            fitting_para("LJD111", 1, ["W1:400", "H1:300", "L2:400", "D2:250", "S2:0", "Z2:0"]))
    # A round duct's elevation is its centre: the transition's, 2700 + 300 / 2.
    piece(doc, "RT-0003", (2300, 3300), (2300, 5300), 2,
          [("S016", "MARU"), ("S120", "250"), ("S008", "SA1"), ("S037", "1"), ("SELV", "2850"),
           ("SELD", "2850"), ("S401", "0")])
    part_at(doc, "KK-OUT1", (2300, 5000), [(2300, 5000)], 0, grille_attributes(1, 2850))
    piece(doc, "RT-0004", (2600, 2600), (4600, 2600), 2,
          duct_attributes(2, [("S121", "300")]))
    part_at(doc, "RBS-S01", (4600, 2600), [(4600, 2600)], 2,
            duct_attributes(2, [("S121", "300"), ("S304", "1500"), ("S401", "150")]))
    part_at(doc, "KK-OUT2", (4000, 2600), [(4000, 2600)], 0, grille_attributes(2, 2850))
    doc.saveas(out)


def pipe_attributes(system, line, size, diameter, extra=()):
    attributes = [("S008", system), ("S037", str(line)), ("NF02", "PN"), ("SELV", "3000"),
                  ("S401", "3000"), ("$P41", size), ("$P40", diameter), ("NF03", "-")]
    for key, value in extra:
        attributes = [(k, v) for k, v in attributes if k != key] + [(key, value)]
    return attributes


def fitting_attributes(sbnm, symbol, size, diameter, extra=()):
    return pipe_attributes("SA1", 7, size, diameter,
                           [("SBNM", sbnm), ("SSNM", symbol), ("SSCL", f"{symbol}/1")] +
                           list(extra))


def pipe_drawing(out: Path):
    doc = new_doc()
    part_at(doc, "RBF-FL", (10, 0), [(0, 0), (20, 0)], 1,
            fitting_attributes("FL", "NFFL", "100", "114.3"))
    piece(doc, "RT-P100", (20, 0), (2000, 0), 1, pipe_attributes("SA1", 7, "100", "114.3"))
    part_at(doc, "RBR-RD", (2100, 0), [(2000, 0), (2200, 0)], 1,
            fitting_attributes("RD", "NFRD", "100x80", "114.3"))
    piece(doc, "RT-P080", (2200, 0), (3900, 0), 1, pipe_attributes("SA1", 7, "80", "89.1"))
    part_at(doc, "RBL-EL", (4000, 0), [(3900, 0), (4000, 100)], 1,
            fitting_attributes("ELL", "NFEL", "80", "89.1", [("$P03", "L"), ("PROG", "0")]))
    piece(doc, "RT-P080", (4000, 100), (4000, 2000), 1, pipe_attributes("SA1", 7, "80", "89.1"))
    part_at(doc, "RBT-TE", (4000, 2100), [(4000, 2000), (4000, 2200), (4100, 2100)], 1,
            fitting_attributes("TEE", "NFTE", "80x80x50", "89.1"))
    piece(doc, "RT-P080", (4000, 2200), (4000, 4000), 1, pipe_attributes("SA1", 7, "80", "89.1"))
    part_at(doc, "RBV-GV", (4000, 4100), [(4000, 4000), (4000, 4200)], 1,
            fitting_attributes("V", "NFGV", "80", "89.1", [("NF05", "V-001"), ("NF06", "GV")]))
    piece(doc, "RT-P080", (4000, 4200), (4000, 5000), 1, pipe_attributes("SA1", 7, "80", "89.1"))
    part_at(doc, "RBS-V1", (4000, 5000), [(4000, 5000)], 1,
            pipe_attributes("SA1", 7, "80", "89.1", [("S304", "2400")]))
    piece(doc, "RT-P050", (4100, 2100), (6000, 2100), 1,
          pipe_attributes("SA1", 9, "50", "60.5", [("S402", "0.01")]))
    piece(doc, "RT-P050", (3000, 1000), (5000, 1000), 1,
          pipe_attributes("RA1", 8, "50", "60.5", [("SELV", "2500"), ("S401", "2500")]))
    doc.saveas(out)


def part_drawing(out: Path, ports):
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, "1"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    for x, y in ports:
        msp.add_line((0, 0), (x, y), dxfattribs={"layer": "1"})
        msp.add_point((x, y, 0), dxfattribs={"layer": CONNECT})
    doc.saveas(out)


def main(root: Path) -> int:
    for symbol, ports in PART_DRAWINGS.items():
        part_drawing(root / PARTS / f"{symbol}-01.dxf", ports)
    drawings = root / "data" / "Drawings"
    duct_drawing(drawings / "nf_duct.dxf")
    pipe_drawing(drawings / "nf_pipe.dxf")
    print(f"make_nf_route_dxf: wrote {drawings / 'nf_duct.dxf'}, {drawings / 'nf_pipe.dxf'} "
          f"and {len(PART_DRAWINGS)} part drawings")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
