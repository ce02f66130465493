#!/usr/bin/python3
"""Writes the office plan of the unit-rate add-in's room and section jobs: data/Drawings/office.dxf
and the room drawing data/Drawings/office_rooms_xref.dxf that it references.

office.dxf (millimetres, R2010) holds:
- a 6000 x 4000 room drawn as four walls on "A31" round the block SEED, for sections from walls;
- two rooms of the custom-object module's test stand-in: closed polylines carrying KXTEST_ROOM
  (room name, ceiling level), 事務室 8000 x 6000 and 会議室 5000 x 4000;
- the ceiling text "CH2700" on "A71" (a multi-line text with REVIT data) in 事務室;
- the room drawing attached as the external reference ROOMS_X, turned by 90 degrees;
- the room tag block ROOMTAG on "A71" with its ROOMNAME attribute 事務室.
office_rooms_xref.dxf holds one stand-in room, 倉庫 4000 x 3000 at its origin.

Usage: make_office_rooms.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

ROOM_APP = "KXTEST_ROOM"
XREF_NAME = "ROOMS_X"
XREF_FILE = "office_rooms_xref.dwg"  # read from the .dxf beside it


def new_drawing():
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4  # millimetres
    doc.appids.add(ROOM_APP)
    return doc


def stand_in_room(space, name, ceiling, x, y, width, depth):
    outline = space.add_lwpolyline(
        [(x, y), (x + width, y), (x + width, y + depth), (x, y + depth)], close=True,
        dxfattribs={"layer": "R-ROOMS"})
    outline.set_xdata(ROOM_APP, [(1000, name), (1000, ceiling)])
    return outline


def office(root: Path):
    doc = new_drawing()
    doc.appids.add("REVIT")
    for name, colour in (("A31", 7), ("A71", 3), ("R-ROOMS", 5)):
        doc.layers.add(name, color=colour)
    msp = doc.modelspace()

    # Walls round the picked block.
    x, y, w, d = 16000.0, 0.0, 6000.0, 4000.0
    for start, end in (((x, y), (x + w, y)), ((x + w, y), (x + w, y + d)),
                       ((x + w, y + d), (x, y + d)), ((x, y + d), (x, y))):
        msp.add_line(start, end, dxfattribs={"layer": "A31"})
    seed = doc.blocks.new("SEED")
    seed.add_circle((0, 0), 150)
    msp.add_blockref("SEED", (x + 1000, y + 1000))

    stand_in_room(msp, "事務室", "2700", 0.0, 0.0, 8000.0, 6000.0)
    stand_in_room(msp, "会議室", "2500", 8500.0, 0.0, 5000.0, 4000.0)
    text = msp.add_mtext("CH2700", dxfattribs={"layer": "A71", "char_height": 700,
                                               "insert": (500, 5500)})
    text.set_xdata("REVIT", [(1000, "ceiling")])

    tag = doc.blocks.new("ROOMTAG")
    tag.add_attdef("ROOMNAME", (0, 0), dxfattribs={"height": 700, "layer": "A71"})
    ref = msp.add_blockref("ROOMTAG", (3000, 3000), dxfattribs={"layer": "A71"})
    ref.add_attrib("ROOMNAME", "事務室", (3000, 3000), dxfattribs={"height": 700, "layer": "A71"})

    doc.add_xref_def(XREF_FILE, XREF_NAME)
    msp.add_blockref(XREF_NAME, (31000.0, 0.0), dxfattribs={"rotation": 90})
    return doc


def rooms_xref():
    doc = new_drawing()
    doc.layers.add("R-ROOMS", color=5)
    stand_in_room(doc.modelspace(), "倉庫", "2400", 0.0, 0.0, 4000.0, 3000.0)
    return doc


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path.cwd()
    folder = root / "data" / "Drawings"
    office(root).saveas(folder / "office.dxf")
    rooms_xref().saveas(folder / "office_rooms_xref.dxf")


if __name__ == "__main__":
    main()
