#!/usr/bin/python3
"""Writes data/Drawings/air_outlets.dxf, the plan examples/symbol_tables.scr draws its four
tables from, and data/Drawings/air_outlets_rooms.dxf, the room drawing it attaches.

The plan (millimetres, R2010, 1:100) holds equipment parts as the main plug-in places them: block
references with a KX_LINK record of kind 0 and a KX_ATTR record of attribute items. Electrical
symbols (S502 E010, two ダウンライト and a ブラケット, and the lighting panel 電灯分電盤 L-1 of S502
E050) lie along y 9000; sanitary fixtures (S502 P020, two 洗面器 and a 大便器) along y 7000; four
air outlets 制気口 along y 5000: A at x 0 and B at x 1000 without a room (S966 "-"), C at x 2000 in
101会議室 with the remark 天井, a return outlet D at x 3000 in 102事務室. Room names: the text
101会議室 at (0, 3000); a block with the text 倉庫 at (2000, 3000), which is no room name; the room
drawing attached at (4000, 3000), whose text 102事務室 is; and a room of the custom-object
module's stand-in (KXTEST_ROOM 201研究室), the outline (6000, 2500)-(8000, 3500).

Usage: make_air_outlets_drawing.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

APPS = ("KX_LINK", "KX_ATTR", "KX_ELEMENT", "KXTEST_ROOM")


def part(doc, name, at, attributes, width=300.0, height=150.0):
    """A placed part: its block (lines width x height from the origin) and its two records."""
    if name not in doc.blocks:
        block = doc.blocks.new(name)
        block.add_line((0, 0), (width, 0))
        block.add_line((width, 0), (width, height))
        block.add_line((width, height), (0, height))
        block.add_line((0, height), (0, 0))
        block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(name, at)
    ref.set_xdata("KX_LINK", [(1000, "0|P|0|"), (1000, "link")])
    items = [(1000, f"{len(attributes)}|{name}|1|")]
    items += [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes]
    ref.set_xdata("KX_ATTR", items)
    return ref


def symbol(doc, name, at, s502, category, fixture, remark=""):
    attributes = [("S502", s502), ("SNAM", category), ("SBNM", fixture)]
    if remark:
        attributes.append(("S315", remark))
    part(doc, name, at, attributes)


def outlet(doc, at, room, kind, designation, remark="", depth="150"):
    part(doc, "KK-VHS", at, [("SNAM", "制気口"), ("S966", room), ("S303", "SA"), ("S100", "200"),
                             ("SSL0", "300.0"), ("SSW0", depth), ("S315", remark),
                             ("S060", kind), ("S001", designation), ("S002", "ユニバーサル")],
         width=300, height=300)


def rooms_drawing():
    doc = ezdxf.new("R2010", setup=True)
    doc.units = ezdxf.units.MM
    doc.modelspace().add_text("102事務室", height=200, dxfattribs={"insert": (0, 0)})
    return doc


def plan():
    doc = ezdxf.new("R2010", setup=True)
    doc.units = ezdxf.units.MM
    for app in APPS:
        doc.appids.add(app)
    symbol(doc, "KK-DL", (0, 9000), "E010", "照明器具", "ダウンライト")
    symbol(doc, "KK-DL", (1000, 9000), "E010", "照明器具", "ダウンライト")
    symbol(doc, "KK-BR", (2000, 9000), "E010", "照明器具", "ブラケット", "壁付")
    symbol(doc, "KK-LP", (3000, 9000), "E050", "電灯分電盤", "L-1")
    symbol(doc, "KK-WB", (0, 7000), "P020", "衛生器具", "洗面器")
    symbol(doc, "KK-WB", (1000, 7000), "P020", "衛生器具", "洗面器")
    symbol(doc, "KK-WC", (2000, 7000), "P020", "衛生器具", "大便器")
    outlet(doc, (0, 5000), "-", "1", "VHS-1")
    outlet(doc, (1000, 5000), "-", "1", "VHS-1")
    outlet(doc, (2000, 5000), "101会議室", "1", "VHS-1", remark="天井")
    outlet(doc, (3000, 5000), "102事務室", "2", "RG-1", depth="-")
    msp = doc.modelspace()
    msp.add_text("101会議室", height=200, dxfattribs={"insert": (0, 3000)})
    store = doc.blocks.new("STORE-NAME")
    store.add_text("倉庫", height=200, dxfattribs={"insert": (0, 0)})
    msp.add_blockref("STORE-NAME", (2000, 3000))
    doc.add_xref_def("air_outlets_rooms.dwg", "ROOMS")
    msp.add_blockref("ROOMS", (4000, 3000))
    room = msp.add_lwpolyline([(6000, 2500), (8000, 2500), (8000, 3500), (6000, 3500)], close=True)
    room.set_xdata("KXTEST_ROOM", [(1000, "201研究室"), (1000, "2700")])
    return doc


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(".")
    folder = root / "data" / "Drawings"
    rooms_drawing().saveas(folder / "air_outlets_rooms.dxf")
    plan().saveas(folder / "air_outlets.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
