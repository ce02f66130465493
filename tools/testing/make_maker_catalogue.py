#!/usr/bin/python3
"""Writes the sample maker catalogue of the batch registration of maker parts.

- data/Drawings/maker/VALVES.IDX: a header and three records of the maker M01 in the category
  C10: V100 (plan view V1001.DXF and front view V1005.DXF, every column), V200 (no plan view,
  only the right side V2003.DXF) and V300 (plan view V3001.DXF, a record shorter than the
  header, so no catalogue attribute is taken from it);
- the view drawings beside it: each a valve body on the maker layer DETAIL, its simplified
  figure on OUTLINE and a connection cross on NOTE at each flange end (x = -100 and x = 100),
  in the drawing frame KX_WAKU;
- the conversion tables in data/System/ﾕｰｻﾞ部品 (CP932): 機器分類ｺｰﾄﾞﾏｽﾀ.csv (C10: 空調設備 /
  送風機, whose master table the parts start from), ﾒｰｶｰ名ﾏｽﾀ.csv (M01: KXバルブ), IDXテーブル.csv
  (a code for every column of the catalogue: WIDTH&mm and HEIGHT@1 by their bare names into the
  sizes SSL0 and SSH0 the 3D page starts from, SIZE into 9001, MAKERNAME into SMKR, which the
  maker's name replaces) and IDX属性KX属性変換.csv (9001 into the size S120);
- data/Parts/ﾒｰｶ部品/ﾒｰｶ部品.odr, the empty folder the maker parts are registered into.

Run: /usr/bin/python3 tools/testing/make_maker_catalogue.py
"""
import os
import sys

import ezdxf

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(TOP, "data")
MAKER = os.path.join(DATA, "Drawings", "maker")
USER_PARTS = os.path.join(DATA, "System", "ﾕｰｻﾞ部品")
HEADER = ["MAKERCODE", "CGRYCODE", "NAME1", "NAME2", "DATE", "SPVER", "FLA_FILE", "BOT_FILE",
          "RIT_FILE", "LEF_FILE", "FRO_FILE", "REA_FILE", "WIDTH&mm", "HEIGHT@1", "SIZE",
          "MAKERNAME"]
RECORDS = [
    ["M01", "C10", "V100", "Gate valve 100", "2026-04-01", "1", "V1001.DXF", "", "", "",
     "V1005.DXF", "", "200", "100", "100A", "-"],
    ["M01", "C10", "V200", "Gate valve 200", "2026-04-01", "1", "", "", "V2003.DXF", "", "",
     "", "220", "110", "200A", "-"],
    ["M01", "C10", "V300", "Gate valve 300", "2026-04-01", "1", "V3001.DXF"],
]
CODES = {"MAKERCODE": "1100", "CGRYCODE": "1101", "NAME1": "1102", "NAME2": "1103",
         "DATE": "1104", "SPVER": "1105", "FLA_FILE": "1110", "BOT_FILE": "1111",
         "RIT_FILE": "1112", "LEF_FILE": "1113", "FRO_FILE": "1114", "REA_FILE": "1115",
         "WIDTH": "SSL0", "HEIGHT": "SSH0", "SIZE": "9001", "MAKERNAME": "SMKR"}


def view_drawing(path: str) -> None:
    doc = ezdxf.new("R2000")
    for name in ("OUTLINE", "DETAIL", "NOTE"):
        doc.layers.add(name)
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(-300, -200), (300, -200), (300, 200), (-300, 200)], close=True)
    msp = doc.modelspace()
    msp.add_blockref("KX_WAKU", (0, 0))
    for start, end in (((-100, -50), (100, 50)), ((-100, 50), (100, -50)),
                       ((-100, -50), (-100, 50)), ((100, -50), (100, 50))):
        msp.add_line(start, end, dxfattribs={"layer": "DETAIL"})
    for start, end in (((-100, -50), (100, -50)), ((100, -50), (100, 50)),
                       ((100, 50), (-100, 50)), ((-100, 50), (-100, -50))):
        msp.add_line(start, end, dxfattribs={"layer": "OUTLINE"})
    for x in (-100, 100):
        msp.add_line((x - 10, 0), (x + 10, 0), dxfattribs={"layer": "NOTE"})
        msp.add_line((x, -10), (x, 10), dxfattribs={"layer": "NOTE"})
    doc.saveas(path)


def write_cp932(path: str, lines: list) -> None:
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp932"))


def main() -> int:
    os.makedirs(MAKER, exist_ok=True)
    write_cp932(os.path.join(MAKER, "VALVES.IDX"),
                ["# The sample maker catalogue (tools/testing/make_maker_catalogue.py)",
                 ",".join(HEADER)] + [",".join(record) for record in RECORDS] + ["END"])
    for record in RECORDS:
        for name in record[6:12]:
            if name:
                view_drawing(os.path.join(MAKER, name))
    write_cp932(os.path.join(USER_PARTS, "機器分類ｺｰﾄﾞﾏｽﾀ.csv"),
                ["No,ｺｰﾄﾞ,分野,大分類,中分類,小分類,細分類,備考",
                 "1,C10,空調設備,送風機,,,,valves"])
    write_cp932(os.path.join(USER_PARTS, "ﾒｰｶｰ名ﾏｽﾀ.csv"), ["M01|KXバルブ"])
    write_cp932(os.path.join(USER_PARTS, "IDXテーブル.csv"),
                [f"{code}|{name}" for name, code in CODES.items()])
    write_cp932(os.path.join(USER_PARTS, "IDX属性KX属性変換.csv"), ["9001|S120"])
    folder = os.path.join(DATA, "Parts", "ﾒｰｶ部品")
    os.makedirs(folder, exist_ok=True)
    write_cp932(os.path.join(folder, "ﾒｰｶ部品.odr"),
                ["# Display order of the maker parts folders: name|position"])
    print(MAKER)
    return 0


if __name__ == "__main__":
    sys.exit(main())
