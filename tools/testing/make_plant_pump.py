#!/usr/bin/python3
"""Writes the pump P100 of the parts library, the pump that examples/plant.scr places into the
sample plant drawing from the design manager: data/Parts/機器/ポンプ/P100-01.dxf and P100-05.dxf
(its views 01 and 05, the drawings of the pump PUMP-A beside it: a 600 x 400 box centred on the
origin with connection points at (-300,0) and (300,0)) and its part table P100.csv (CP932, rows
"division|kind|key|value|1|0|1|1|"): SSNM, SDNM and S011 P100 (the 3D view finds the pump's
parameter tables by them), SSCL "1", S401 600 and SVSS "1,5". The pump's order row "P100|2" is
added to the folder's ポンプ.odr when it is missing.

Usage: make_plant_pump.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import shutil
import sys
from pathlib import Path

ROWS = [("SSNM", "P100"), ("SDNM", "P100"), ("S011", "P100"), ("SSCL", "1"), ("S401", "600"),
        ("SVSS", "1,5")]


def main(root: Path) -> int:
    folder = root / "data" / "Parts" / "機器" / "ポンプ"
    for view in ("01", "05"):
        shutil.copyfile(folder / f"PUMP-A-{view}.dxf", folder / f"P100-{view}.dxf")
    table = "".join(f"ポンプ|機器|{key}|{value}|1|0|1|1|\r\n" for key, value in ROWS)
    (folder / "P100.csv").write_bytes(table.encode("cp932"))
    order = folder / "ポンプ.odr"
    text = order.read_bytes().decode("cp932")
    if "\nP100|" not in text:
        order.write_bytes((text + "P100|2\r\n").encode("cp932"))
    print(f"make_plant_pump: wrote the pump P100 in {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
