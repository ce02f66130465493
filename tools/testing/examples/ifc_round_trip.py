#!/usr/bin/python3
"""Checks what examples/ifc_round_trip.scr leaves: drawn.dxf, the palette-drawn ducts (two
straight pieces round an elbow, and a round duct) and pipe; round_trip.ifc, their IFC export; round_trip.dxf, the
drawing the import of that file made and saved.

Usage: ifc_round_trip.py OUT_DIR
round_trip.ifc, read by web-ifc, holds no duct or pipe part as a proxy. round_trip.dxf audits
clean, holds no AEC object (every exported part was rebuilt) and holds the parts of drawn.dxf
again, compared part by part: the same kind (route kind, straight piece or fitting, duct shape),
the same sizes (S121 and S122 of a rectangular duct, S120 of a round duct or a pipe), the same height (S401) and the same
connection points within 1 mm; parts that meet at a point in drawn.dxf meet there again, and the
parts of one drawn route (one group) lie in one group again, those of two routes in two. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("ifc_round_trip: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import ifc_round_trip_parts as parts  # noqa: E402

NAME = "ifc_round_trip"


def main(out: Path) -> list:
    drawn_path, back_path, ifc = out / "drawn.dxf", out / "round_trip.dxf", out / "round_trip.ifc"
    for path in (drawn_path, ifc, back_path):
        if not path.is_file():
            return [f"{path.name}: not written"]
    problems = parts.proxy_problems(ifc)
    problems += [f"round_trip.dxf: {p}" for p in audit_dxf.audit(back_path)]
    doc = ezdxf.readfile(back_path)
    left = sorted({e.dxftype() for e in doc.modelspace() if e.dxftype().startswith("AEC")})
    if left:
        problems.append(f"round_trip.dxf: AEC objects left (parts not rebuilt): {left}")
    drawn_doc = ezdxf.readfile(drawn_path)
    problems += [f"round_trip.dxf: {p}" for p in parts.part_problems(drawn_doc, doc)]
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
