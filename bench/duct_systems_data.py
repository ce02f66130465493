#!/usr/bin/python3
"""The data a plan of several duct systems needs, added to a timed job's copy of the sample data
(bench/jobs.py, "; timed data: bench/duct_systems_data.py"): the sample's exhaust use has only a
material whose table holds sizes alone, so its pieces would be drawn without the attributes that
the take-off and the NF export read. In the copy that material's table gets the attribute rows
the supply use's low-pressure GI material has, with the exhaust use's code (as its use table
gives it, which a branch drawn off a piece takes the palette's use back from) and the material's
own name. The sample data itself is not changed.
"""
from pathlib import Path

DUCTS = Path("Parts") / "経路" / "ダクト" / "角ダクト"
SOURCE = DUCTS / "給気" / "低圧" / "GI" / "GI.csv"
MATERIAL = "亜鉛鉄板"
TARGET = DUCTS / "排気" / "低圧" / MATERIAL / f"{MATERIAL}.csv"
USE_CODE = "排気"  # S303 of the exhaust use's table (排気.csv)
ENCODING = "cp932"  # the parts library's tables


def exhaust_rows(supply_rows):
    """The supply material's attribute rows as the exhaust material's: each row named after the
    material, the use code (S303) the exhaust use's and the material (SZAI) its own."""
    rows = []
    for row in supply_rows:
        fields = row.split("|")
        if len(fields) < 4 or row.startswith("#"):
            rows.append(row)
            continue
        fields[0] = MATERIAL
        if fields[2] == "S303":
            fields[3] = USE_CODE
        elif fields[2] == "SZAI":
            fields[3] = MATERIAL
        rows.append("|".join(fields))
    return rows


def prepare_data(root: Path) -> None:
    """Gives the exhaust use's material of the data copy at root its attribute rows."""
    rows = exhaust_rows((root / SOURCE).read_text(encoding=ENCODING).splitlines())
    target = root / TARGET
    temporary = target.with_suffix(".tmp")
    temporary.write_text("\r\n".join(rows) + "\r\n", encoding=ENCODING, newline="")
    temporary.replace(target)
